// Cost of mixing one 1024-frame stereo buffer (21.3 ms of sound at 48 kHz) with many playing
// voices: mono and stereo clips, pitches from 0.5 to 2, half of them looping. The budget is 5 %
// of one core, under 1.07 ms per buffer. "core_percent" is the measured share of one core.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"

namespace {

constexpr int BUFFER_FRAMES = 1024;
constexpr double BUFFER_SECONDS = static_cast<double>(BUFFER_FRAMES) / engine::AudioMixer::SAMPLE_RATE;
// One-shot voices are restarted this often, well before their clips (20 s at up to pitch 2)
// can run out, so every voice sounds in every measured buffer.
constexpr std::int64_t REFILL_EVERY = 256;
constexpr double CLIP_SECONDS = 20.0;

std::shared_ptr<engine::AudioClip> ToneClip(int channels, float frequency) {
    auto frames = static_cast<std::size_t>(CLIP_SECONDS * engine::AudioClip::SAMPLE_RATE);
    std::vector<float> samples(frames * static_cast<std::size_t>(channels));
    for (std::size_t i = 0; i < frames; ++i) {
        float phase = 2.0f * 3.14159265f * frequency * static_cast<float>(i) / engine::AudioClip::SAMPLE_RATE;
        for (int c = 0; c < channels; ++c) samples[i * static_cast<std::size_t>(channels) + static_cast<std::size_t>(c)] = 0.1f * std::sin(phase + static_cast<float>(c));
    }
    return engine::AudioClip::FromSamples("tone", engine::AudioClip::SAMPLE_RATE, channels, std::move(samples));
}

struct Voice {
    std::shared_ptr<engine::AudioClip> clip;
    engine::AudioVoiceSettings settings;
    engine::AudioVoiceHandle handle;
};

void BM_MixBuffer(benchmark::State& state) {
    const auto voiceCount = static_cast<int>(state.range(0));
    engine::AudioMixer mixer;
    const std::vector<std::shared_ptr<engine::AudioClip>> clips{ToneClip(1, 440.0f), ToneClip(2, 220.0f),
                                                                ToneClip(1, 660.0f), ToneClip(2, 330.0f)};
    const float pitches[] = {0.5f, 0.7f, 0.8f, 1.0f, 1.0f, 1.25f, 1.5f, 2.0f};
    std::vector<Voice> voices(static_cast<std::size_t>(voiceCount));
    for (int i = 0; i < voiceCount; ++i) {
        Voice& voice = voices[static_cast<std::size_t>(i)];
        voice.clip = clips[static_cast<std::size_t>(i) % clips.size()];
        voice.settings.pitch = pitches[i % 8];
        voice.settings.volume = 0.5f;
        voice.settings.loop = i % 2 == 0;
        voice.handle = mixer.Play(voice.clip, voice.settings);
    }
    std::vector<float> out(static_cast<std::size_t>(BUFFER_FRAMES) * engine::AudioMixer::CHANNELS);
    std::int64_t buffers = 0;
    std::chrono::steady_clock::duration mixing{};
    for (auto _ : state) {
        if (++buffers % REFILL_EVERY == 0) {
            state.PauseTiming();
            for (Voice& voice : voices) {
                if (voice.settings.loop) continue;
                mixer.Stop(voice.handle);
                voice.handle = mixer.Play(voice.clip, voice.settings);
            }
            state.ResumeTiming();
        }
        auto start = std::chrono::steady_clock::now();
        mixer.MixInto(out.data(), BUFFER_FRAMES);
        mixing += std::chrono::steady_clock::now() - start;
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    state.counters["voices"] = mixer.ActiveVoiceCount();
    // Time spent mixing over the length of the sound mixed: the share of one core that mixing
    // in real time takes.
    double produced = static_cast<double>(state.iterations()) * BUFFER_SECONDS;
    state.counters["core_percent"] = 100.0 * std::chrono::duration<double>(mixing).count() / produced;
}

BENCHMARK(BM_MixBuffer)->Arg(8)->Arg(32)->Arg(64)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
