// A headless game run with its own mixer and a few clips in the "Sounds/" folder.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/app/HeadlessHarness.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Ref.h"
#include "engine/resources/ResourceRegistry.h"

namespace test {

inline std::shared_ptr<engine::AudioClip> SilentClip(const std::string& name, double seconds) {
    auto frames = static_cast<std::size_t>(seconds * engine::AudioClip::SAMPLE_RATE);
    return engine::AudioClip::FromSamples(name, engine::AudioClip::SAMPLE_RATE, 1, std::vector<float>(frames, 0.1f));
}

// The object behind `ref`; a test whose object is gone fails (the exception is reported).
template <typename T>
T& Live(const engine::Ref<T>& ref) {
    T* object = ref.Get();
    if (!object) throw std::logic_error("the object is gone");
    return *object;
}

class AudioGameTest : public ::testing::Test {
protected:
    AudioGameTest() { engine::AudioMixer::Register(mixer_); }
    ~AudioGameTest() override { engine::AudioMixer::Unregister(*mixer_); }

    void AddSound(const std::string& name, double seconds) {
        harness_.GetEngine().Resources().Add<engine::AudioClip>("Sounds/" + name, SilentClip(name, seconds));
    }

    std::shared_ptr<engine::AudioMixer> mixer_ = std::make_shared<engine::AudioMixer>();
    engine::HeadlessHarness harness_;
};

}  // namespace test
