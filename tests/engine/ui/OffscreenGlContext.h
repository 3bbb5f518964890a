// A hidden GL 3.3 core context on SDL's offscreen video driver with a framebuffer of its own to
// draw into, for render tests. Valid() is false where no such context can be made (the test
// then skips).
#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/Gl.h"

namespace uitest {

// Sets up SDL video, a hidden window, a GL context and a framebuffer in that order, each step
// needing the one before. A failure leaves the constructor early with valid_ still false, and the
// destructor releases just what was made. The framebuffer stays bound after construction, so
// Clear, the test's drawing and ReadPixels work on it as long as nothing else is bound. Check
// Valid() before using the others.
class OffscreenGlContext {
public:
    OffscreenGlContext(int width, int height) : width_(width), height_(height) {
        // If video is already running its driver is used as it is, and ownsVideo_ stays false so
        // the destructor will not shut it down for others.
        if (SDL_WasInit(SDL_INIT_VIDEO) == 0) {
            const char* previous = SDL_GetHint(SDL_HINT_VIDEODRIVER);
            // Copied because SDL owns the returned string and may free it when the hint is set
            // below.
            std::string saved = previous ? previous : "";
            SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
            bool ok = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
            // The driver is chosen during initialisation, so the hint can be put back at once,
            // whether or not that succeeded.
            SDL_SetHint(SDL_HINT_VIDEODRIVER, saved.empty() ? nullptr : saved.c_str());
            if (!ok) return;
            ownsVideo_ = true;
        }
        // SDL reads these attributes when it creates the window and context, so they must be set
        // first.
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
        window_ = SDL_CreateWindow("ui-test", 0, 0, width, height, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        if (!window_) return;
        context_ = SDL_GL_CreateContext(window_);
        if (!context_) return;
        SDL_GL_MakeCurrent(window_, context_);
        glGenFramebuffers(1, &framebuffer_);
        glGenRenderbuffers(1, &colour_);
        glBindRenderbuffer(GL_RENDERBUFFER, colour_);
        // Four 8-bit channels match the four bytes per pixel that ReadPixels asks for.
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour_);
        valid_ = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
        glViewport(0, 0, width, height);
    }

    ~OffscreenGlContext() {
        if (context_) {
            // GL objects go while their context still exists, then the context, then its window,
            // and the video subsystem last.
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
            if (colour_ != 0) glDeleteRenderbuffers(1, &colour_);
            if (framebuffer_ != 0) glDeleteFramebuffers(1, &framebuffer_);
            SDL_GL_DeleteContext(context_);
        }
        if (window_) SDL_DestroyWindow(window_);
        if (ownsVideo_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    // A copy would hold the same handles and release them a second time.
    OffscreenGlContext(const OffscreenGlContext&) = delete;
    OffscreenGlContext& operator=(const OffscreenGlContext&) = delete;

    bool Valid() const { return valid_; }

    void Clear(float r, float g, float b, float a) {
        glClearColor(r, g, b, a);
        glClear(GL_COLOR_BUFFER_BIT);
    }

    // RGBA rows bottom-up.
    std::vector<std::uint8_t> ReadPixels() const {
        std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4);
        // Rows are packed without gaps whatever alignment was set before, as the buffer size
        // assumes. With an alignment of 8, a row of 3 pixels would take 16 bytes, not 12.
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        return pixels;
    }

private:
    int width_ = 0;
    int height_ = 0;
    bool ownsVideo_ = false;
    bool valid_ = false;
    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    GLuint framebuffer_ = 0;
    GLuint colour_ = 0;
};

}  // namespace uitest
