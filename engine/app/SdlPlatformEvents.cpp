#include "engine/app/SdlPlatformEvents.h"

#include <SDL.h>

#include <string>

#include "engine/app/Application.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

int LifecycleFilter(void* userData, SDL_Event* event) {
    auto* app = static_cast<Application*>(userData);
    if (app && event->type == SDL_APP_WILLENTERBACKGROUND) app->SetPaused(true);
    return 1;
}

}  // namespace

SdlPlatformEvents::SdlPlatformEvents() {
    if (SDL_InitSubSystem(SDL_INIT_EVENTS) != 0) {
        Log::Error(std::string("SDL events are unavailable: ") + SDL_GetError());
        return;
    }
    initialised_ = true;
}

SdlPlatformEvents::~SdlPlatformEvents() {
    if (!initialised_) return;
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
    if (SDL_WaitEventTimeout(&event, milliseconds)) Handle(app, event);
}

void SdlPlatformEvents::Handle(Application& app, const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
        case SDL_APP_TERMINATING: app.Quit(); break;
        case SDL_APP_WILLENTERBACKGROUND:
        case SDL_APP_DIDENTERBACKGROUND: app.SetPaused(true); break;
        case SDL_APP_DIDENTERFOREGROUND: app.SetPaused(false); break;
        default: break;
    }
}

}  // namespace engine
