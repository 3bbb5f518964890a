// How the graphics device is made: a window or an offscreen buffer, its size and quality.
#pragma once

#include <cstdint>
#include <string>

namespace engine {

enum class GraphicsMode : std::uint8_t {
    Window,
    // No visible window: SDL's offscreen driver (EGL) and a framebuffer of the given size.
    Offscreen,
};

struct GraphicsConfig {
    GraphicsMode mode = GraphicsMode::Window;
    // Window size in screen units, or the offscreen buffer's size in pixels.
    int width = 540;
    int height = 960;
    bool fullscreen = false;
    bool vsync = true;
    // Samples per pixel for anti-aliasing; 0 or 1 for none. Lowered to what the driver offers.
    int msaa = 4;
    std::string title = "Brimvale";
};

}  // namespace engine
