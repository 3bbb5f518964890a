// Counters of the frame being rendered: every draw call adds one, so tests and benchmarks can
// hold the renderer to its budget.
#pragma once

namespace engine {

struct RenderStats {
    int drawCalls = 0;
    int instances = 0;
    int triangles = 0;

    void Reset() { *this = {}; }
};

// The counters of the current engine's renderer.
RenderStats& CurrentRenderStats();

}  // namespace engine
