// A sound asset: interleaved float samples at the mixer's rate, mono or stereo. Clips made at
// another rate are resampled once when they are created, so mixing never converts rates.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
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
    // A clip whose samples (interleaved, at the mixer's rate) are made only when needed, for
    // long synthesized tracks that most sessions never play. Playing it starts the making on a
    // worker thread and it stays silent until done; reading its samples or length waits.
    static std::shared_ptr<AudioClip> Deferred(std::string name, int channels,
                                               std::function<std::vector<float>()> make);
    // A clip whose samples (interleaved, at the mixer's rate) are made the first time anything
    // needs them - playing it, reading its samples or length - on the thread that asks, once;
    // another thread asking meanwhile waits for them. For short effects: start-up pays for none
    // of them, and a played one is never late.
    static std::shared_ptr<AudioClip> OnFirstUse(std::string name, int channels,
                                                 std::function<std::vector<float>()> make);

    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;
    ~AudioClip();

    const std::string& Name() const { return name_; }
    int SampleRate() const { return SAMPLE_RATE; }
    int Channels() const { return channels_; }
    std::int64_t Frames() const {
        Wait();
        return frames_;
    }
    // Seconds of sound at pitch 1.
    double Length() const { return static_cast<double>(Frames()) / SAMPLE_RATE; }
    const std::vector<float>& Samples() const {
        Wait();
        return samples_;
    }
    // False while a deferred clip's samples are still to be made; the mixer holds its voices.
    bool Ready() const { return ready_.load(std::memory_order_acquire); }
    // Gets the samples under way before the clip plays: a deferred clip starts making them on a
    // worker thread, an on-first-use clip makes them now; nothing for other clips.
    void Prepare() const;

    // Writes the clip as a WAV file; false (with a logged error) when the file cannot be written.
    bool WriteWav(const std::string& path, WavFormat format = WavFormat::Pcm16) const;
    std::vector<std::uint8_t> EncodeWav(WavFormat format = WavFormat::Pcm16) const;

private:
    struct Maker {
        std::function<std::vector<float>()> make;
        // Deferred clips make their samples on a worker thread when played.
        bool onWorker = false;
        std::once_flag made;
        std::once_flag started;
        std::future<void> done;
    };

    AudioClip(std::string name, int channels, std::vector<float> samples);
    static std::shared_ptr<AudioClip> Made(std::string name, int channels, std::function<std::vector<float>()> make,
                                           bool onWorker);
    void Wait() const;
    // Makes the samples unless some thread has; waits while another is making them.
    void MakeOnce() const;
    void Make() const;

    std::string name_;
    int channels_ = 1;
    // Written once by the maker of a clip made later, before `ready_` is set.
    mutable std::int64_t frames_ = 0;
    mutable std::vector<float> samples_;
    mutable std::atomic<bool> ready_{true};
    // Last, so a maker still running is joined before the samples it writes are freed.
    std::unique_ptr<Maker> maker_;
};

}  // namespace engine
