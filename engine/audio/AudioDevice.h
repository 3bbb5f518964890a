// The sound card. The app creates one AudioDevice for a windowed run and keeps it for the whole
// run: it opens the default SDL output (48 kHz, float, stereo), registers its mixer as
// AudioMixer::Current() and mixes from SDL's audio thread. When no device can be opened it
// logs a warning and its mixer stays headless, so the game runs on silently. Destroying it
// closes the device and unregisters the mixer; voices that still refer to it keep it alive
// until they stop, but nothing is heard any more.
#pragma once

#include <cstdint>
#include <memory>

namespace engine {

class AudioMixer;

class AudioDevice {
public:
    static constexpr int DEFAULT_BUFFER_FRAMES = 1024;

    explicit AudioDevice(int bufferFrames = DEFAULT_BUFFER_FRAMES);
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    AudioMixer& Mixer() { return *mixer_; }
    // A device is open and pulling sound.
    bool IsOpen() const { return device_ != 0; }

private:
    bool Open(int bufferFrames);

    std::shared_ptr<AudioMixer> mixer_;
    std::uint32_t device_ = 0;
    bool ownsSubsystem_ = false;
};

}  // namespace engine
