#include "app/GameRun.h"

#include <memory>

#include "app/EngineSetup.h"
#include "engine/app/Application.h"
#include "engine/app/SdlPlatformEvents.h"
#include "engine/app/SignalPlatformEvents.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace brimvale {
namespace {
constexpr float HEADLESS_FRAME_DELTA = 1.0f / 60.0f;
constexpr int FRAME_RATE = 60;
}  // namespace

int RunGame(const CommandLine& commandLine) {
    EngineSetup setup = CreateEngine(commandLine, true);
    engine::Log::Info("Brimvale starting; data in " + setup.dataDirectory);
    engine::Time::SetTargetFrameRate(FRAME_RATE);
    engine::ApplicationOptions options;
    options.maxFrames = commandLine.frames;
    std::unique_ptr<engine::PlatformEvents> events;
    if (commandLine.headless) {
        // Headless runs step simulated time as fast as they can.
        options.fixedFrameDelta = HEADLESS_FRAME_DELTA;
        options.throttle = false;
        events = std::make_unique<engine::SignalPlatformEvents>();
    } else {
        events = std::make_unique<engine::SdlPlatformEvents>();
    }
    engine::Application app(*setup.engine, options, std::move(events));
    int code = app.Run();
    engine::Log::Info("Brimvale stopped after " + std::to_string(app.FramesRun()) + " frames");
    engine::Log::SetFile("");
    return code;
}

}  // namespace brimvale
