// The seed of the shared random generator: a new one for each launch of the game, the given one
// with --seed, a fixed one for bots and tools.
#include "app/LaunchSeed.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/EngineSetup.h"
#include "app/GameRun.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "support/LogCapture.h"
#include "support/TempDirectory.h"

namespace {

using brimvale::CommandLine;

// LoggedSeeds matches this at the start of a line, so it must stay equal to what the game logs
// before the number; otherwise its lists come back empty.
constexpr const char* SEED_LINE = "Random seed ";

// A clock that stands still: every call gives the same reading, so a seed can differ only through
// `ticks`. The reading is captured by value, so the returned function may outlive the parameter.
brimvale::LaunchClock ClockAt(std::uint64_t ticks) {
    return [ticks] { return ticks; };
}

CommandLine WithSeed(std::optional<std::uint32_t> seed) {
    CommandLine commandLine;
    commandLine.seed = seed;
    return commandLine;
}

TEST(LaunchSeedTest, TheGameTakesItsSeedFromTheClockUnlessOneIsGiven) {
    const CommandLine unseeded = WithSeed(std::nullopt);
    const std::uint32_t early = brimvale::GameSeed(unseeded, ClockAt(1'000'000'000));
    // A minute is 60'000'000'000 ticks here, so a second is 1'000'000'000. A seed made from whole
    // seconds would pass the minute check below but fail this one, as both readings fall in second
    // 1.
    EXPECT_NE(brimvale::GameSeed(unseeded, ClockAt(1'000'000'001)), early) << "a tick later";
    EXPECT_NE(brimvale::GameSeed(unseeded, ClockAt(61'000'000'000)), early) << "a minute later";
    EXPECT_EQ(brimvale::GameSeed(unseeded, ClockAt(1'000'000'000)), early) << "the same reading, the same seed";

    for (std::uint64_t ticks : {std::uint64_t{0}, std::uint64_t{1'000'000'000}}) {
        EXPECT_EQ(brimvale::GameSeed(WithSeed(42), ClockAt(ticks)), 42u);
    }
    EXPECT_EQ(brimvale::RepeatableSeed(unseeded), brimvale::REPEATABLE_SEED);
    EXPECT_EQ(brimvale::RepeatableSeed(WithSeed(7)), 7u);
}

TEST(LaunchSeedTest, TheEngineDrawsFromTheSeedItWasGiven) {
    // Zero is a seed like the others and must not be taken for "none given".
    for (std::uint32_t seed : {0u, 7u, 123456789u}) {
        brimvale::EngineSetup setup =
            brimvale::CreateEngine(CommandLine{}, false, seed, brimvale::DataAccess::READ_ONLY);
        EXPECT_EQ(setup.seed, seed);
        engine::Random expected(seed);
        // Both generators advance together. The draws match only if creating the engine has not
        // already drawn from its generator.
        for (int i = 0; i < 3; ++i) EXPECT_EQ(setup.engine->Rng().NextUInt(), expected.NextUInt()) << seed;
    }
}

// The seed lines a headless launch of the game wrote to its log.
std::vector<std::string> LoggedSeeds(const std::vector<std::string>& seedArgs, std::uint64_t ticks) {
    test::TempDirectory data;
    test::LogCapture log;
    // As in a fresh process: the game turns diagnostic lines off once its scene starts.
    engine::Log::SetDiagnosticEnabled(true);
    std::vector<std::string> args{"--headless", "--frames", "1", "--data-dir", data.WithSlash()};
    // The seed arguments go last, so an empty list leaves a launch that takes its seed from the
    // clock.
    args.insert(args.end(), seedArgs.begin(), seedArgs.end());
    auto parsed = brimvale::ParseCommandLine(args);
    EXPECT_EQ(parsed.error, "");
    EXPECT_EQ(brimvale::RunGame(parsed.commandLine, ClockAt(ticks)), 0);
    std::vector<std::string> seeds;
    for (const std::string& line : log.Lines(engine::LogLevel::Info)) {
        // Searching backwards from position 0 can match only at the start of the line.
        if (line.rfind(SEED_LINE, 0) == 0) seeds.push_back(line);
    }
    return seeds;
}

TEST(LaunchSeedTest, EachLaunchOfTheGameLogsTheSeedItPlays) {
    const std::vector<std::string> first = LoggedSeeds({}, 1'000'000'000);
    const std::vector<std::string> second = LoggedSeeds({}, 2'000'000'000);
    // The counts come first, because lists of different lengths would also compare unequal below.
    ASSERT_EQ(first.size(), 1u);
    ASSERT_EQ(second.size(), 1u);
    EXPECT_NE(first, second) << "launched at different times";
    for (std::uint64_t ticks : {std::uint64_t{1'000'000'000}, std::uint64_t{2'000'000'000}}) {
        EXPECT_EQ(LoggedSeeds({"--seed", "42"}, ticks), std::vector<std::string>{"Random seed 42 (replay with --seed 42)"});
    }
}

}  // namespace
