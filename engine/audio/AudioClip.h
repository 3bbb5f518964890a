// A sound asset: interleaved float samples at the mixer's rate, mono or stereo. Clips made at
// another rate are resampled once when they are created, so mixing never converts rates.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/WavCodec.h"

namespace engine {

class AudioClip {
public:
    static constexpr int SAMPLE_RATE = 48000;

    // A clip from interleaved samples at `sampleRate`; null (with a logged error) when the rate
    // or channel count is unusable. A trailing partial frame is dropped.
    static std::shared_ptr<AudioClip> FromSamples(std::string name, int sampleRate, int channels,
                                                  std::vector<float> samples);
    // A clip from the bytes of a RIFF WAVE file (integer PCM 8/16/24/32 bit or 32-bit float,
    // mono or stereo); null with a logged error when the data is not such a file.
    static std::shared_ptr<AudioClip> FromWav(std::string name, std::span<const std::uint8_t> bytes);
    // Reads a WAV file (through SDL's file layer, so packaged files work too).
    static std::shared_ptr<AudioClip> LoadWav(const std::string& path, std::string name);

    const std::string& Name() const { return name_; }
    int SampleRate() const { return SAMPLE_RATE; }
    int Channels() const { return channels_; }
    std::int64_t Frames() const { return frames_; }
    // Seconds of sound at pitch 1.
    double Length() const { return static_cast<double>(frames_) / SAMPLE_RATE; }
    const std::vector<float>& Samples() const { return samples_; }

    // Writes the clip as a WAV file; false (with a logged error) when the file cannot be written.
    bool WriteWav(const std::string& path, WavFormat format = WavFormat::Pcm16) const;
    std::vector<std::uint8_t> EncodeWav(WavFormat format = WavFormat::Pcm16) const;

private:
    AudioClip(std::string name, int channels, std::vector<float> samples);

    std::string name_;
    int channels_ = 1;
    std::int64_t frames_ = 0;
    std::vector<float> samples_;
};

}  // namespace engine
