/*
 * Asks SDL for the calling thread's current context, and writes sampling parameters to whichever
 * 2D texture is bound, so callers bind the texture first.
 */
#include "engine/render/GlContext.h"

#include <SDL2/SDL_video.h>

#include "engine/render/Gl.h"

namespace engine {

bool GlContextCurrent() { return SDL_GL_GetCurrentContext() != nullptr; }

void SetTextureSampling(int filter) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

}  // namespace engine
