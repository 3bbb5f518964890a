/*
 * Asks SDL which context the calling thread has; null means none.
 */
#include "engine/render/GlContext.h"

#include <SDL2/SDL_video.h>

namespace engine {

bool GlContextCurrent() { return SDL_GL_GetCurrentContext() != nullptr; }

}  // namespace engine
