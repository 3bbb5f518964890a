#include "app/RunContent.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/platform/Screen.h"
#include "game/content/objects/ObjectContent.h"
#include "game/content/sound/SoundContent.h"
#include "game/content/ui/UiIcons.h"

namespace brimvale {
namespace {
constexpr int FRAME_RATE = 60;
}  // namespace

void InstallRunContent(engine::Engine& engine, const CommandLine& commandLine) {
    engine::Time::SetTargetFrameRate(FRAME_RATE);
    engine::Time::SetFixedDeltaTime(RUN_FRAME_DELTA);
    // The world and its fixed step exist before the first scene is built.
    engine.Physics();
    SoundContent::Install(engine.Resources());
    ObjectContent::Install(engine.Resources());
    UiIcons::Install();
    engine::Screen::SetSize(commandLine.windowWidth, commandLine.windowHeight);
}

}  // namespace brimvale
