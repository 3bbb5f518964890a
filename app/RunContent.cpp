/*
 * Puts the engine's timing in place first, then the physics, then the content, and last the screen
 * size taken from the command line. A caller runs it once the engine exists and before it loads a
 * scene.
 */
#include "app/RunContent.h"

#include "app/UiGlyphs.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/platform/Screen.h"
#include "engine/resources/ResourceRegistry.h"
#include "engine/ui/Font.h"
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
    // UiGlyphs may return null; nothing is registered then, and text makes its glyphs on first
    // use.
    if (auto glyphs = UiGlyphs()) engine.Resources().Add(engine::Font::DEFAULT_GLYPHS_RESOURCE_PATH, glyphs);
    engine::Screen::SetSize(commandLine.windowWidth, commandLine.windowHeight);
}

}  // namespace brimvale
