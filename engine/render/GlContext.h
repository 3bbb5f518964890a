// Whether a GL context is current on this thread: GL objects may only be made or freed then.
// Objects outliving their context (assets freed after the window closed) skip the free; the
// driver reclaims them with the context.
#pragma once

namespace engine {

bool GlContextCurrent();

// Sets the bound 2D texture's filter both ways and clamps it at its edges.
void SetTextureSampling(int filter);

}  // namespace engine
