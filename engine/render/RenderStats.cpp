#include "engine/render/RenderStats.h"

namespace engine {

RenderStats& CurrentRenderStats() {
    // Rendering happens on the main thread only, one frame at a time.
    static RenderStats stats;
    return stats;
}

}  // namespace engine
