// What every run of the game installs in its engine before the game scene loads: the frame
// rate, the fixed step and the physics, the synthesized sounds, the object kinds, the icons
// and the screen size. Shared by the window run, the bot and the benchmarks.
#pragma once

#include "app/CommandLine.h"

namespace engine {
class Engine;
}  // namespace engine

namespace brimvale {

// Seconds of game time each frame of a run steps when it is not measured.
inline constexpr float RUN_FRAME_DELTA = 1.0f / 60.0f;

void InstallRunContent(engine::Engine& engine, const CommandLine& commandLine);

}  // namespace brimvale
