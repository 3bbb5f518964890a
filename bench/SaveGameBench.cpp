// Cost of one save of the mandatory save file (scramble, durable write, backup rotation).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/app/HeadlessHarness.h"
#include "game/core/Utility.h"
#include "game/data/ISaveData.h"
#include "game/data/SaveGameManager.h"

namespace {

// A record shaped like the ads controller's: a handful of counters and timestamps.
class AdsLikeRecord final : public VUzizuzezo::ISaveData {
public:
    // The counts are derived from counter, so every increment changes the payload: 15 gives
    // rewardedCount 7 by integer division and levelsSinceAd 1.
    nlohmann::ordered_json GetData() override {
        return {{"interstitialCount", counter}, {"rewardedCount", counter / 2},
                {"lastInterstitial", "5250773840427387904"}, {"lastRewarded", "5250773840427387904"},
                {"levelsSinceAd", counter % 7}, {"removeAds", false}};
    }
    // Loaded text is ignored, so the counter depends only on this run's increments.
    void SetData(const std::string&) override {}
    void RegisterSaveData() override { VUzizuzezo::SaveGameManager::I().RegisterMandatoryData("ads", *this); }
    bool DataChanged() const override { return changed; }
    void SetDataChanged(bool value) override { changed = value; }

    int counter = 0;
    bool changed = true;
};

void BM_SaveMandatoryFile(benchmark::State& state) {
    auto dir = std::filesystem::temp_directory_path() / "brimvale-savebench";
    std::filesystem::create_directories(dir);
    engine::HarnessOptions options;
    options.dataDirectory = dir.string() + "/";
    engine::HeadlessHarness harness(std::move(options));
    VUzizuzezo::Utility::ResetCache();
    auto& manager = VUzizuzezo::SaveGameManager::I();
    // Starts from an empty registry, so records registered earlier in the process don't add to the
    // measured save.
    manager.UnregisterAll();
    // The record lives on the stack and is registered by reference, so it has to outlive its
    // registration; the UnregisterAll after the loop runs before it is destroyed.
    AdsLikeRecord record;
    record.RegisterSaveData();
    for (auto _ : state) {
        ++record.counter;
        // Marked as changed again for every pass, because the flag can be cleared through
        // SetDataChanged and each iteration should present unsaved data.
        record.changed = true;
        manager.Save(true, false, true);
    }
    manager.UnregisterAll();
    // Cleanup stays outside the loop and so outside the timing.
    std::filesystem::remove_all(dir);
}

BENCHMARK(BM_SaveMandatoryFile)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
