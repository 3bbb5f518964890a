// Synthetic clips for the audio tests: flat levels and ramps whose samples name their index.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace test {

inline std::shared_ptr<engine::AudioClip> ConstantClip(std::string name, double seconds, float value = 0.5f,
                                                       int channels = 1) {
    auto frames = static_cast<std::size_t>(seconds * engine::AudioClip::SAMPLE_RATE);
    return engine::AudioClip::FromSamples(std::move(name), engine::AudioClip::SAMPLE_RATE, channels,
                                          std::vector<float>(frames * static_cast<std::size_t>(channels), value));
}

// Mono; sample k is k / frames, so an output value tells which clip position was read.
inline std::shared_ptr<engine::AudioClip> RampClip(int frames) {
    std::vector<float> samples(static_cast<std::size_t>(frames));
    for (int k = 0; k < frames; ++k) samples[static_cast<std::size_t>(k)] = static_cast<float>(k) / static_cast<float>(frames);
    return engine::AudioClip::FromSamples("ramp", engine::AudioClip::SAMPLE_RATE, 1, std::move(samples));
}

}  // namespace test
