/*
 * Chooses the seed a launch starts from: the one given by --seed, or else a mixed clock reading
 * for the game and a constant for repeatable runs.
 */
#include "app/LaunchSeed.h"

#include <chrono>
#include <string>

#include "engine/core/Log.h"

namespace brimvale {
namespace {

// SplitMix64's finaliser: launches a few ticks apart still get unrelated seeds.
std::uint64_t Mix(std::uint64_t value) {
    // Each step can be undone modulo 2^64, so two different readings never mix to the same 64-bit
    // value.
    value += 0x9e3779b97f4a7c15ULL;
    value = (value ^ (value >> 30u)) * 0xbf58476d1ce4e5b9ULL;
    value = (value ^ (value >> 27u)) * 0x94d049bb133111ebULL;
    return value ^ (value >> 31u);
}

}  // namespace

std::uint64_t SystemLaunchTicks() {
    auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(sinceEpoch).count());
}

std::uint32_t GameSeed(const CommandLine& commandLine, const LaunchClock& clock) {
    // Tests for presence, not value, so --seed 0 is honoured.
    if (commandLine.seed) return *commandLine.seed;
    const std::uint64_t mixed = Mix(clock());
    // Folds the upper half into the lower, so all 64 mixed bits affect the 32 kept.
    return static_cast<std::uint32_t>(mixed ^ (mixed >> 32u));
}

std::uint32_t RepeatableSeed(const CommandLine& commandLine) { return commandLine.seed.value_or(REPEATABLE_SEED); }

void LogLaunchSeed(std::uint32_t seed) {
    const std::string value = std::to_string(seed);
    engine::Log::Info("Random seed " + value + " (replay with --seed " + value + ")");
}

}  // namespace brimvale
