// Cost of one frame of steady sound effects: a short effect asked for every frame (a rattle of
// pops, a clock tick), each held for twice its clip's length, on a headless engine. Once the
// effects' objects are warm, the frame makes and destroys no scene objects.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/app/HeadlessHarness.h"
#include "engine/audio/AudioClip.h"
#include "engine/resources/ResourceRegistry.h"
#include "game/audio/AudioSystem.h"
#include "game/data/GameData.h"

namespace {

constexpr double CLIP_SECONDS = 0.1;
constexpr int WARM_FRAMES = 60;

void BM_EffectEveryFrame(benchmark::State& state) {
    engine::HeadlessHarness harness;
    auto frames = static_cast<std::size_t>(CLIP_SECONDS * engine::AudioClip::SAMPLE_RATE);
    harness.GetEngine().Resources().Add<engine::AudioClip>(
        "Sounds/Pop", engine::AudioClip::FromSamples("Pop", engine::AudioClip::SAMPLE_RATE, 1, std::vector<float>(frames, 0.1f)));
    GameData::SetIsSound(true);
    AudioSystem::instance.Init();
    for (int i = 0; i < WARM_FRAMES; ++i) {
        AudioSystem::instance.playEffect("Pop");
        harness.Step();
    }
    for (auto _ : state) {
        AudioSystem::instance.playEffect("Pop");
        harness.Step();
    }
}
BENCHMARK(BM_EffectEveryFrame);

}  // namespace

BENCHMARK_MAIN();
