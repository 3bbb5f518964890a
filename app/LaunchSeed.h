// The seed of the shared random generator for one launch. `--seed S` always wins, so a given
// seed plays the same game. Without it the game draws a new seed from the launch time, so no
// two launches play alike, while bots, tools and benchmarks keep a fixed seed so that their
// runs repeat.
#pragma once

#include <cstdint>
#include <functional>

#include "app/CommandLine.h"

namespace brimvale {

// The seed of bots, tools and benchmarks run without --seed.
constexpr std::uint32_t REPEATABLE_SEED = 0;

// The launch time in ticks of a clock that moves on between launches (nanoseconds of the
// system clock in a real launch; tests give their own).
using LaunchClock = std::function<std::uint64_t()>;

std::uint64_t SystemLaunchTicks();

// --seed when given, otherwise a seed mixed from `clock`'s reading.
std::uint32_t GameSeed(const CommandLine& commandLine, const LaunchClock& clock);
// --seed when given, otherwise REPEATABLE_SEED.
std::uint32_t RepeatableSeed(const CommandLine& commandLine);

// Writes the seed a run started from to the diagnostic log, so a player's run can be replayed.
void LogLaunchSeed(std::uint32_t seed);

}  // namespace brimvale
