// Player profile speed over the two preference stores: a million reads (the profile is read
// afresh on every access, so screens read it often) and single writes (each one committed).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "engine/core/Engine.h"
#include "engine/prefs/MemoryStore.h"
#include "engine/prefs/SqliteStore.h"
#include "game/data/GameData.h"

namespace {

namespace fs = std::filesystem;

// One benchmark iteration is this many reads, so SetItemsProcessed multiplies by it to report
// reads per second.
constexpr int READS_PER_ITERATION = 1'000'000;

// A database in a fresh temporary directory, removed with the fixture.
class SqliteProfile {
public:
    SqliteProfile() {
        std::random_device seed;
        // The random number keeps runs from sharing a directory, so that each starts with an empty
        // profile.
        dir_ = fs::temp_directory_path() / ("brimvale-gamedata-bench-" + std::to_string(seed()));
        fs::create_directories(dir_);
        engine::EngineConfig config;
        config.prefs = engine::SqliteStore::Open((dir_ / "prefs.sqlite3").string());
        engine_ = std::make_unique<engine::Engine>(std::move(config));
    }
    ~SqliteProfile() {
        // The engine goes first so that its store is gone before the files are deleted; left to
        // the member destructors, it would outlive the directory.
        engine_.reset();
        std::error_code ignored;
        // The error_code form does not throw, which a destructor must not do; a directory that
        // cannot be removed is simply left behind.
        fs::remove_all(dir_, ignored);
    }
    SqliteProfile(const SqliteProfile&) = delete;
    SqliteProfile& operator=(const SqliteProfile&) = delete;

    // Tells from the store's actual type whether the engine is running on a database, so that
    // another store is never timed under the SQLite name.
    bool IsSqlite() const { return dynamic_cast<engine::SqliteStore*>(&engine_->Prefs()) != nullptr; }

private:
    fs::path dir_;
    std::unique_ptr<engine::Engine> engine_;
};

void ReadMillion(benchmark::State& state) {
    // Done before the timed loop, so the reads find a stored value and this write is not measured.
    GameData::IncreaseGem(250);
    for (auto _ : state) {
        long sum = 0;
        for (int i = 0; i < READS_PER_ITERATION; ++i) sum += GameData::GetGem();
        // Using the sum keeps the compiler from dropping the reads as dead code.
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * READS_PER_ITERATION);
}

// The longest key: its name no longer fits a short string, so each read allocates.
void BM_LongestKeyMillion_MemoryStore(benchmark::State& state) {
    engine::EngineConfig config;
    config.prefs = std::make_unique<engine::MemoryStore>();
    engine::Engine engine(std::move(config));
    for (auto _ : state) {
        int count = 0;
        for (int i = 0; i < READS_PER_ITERATION; ++i) count += GameData::DidTrackFacebookSpendCredits() ? 1 : 0;
        benchmark::DoNotOptimize(count);
    }
    state.SetItemsProcessed(state.iterations() * READS_PER_ITERATION);
}

void WriteOne(benchmark::State& state) {
    // One write per iteration, so the reported time is that of a single write.
    for (auto _ : state) GameData::IncreaseGem(1);
    state.SetItemsProcessed(state.iterations());
}

void BM_GetGemMillion_MemoryStore(benchmark::State& state) {
    engine::EngineConfig config;
    config.prefs = std::make_unique<engine::MemoryStore>();
    engine::Engine engine(std::move(config));
    ReadMillion(state);
}

void BM_IncreaseGem_MemoryStore(benchmark::State& state) {
    engine::EngineConfig config;
    config.prefs = std::make_unique<engine::MemoryStore>();
    engine::Engine engine(std::move(config));
    WriteOne(state);
}

void BM_GetGemMillion_SqliteStore(benchmark::State& state) {
    SqliteProfile profile;
    // This only marks the run as failed. ReadMillion is still called and does its first write, but
    // its timed loop is not entered.
    if (!profile.IsSqlite()) state.SkipWithError("no database could be opened");
    ReadMillion(state);
}

void BM_IncreaseGem_SqliteStore(benchmark::State& state) {
    SqliteProfile profile;
    if (!profile.IsSqlite()) state.SkipWithError("no database could be opened");
    WriteOne(state);
}

}  // namespace

// With a million reads per iteration, a result in milliseconds is also nanoseconds per read: 40 ms
// means 40 ns each.
BENCHMARK(BM_GetGemMillion_MemoryStore)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GetGemMillion_SqliteStore)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LongestKeyMillion_MemoryStore)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IncreaseGem_MemoryStore)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_IncreaseGem_SqliteStore)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
