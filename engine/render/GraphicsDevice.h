// The window (or offscreen buffer) and the OpenGL context everything draws with. Made by
// Create, which reports failure as text instead of crashing; freed last, after the renderers.
//
// Cameras without a target texture draw into the screen target: the window's default
// framebuffer, or in offscreen mode a framebuffer of the requested size (multisampled when
// asked, resolved before pixels are read back). The engine's Screen follows the drawable size.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Gl.h"
#include "engine/render/GpuMemory.h"
#include "engine/render/GraphicsConfig.h"

struct SDL_Window;

namespace engine {

class GraphicsDevice {
public:
    // The frames the driver may hold at once: one drawn while the next is recorded.
    static constexpr int MAX_FRAMES_IN_FLIGHT = 2;

    // Null with `error` set when no window or context could be made. Initialises SDL's video
    // subsystem itself (and quits it when freed). Offscreen mode picks SDL's "offscreen" driver
    // when video is not yet running; otherwise it draws behind a hidden window.
    static std::unique_ptr<GraphicsDevice> Create(const GraphicsConfig& config, std::string& error);
    ~GraphicsDevice();
    GraphicsDevice(const GraphicsDevice&) = delete;
    GraphicsDevice& operator=(const GraphicsDevice&) = delete;

    bool IsOffscreen() const { return config_.mode == GraphicsMode::Offscreen; }
    // OpenGL ES rather than desktop OpenGL.
    bool IsGles() const { return gles_; }
    SDL_Window* Window() const { return window_; }
    // Samples per pixel of the screen target (1 without anti-aliasing).
    int Samples() const { return samples_; }

    // Pixel size of the screen target.
    int DrawableWidth() const { return width_; }
    int DrawableHeight() const { return height_; }
    // Call when SDL reports that the window size changed: re-reads the drawable size and
    // updates the Screen.
    void OnResized();
    // Offscreen mode: a new buffer size (the content is lost).
    void ResizeOffscreen(int width, int height);

    // The framebuffer the screen cameras and the UI draw into.
    GLuint ScreenFramebuffer() const { return IsOffscreen() ? drawFramebuffer_ : 0; }
    // Binds the screen target for drawing with a viewport over all of it.
    void BindScreenTarget() const;
    void MakeCurrent() const;

    // Ends the frame: fences its commands, shows it (swaps the window's buffers; offscreen
    // flushes) and waits for older frames until fewer than MAX_FRAMES_IN_FLIGHT are unfinished,
    // so with the next one recorded the driver never holds more than that however fast frames
    // are recorded. A frame still unfinished after 2 s is logged and no longer waited for.
    void Present();
    // Frames handed to the driver and not yet known to be finished.
    int FramesInFlight() const { return static_cast<int>(frameFences_.size()); }
    // Wall time of the last Present: the flush or swap and the wait for an older frame.
    double LastPresentSeconds() const { return lastPresentSeconds_; }
    // The screen target's pixels as RGBA rows from the top down. Read before Present in window
    // mode. Leaves the screen target bound.
    std::vector<std::uint8_t> CapturePixels();
    // False (logged) when the file cannot be written.
    bool CapturePng(const std::string& path);

private:
    GraphicsDevice() = default;
    bool CreateContext(std::string& error);
    bool TryContext(bool gles, int samples);
    bool CreateOffscreenTargets(std::string& error);
    void ReleaseOffscreenTargets();
    void PublishScreenSize() const;
    void WaitForOldestFrame();
    void ReleaseFences();

    GraphicsConfig config_;
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool videoInitialised_ = false;
    bool gles_ = false;
    int samples_ = 1;
    int width_ = 0;
    int height_ = 0;
    // Offscreen: where drawing goes (multisampled or not) and, with multisampling, the
    // single-sampled copy that is read back.
    GLuint drawFramebuffer_ = 0;
    GLuint colorBuffer_ = 0;
    GLuint depthBuffer_ = 0;
    GLuint resolveFramebuffer_ = 0;
    GLuint resolveColor_ = 0;
    GpuAllocation screenTargetBytes_{GpuUse::ScreenTarget};
    // One fence per unfinished frame, oldest first.
    std::deque<GLsync> frameFences_;
    double lastPresentSeconds_ = 0.0;
};

}  // namespace engine
