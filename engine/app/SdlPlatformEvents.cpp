/*
 * Turns SDL events into calls on the application and the input queue. Poll and Wait both pass what
 * they receive to Handle, which deals with lifecycle, resize and back-key events and leaves the
 * rest to HandlePointer. Mouse and touch positions use different units, so each has its own
 * conversion to drawable pixels with y measured from the bottom. If SDL's event subsystem can't
 * start, Poll and Wait return without doing anything.
 */
#include "engine/app/SdlPlatformEvents.h"

#include <SDL.h>

#include <string>

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"

namespace engine {
namespace {

// SDL calls a filter as an event is being added to the queue, so the pause takes effect before the
// system suspends the app, when the next poll could come too late. Returning 1 keeps the event;
// Handle may then pause again, which SetPaused ignores.
int LifecycleFilter(void* userData, SDL_Event* event) {
    auto* app = static_cast<Application*>(userData);
    if (app && event->type == SDL_APP_WILLENTERBACKGROUND) app->SetPaused(true);
    return 1;
}

}  // namespace

SdlPlatformEvents::SdlPlatformEvents() {
    // Touch and mouse each arrive once; the pointer logic merges them itself.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // Makes Android's back button arrive as a key event instead of closing the activity.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    if (SDL_InitSubSystem(SDL_INIT_EVENTS) != 0) {
        Log::Error(std::string("SDL events are unavailable: ") + SDL_GetError());
        return;
    }
    initialised_ = true;
}

SdlPlatformEvents::~SdlPlatformEvents() {
    if (!initialised_) return;
    // The filter holds a pointer to the application, so it is removed before the subsystem is
    // released.
    SDL_SetEventFilter(nullptr, nullptr);
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

void SdlPlatformEvents::Poll(Application& app) {
    if (!initialised_) return;
    SDL_SetEventFilter(LifecycleFilter, &app);
    SDL_Event event;
    while (SDL_PollEvent(&event)) Handle(app, event);
}

void SdlPlatformEvents::Wait(Application& app, int milliseconds) {
    if (!initialised_) return;
    SDL_Event event;
    // Handles one event at most and then returns, so the main loop can check its quit and pause
    // state again.
    if (SDL_WaitEventTimeout(&event, milliseconds)) Handle(app, event);
}

void SdlPlatformEvents::Handle(Application& app, const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
        case SDL_APP_TERMINATING: app.Quit(); break;
        case SDL_APP_WILLENTERBACKGROUND:
        // Both background stages map to the same pause; whichever comes second changes nothing.
        case SDL_APP_DIDENTERBACKGROUND: app.SetPaused(true); break;
        // Resumes only once the app is fully in front; the earlier "will enter" event has no case
        // and is ignored.
        case SDL_APP_DIDENTERFOREGROUND: app.SetPaused(false); break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED && onResized_) {
                int w = 0;
                int h = 0;
                // Asks for the drawable size because on high-density screens it can exceed the
                // window size, and rendering needs pixels.
                SDL_GL_GetDrawableSize(SDL_GetWindowFromID(event.window.windowID), &w, &h);
                onResized_(w, h);
            }
            break;
        case SDL_KEYDOWN:
            // Key repeats are skipped, so holding the key queues a single back press. Escape does
            // the same job on a desktop keyboard.
            if (event.key.repeat == 0 &&
                (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK)) {
                Input::Current().QueueBackKey();
            }
            break;
        default: HandlePointer(event); break;
    }
}

void SdlPlatformEvents::HandlePointer(const SDL_Event& event) {
    Input& input = Input::Current();
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT) {
                input.QueuePointerDown(ToScreen(event.button.windowID, static_cast<float>(event.button.x),
                                                static_cast<float>(event.button.y)));
            }
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) {
                input.QueuePointerUp(ToScreen(event.button.windowID, static_cast<float>(event.button.x),
                                              static_cast<float>(event.button.y)));
            }
            break;
        case SDL_MOUSEMOTION:
            // Moves are queued whether or not a button is held.
            input.QueuePointerMove(ToScreen(event.motion.windowID, static_cast<float>(event.motion.x),
                                            static_cast<float>(event.motion.y)));
            break;
        case SDL_FINGERDOWN:
            // The first finger down owns the pointer until it lifts. If finger 3 is down and
            // finger 4 lands, moves and lifts, all of 4's events are dropped and 3 continues
            // undisturbed.
            if (activeFinger_ >= 0) break;
            activeFinger_ = event.tfinger.fingerId;
            input.QueuePointerDown(TouchToScreen(event.tfinger.windowID, event.tfinger.x, event.tfinger.y));
            break;
        case SDL_FINGERMOTION:
            if (event.tfinger.fingerId != activeFinger_) break;
            input.QueuePointerMove(TouchToScreen(event.tfinger.windowID, event.tfinger.x, event.tfinger.y));
            break;
        case SDL_FINGERUP:
            if (event.tfinger.fingerId != activeFinger_) break;
            // Frees the pointer, so the next finger to land can take it.
            activeFinger_ = -1;
            input.QueuePointerUp(TouchToScreen(event.tfinger.windowID, event.tfinger.x, event.tfinger.y));
            break;
        default: break;
    }
}

// Scales window units to pixels and flips y. With a 400x800 window and an 800x1600 drawable, (100,
// 200) becomes (200, 1600 - 400) = (200, 1200).
Vector2 SdlPlatformEvents::ToScreen(std::uint32_t windowId, float x, float y) {
    SDL_Window* window = SDL_GetWindowFromID(windowId);
    // Without a window there is no size to scale or flip by, so the point is returned as it came.
    if (!window) return {x, y};
    int windowW = 1;
    int windowH = 1;
    int drawableW = 1;
    int drawableH = 1;
    SDL_GetWindowSize(window, &windowW, &windowH);
    SDL_GL_GetDrawableSize(window, &drawableW, &drawableH);
    // A window dimension of zero is replaced by 1 to avoid dividing by zero.
    float sx = static_cast<float>(drawableW) / static_cast<float>(windowW > 0 ? windowW : 1);
    float sy = static_cast<float>(drawableH) / static_cast<float>(windowH > 0 ? windowH : 1);
    return {x * sx, static_cast<float>(drawableH) - y * sy};
}

// SDL gives touches as fractions of the window, so they are multiplied by the drawable size
// directly: (0.25, 0.25) on 800x1600 becomes (200, 1200). If the window isn't found, the size
// stays 1x1 and the result is still a fraction, with y flipped.
Vector2 SdlPlatformEvents::TouchToScreen(std::uint32_t windowId, float x, float y) {
    SDL_Window* window = SDL_GetWindowFromID(windowId);
    int drawableW = 1;
    int drawableH = 1;
    if (window) SDL_GL_GetDrawableSize(window, &drawableW, &drawableH);
    return {x * static_cast<float>(drawableW), (1.0f - y) * static_cast<float>(drawableH)};
}

}  // namespace engine
