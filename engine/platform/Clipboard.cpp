/*
 * Each text set is kept in a process-wide string and also passed to SDL when a system clipboard is
 * available. Reads prefer SDL and use the kept string otherwise.
 */
#include "engine/platform/Clipboard.h"

#include <SDL2/SDL.h>

#include <cstring>

#include "engine/core/Log.h"

namespace engine::Clipboard {
namespace {

// Drivers without a clipboard of their own.
constexpr const char* HEADLESS_DRIVERS[] = {"offscreen", "dummy"};

std::string& KeptText() {
    static std::string kept;
    return kept;
}

bool HasSystemClipboard() {
    // Also requires a current OpenGL window, not just an initialized video subsystem.
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0 || !SDL_GL_GetCurrentWindow()) return false;
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver) return false;
    for (const char* headless : HEADLESS_DRIVERS) {
        if (std::strcmp(driver, headless) == 0) return false;
    }
    return true;
}

}  // namespace

void SetText(std::string_view text) {
    KeptText() = std::string(text);
    if (!HasSystemClipboard()) return;
    // SDL takes a C string, so it sees the text only up to an embedded null.
    if (SDL_SetClipboardText(KeptText().c_str()) != 0) {
        Log::Warning(std::string("Cannot set the clipboard: ") + SDL_GetError());
    }
}

std::string GetText() {
    if (!HasSystemClipboard()) return KeptText();
    char* text = SDL_GetClipboardText();
    if (!text) return KeptText();
    // SDL hands over ownership, so copy before freeing.
    std::string copied(text);
    SDL_free(text);
    return copied;
}

}  // namespace engine::Clipboard
