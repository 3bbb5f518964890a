/*
 * Opens SDL video, a window and a GL context, and provides the target that frames are drawn into.
 * Create runs the steps in order: video, context, then for offscreen runs the framebuffers, whose
 * sample limit can only be asked of a current context. Finished steps leave their handles in
 * members, so when a later one fails the destructor undoes just what was made. Per frame, Present
 * queues a fence and waits on older ones, while CapturePixels reads the drawn target back.
 */
#include "engine/render/GraphicsDevice.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <chrono>
#include <cstring>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Screen.h"
#include "engine/render/PngWriter.h"

namespace engine {
namespace {

constexpr const char* OFFSCREEN_DRIVER = "offscreen";
// The offscreen window is only a carrier for the context; drawing goes to our framebuffer.
constexpr int OFFSCREEN_WINDOW_SIZE = 16;
// Far longer than any frame takes, even on a software driver; past it the frame is given up
// on rather than hanging the run.
constexpr GLuint64 FRAME_WAIT_TIMEOUT_NANOSECONDS = 2'000'000'000;
constexpr std::int64_t COLOR_BYTES_PER_SAMPLE = 4;
constexpr std::int64_t DEPTH_STENCIL_BYTES_PER_SAMPLE = 4;

// SDL reads these attributes when the window and context are created, so they are set before each
// attempt; the reset drops what the previous attempt left.
void SetContextAttributes(bool gles, int samples) {
    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, gles ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, gles ? 0 : 3);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 1 ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples > 1 ? samples : 0);
}

// Starts SDL video, on the offscreen driver when asked and still possible. Returns false with
// SDL's error otherwise.
bool InitVideo(bool offscreen) {
    // If video is already running its driver can no longer be chosen, and this only adds a
    // reference to the subsystem, which the destructor's SDL_QuitSubSystem gives back.
    if (!offscreen || SDL_WasInit(SDL_INIT_VIDEO) != 0) return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    // Override so that an SDL_VIDEODRIVER from the environment cannot pull in a display.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, OFFSCREEN_DRIVER, SDL_HINT_OVERRIDE);
    bool ok = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    return ok;
}

// A driver may hand back another kind or version than requested, so the live context is asked.
// epoxy_gl_version gives major * 10 + minor: 3.3 reads as 33 and ES 3.0 as 30.
bool ContextVersionOk(bool gles) {
    if (gles) return !epoxy_is_desktop_gl() && epoxy_gl_version() >= 30;
    return epoxy_is_desktop_gl() && epoxy_gl_version() >= 33;
}

}  // namespace

std::unique_ptr<GraphicsDevice> GraphicsDevice::Create(const GraphicsConfig& config, std::string& error) {
    std::unique_ptr<GraphicsDevice> device(new GraphicsDevice());
    device->config_ = config;
    device->config_.width = std::max(config.width, 1);
    device->config_.height = std::max(config.height, 1);
    if (!InitVideo(device->IsOffscreen())) {
        error = std::string("Cannot start the video system: ") + SDL_GetError();
        return nullptr;
    }
    // Set only after success, so the destructor does not quit a subsystem this device failed to
    // start.
    device->videoInitialised_ = true;
    if (!device->CreateContext(error)) return nullptr;
    SDL_GL_SetSwapInterval(config.vsync && !device->IsOffscreen() ? 1 : 0);
    if (device->IsOffscreen()) {
        if (!device->CreateOffscreenTargets(error)) return nullptr;
    } else {
        // On a high-DPI display the drawable can hold more pixels than the window size in config_.
        SDL_GL_GetDrawableSize(device->window_, &device->width_, &device->height_);
    }
    device->BindScreenTarget();
    device->PublishScreenSize();
    Log::Info(std::string("Graphics: ") + reinterpret_cast<const char*>(glGetString(GL_VERSION)) + " on " +
              reinterpret_cast<const char*>(glGetString(GL_RENDERER)) + ", " + std::to_string(device->width_) + "x" +
              std::to_string(device->height_) + ", " + std::to_string(device->samples_) + " samples");
    return device;
}

bool GraphicsDevice::CreateContext(std::string& error) {
    bool offscreen = IsOffscreen();
    int samples = std::max(config_.msaa, 1);
    // Multisampling of an offscreen run lives in our framebuffer, not in the window.
    int windowSamples = offscreen ? 1 : samples;
    struct Attempt {
        bool gles;
        int samples;
    };
    // Desktop GL comes before ES, and multisampled before plain, since a driver may refuse a
    // multisampled window. With msaa 4 in a window the order is GL with 4 samples, GL with 1, ES
    // with 4, ES with 1.
    const Attempt attempts[] = {{false, windowSamples}, {false, 1}, {true, windowSamples}, {true, 1}};
    for (const Attempt& attempt : attempts) {
        if (TryContext(attempt.gles, attempt.samples)) {
            gles_ = attempt.gles;
            // Offscreen keeps the requested count for now; CreateOffscreenTargets lowers it to the
            // driver's limit.
            samples_ = offscreen ? samples : attempt.samples;
            return true;
        }
    }
    error = std::string("Cannot create an OpenGL 3.3 or OpenGL ES 3.0 context: ") + SDL_GetError();
    return false;
}

bool GraphicsDevice::TryContext(bool gles, int samples) {
    SetContextAttributes(gles, samples);
    bool offscreen = IsOffscreen();
    Uint32 flags = SDL_WINDOW_OPENGL;
    if (offscreen) {
        flags |= SDL_WINDOW_HIDDEN;
    } else {
        flags |= SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
        if (config_.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    }
    int w = offscreen ? OFFSCREEN_WINDOW_SIZE : config_.width;
    int h = offscreen ? OFFSCREEN_WINDOW_SIZE : config_.height;
    // The window is made anew for every attempt because its pixel format is chosen from the
    // attributes at creation.
    window_ = SDL_CreateWindow(config_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
    if (!window_) return false;
    context_ = SDL_GL_CreateContext(window_);
    // The version check comes last because it needs the context to be current. A failed attempt
    // destroys the context before its window and nulls both, so the next attempt starts empty and
    // the destructor does not free them twice.
    if (context_ && SDL_GL_MakeCurrent(window_, context_) == 0 && ContextVersionOk(gles)) return true;
    if (context_) SDL_GL_DeleteContext(context_);
    context_ = nullptr;
    SDL_DestroyWindow(window_);
    window_ = nullptr;
    return false;
}

bool GraphicsDevice::CreateOffscreenTargets(std::string& error) {
    width_ = config_.width;
    height_ = config_.height;
    GLint maxSamples = 1;
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    samples_ = std::clamp(samples_, 1, std::max(maxSamples, 1));
    bool multisampled = samples_ > 1;
    glGenFramebuffers(1, &drawFramebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, drawFramebuffer_);
    glGenRenderbuffers(1, &colorBuffer_);
    glBindRenderbuffer(GL_RENDERBUFFER, colorBuffer_);
    // A sample count of 0 gives ordinary single-sampled storage. Colour and depth must use the
    // same count, or the framebuffer is incomplete.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, multisampled ? samples_ : 0, GL_RGBA8, width_, height_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colorBuffer_);
    glGenRenderbuffers(1, &depthBuffer_);
    glBindRenderbuffer(GL_RENDERBUFFER, depthBuffer_);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, multisampled ? samples_ : 0, GL_DEPTH24_STENCIL8, width_, height_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depthBuffer_);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        error = "The offscreen framebuffer of " + std::to_string(width_) + "x" + std::to_string(height_) +
                " is not supported";
        return false;
    }
    const std::int64_t pixels = static_cast<std::int64_t>(width_) * height_;
    // 540x960 at 4 samples is 518,400 pixels * 4 * 8 bytes = 16,588,800; the resolve colour buffer
    // below adds 2,073,600.
    screenTargetBytes_.Set(pixels * samples_ * (COLOR_BYTES_PER_SAMPLE + DEPTH_STENCIL_BYTES_PER_SAMPLE));
    if (!multisampled) return true;
    glGenFramebuffers(1, &resolveFramebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, resolveFramebuffer_);
    glGenRenderbuffers(1, &resolveColor_);
    glBindRenderbuffer(GL_RENDERBUFFER, resolveColor_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width_, height_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, resolveColor_);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        error = "The offscreen resolve framebuffer is not supported";
        return false;
    }
    screenTargetBytes_.Set(screenTargetBytes_.Bytes() + pixels * COLOR_BYTES_PER_SAMPLE);
    return true;
}

void GraphicsDevice::ReleaseOffscreenTargets() {
    // Zeroed names make a second call harmless and let ResizeOffscreen build anew. A zero
    // resolveFramebuffer_ also tells CapturePixels that there is nothing to resolve.
    for (GLuint* framebuffer : {&drawFramebuffer_, &resolveFramebuffer_}) {
        if (*framebuffer != 0) glDeleteFramebuffers(1, framebuffer);
        *framebuffer = 0;
    }
    for (GLuint* buffer : {&colorBuffer_, &depthBuffer_, &resolveColor_}) {
        if (*buffer != 0) glDeleteRenderbuffers(1, buffer);
        *buffer = 0;
    }
    screenTargetBytes_.Set(0);
}

void GraphicsDevice::ReleaseFences() {
    for (GLsync fence : frameFences_) glDeleteSync(fence);
    frameFences_.clear();
}

GraphicsDevice::~GraphicsDevice() {
    if (context_) {
        // Deleting GL objects acts on the current context, which may be another one by now. Fences
        // and buffers go first, while their context still exists.
        MakeCurrent();
        ReleaseFences();
        ReleaseOffscreenTargets();
        SDL_GL_MakeCurrent(window_, nullptr);
        SDL_GL_DeleteContext(context_);
    }
    if (window_) SDL_DestroyWindow(window_);
    if (videoInitialised_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void GraphicsDevice::PublishScreenSize() const {
    // The Screen belongs to the running engine; without one there is nothing to tell.
    if (Engine::HasCurrent()) Screen::SetSize(width_, height_);
}

void GraphicsDevice::OnResized() {
    if (!IsOffscreen() && window_) SDL_GL_GetDrawableSize(window_, &width_, &height_);
    PublishScreenSize();
}

void GraphicsDevice::ResizeOffscreen(int width, int height) {
    if (!IsOffscreen()) return;
    MakeCurrent();
    ReleaseOffscreenTargets();
    config_.width = std::max(width, 1);
    config_.height = std::max(height, 1);
    // Starts again from the configured count, since CreateOffscreenTargets may have lowered
    // samples_ for the old buffer.
    samples_ = std::max(config_.msaa, 1);
    std::string error;
    if (!CreateOffscreenTargets(error)) Log::Error(error);
    BindScreenTarget();
    PublishScreenSize();
}

// The viewport is context state, not framebuffer state, so binding alone would keep the size of
// whatever was drawn before.
void GraphicsDevice::BindScreenTarget() const {
    glBindFramebuffer(GL_FRAMEBUFFER, ScreenFramebuffer());
    glViewport(0, 0, width_, height_);
}

void GraphicsDevice::MakeCurrent() const {
    if (window_ && context_) SDL_GL_MakeCurrent(window_, context_);
}

// The first frame leaves one fence and does not wait. The second makes two, so Present waits for
// the first and leaves one again.
void GraphicsDevice::Present() {
    auto start = std::chrono::steady_clock::now();
    // Placed after the frame's commands, the fence signals once the GPU has finished them. If it
    // cannot be made, the frame is simply not counted as in flight.
    GLsync fence = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    if (fence != nullptr) frameFences_.push_back(fence);
    if (IsOffscreen()) {
        glFlush();
    } else {
        SDL_GL_SwapWindow(window_);
    }
    while (FramesInFlight() >= MAX_FRAMES_IN_FLIGHT) WaitForOldestFrame();
    lastPresentSeconds_ = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void GraphicsDevice::WaitForOldestFrame() {
    // Taken off the queue before the result is known, so the loop in Present also makes progress,
    // and ends, when a wait times out or fails.
    GLsync fence = frameFences_.front();
    frameFences_.pop_front();
    // The flush bit makes sure the fence itself has been submitted; otherwise the wait might never
    // see it signal.
    GLenum result = glClientWaitSync(fence, GL_SYNC_FLUSH_COMMANDS_BIT, FRAME_WAIT_TIMEOUT_NANOSECONDS);
    glDeleteSync(fence);
    if (result == GL_TIMEOUT_EXPIRED) {
        Log::Warning("Graphics: a frame was still unfinished after " +
                     std::to_string(FRAME_WAIT_TIMEOUT_NANOSECONDS / 1'000'000) + " ms; going on without it");
    } else if (result == GL_WAIT_FAILED) {
        Log::Warning("Graphics: waiting for a frame failed (GL error " + std::to_string(glGetError()) + ")");
    }
}

std::vector<std::uint8_t> GraphicsDevice::CapturePixels() {
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4);
    if (pixels.empty()) return pixels;
    GLuint source = ScreenFramebuffer();
    // glReadPixels cannot read multisampled storage, so a blit first reduces the samples to one
    // per pixel in the resolve buffer. A resolving blit needs source and destination rectangles of
    // the same size.
    if (resolveFramebuffer_ != 0) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, drawFramebuffer_);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolveFramebuffer_);
        glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        source = resolveFramebuffer_;
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, source);
    // GL_BACK names a buffer of the window's default framebuffer and is not valid for a
    // framebuffer object.
    if (source == 0) glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    BindScreenTarget();
    // GL rows run bottom-up; images are stored top-down.
    std::size_t row = static_cast<std::size_t>(width_) * 4;
    std::vector<std::uint8_t> swap(row);
    // Swaps rows from both ends inwards. With height 5, rows 0 and 4 trade places, then 1 and 3,
    // and row 2 stays.
    for (int y = 0; y < height_ / 2; ++y) {
        std::uint8_t* top = pixels.data() + static_cast<std::size_t>(y) * row;
        std::uint8_t* bottom = pixels.data() + static_cast<std::size_t>(height_ - 1 - y) * row;
        std::memcpy(swap.data(), top, row);
        std::memcpy(top, bottom, row);
        std::memcpy(bottom, swap.data(), row);
    }
    return pixels;
}

bool GraphicsDevice::CapturePng(const std::string& path) { return WritePng(path, width_, height_, CapturePixels()); }

}  // namespace engine
