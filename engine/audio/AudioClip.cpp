/*
 * Builds audio clips held as interleaved float samples at one fixed rate, either at once from
 * samples or a WAV, or later from a function that makes them. LoadWav feeds FromWav, which feeds
 * FromSamples, where the samples are checked and resampled. Clips from Deferred and OnFirstUse
 * start empty, and Prepare or Wait fills them through MakeOnce, which lets one thread run the
 * maker while others block. The ready_ flag is what publishes the finished samples to other
 * threads.
 */
#include "engine/audio/AudioClip.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <utility>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr int MAX_CHANNELS = 2;

// Linear-interpolation resampling of interleaved frames from `fromRate` to the mixer's rate.
std::vector<float> Resample(const std::vector<float>& samples, int channels, int fromRate) {
    // A frame is one sample per channel, so all positions below count frames and are multiplied by
    // the channel count only when indexing.
    auto inFrames = static_cast<std::int64_t>(samples.size()) / channels;
    if (inFrames == 0) return {};
    // Input frames per output frame. From half the mixer's rate this is 0.5, so 3 input frames
    // become 6.
    double ratio = static_cast<double>(fromRate) / AudioClip::SAMPLE_RATE;
    auto outFrames = static_cast<std::int64_t>(std::llround(static_cast<double>(inFrames) / ratio));
    std::vector<float> out(static_cast<std::size_t>(outFrames * channels), 0.0f);
    for (std::int64_t frame = 0; frame < outFrames; ++frame) {
        double source = static_cast<double>(frame) * ratio;
        auto first = static_cast<std::int64_t>(source);
        // The last input frame has no successor, so it is blended with itself. In the 3-frame
        // example, output frame 5 reads position 2.5, and both neighbours are frame 2.
        std::int64_t second = std::min(first + 1, inFrames - 1);
        auto fraction = static_cast<float>(source - static_cast<double>(first));
        for (int c = 0; c < channels; ++c) {
            float a = samples[static_cast<std::size_t>(first * channels + c)];
            float b = samples[static_cast<std::size_t>(second * channels + c)];
            out[static_cast<std::size_t>(frame * channels + c)] = a + (b - a) * fraction;
        }
    }
    return out;
}

std::vector<std::uint8_t> ReadWholeFile(const std::string& path, std::string& error) {
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    if (!file) {
        error = SDL_GetError();
        return {};
    }
    // A negative size means SDL cannot tell the length; it is treated like an empty file.
    Sint64 size = SDL_RWsize(file);
    std::vector<std::uint8_t> bytes(size > 0 ? static_cast<std::size_t>(size) : 0);
    // With an element size of 1 the result counts bytes, so a short read trims the buffer to what
    // arrived.
    std::size_t read = bytes.empty() ? 0 : SDL_RWread(file, bytes.data(), 1, bytes.size());
    SDL_RWclose(file);
    bytes.resize(read);
    if (bytes.empty()) error = "empty file";
    return bytes;
}

}  // namespace

// Needs at least one channel, because it divides by the count. The frame count must be taken
// before the samples are moved out, and members initialise in declaration order, so frames_ has to
// be declared ahead of samples_.
AudioClip::AudioClip(std::string name, int channels, std::vector<float> samples)
    : name_(std::move(name)),
      channels_(channels),
      frames_(static_cast<std::int64_t>(samples.size()) / channels),
      samples_(std::move(samples)) {}

std::shared_ptr<AudioClip> AudioClip::FromSamples(std::string name, int sampleRate, int channels,
                                                  std::vector<float> samples) {
    if (channels < 1 || channels > MAX_CHANNELS) {
        Log::Error("Audio clip " + name + ": " + std::to_string(channels) + " channels; only mono and stereo play");
        return nullptr;
    }
    if (sampleRate <= 0) {
        Log::Error("Audio clip " + name + ": invalid sample rate " + std::to_string(sampleRate));
        return nullptr;
    }
    // Drops a trailing partial frame, so 5 stereo samples become 4 and Resample never indexes past
    // the end.
    samples.resize(samples.size() - samples.size() % static_cast<std::size_t>(channels));
    if (sampleRate != SAMPLE_RATE) samples = Resample(samples, channels, sampleRate);
    return std::shared_ptr<AudioClip>(new AudioClip(std::move(name), channels, std::move(samples)));
}

std::shared_ptr<AudioClip> AudioClip::FromWav(std::string name, std::span<const std::uint8_t> bytes) {
    std::string error;
    std::optional<WavData> wav = DecodeWav(bytes, error);
    if (!wav) {
        Log::Error("Audio clip " + name + ": " + error);
        return nullptr;
    }
    return FromSamples(std::move(name), wav->sampleRate, wav->channels, std::move(wav->samples));
}

std::shared_ptr<AudioClip> AudioClip::LoadWav(const std::string& path, std::string name) {
    std::string error;
    std::vector<std::uint8_t> bytes = ReadWholeFile(path, error);
    if (bytes.empty()) {
        Log::Error("Cannot read audio file " + path + ": " + error);
        return nullptr;
    }
    return FromWav(std::move(name), bytes);
}

std::shared_ptr<AudioClip> AudioClip::Deferred(std::string name, int channels,
                                              std::function<std::vector<float>()> make) {
    return Made(std::move(name), channels, std::move(make), true);
}

std::shared_ptr<AudioClip> AudioClip::OnFirstUse(std::string name, int channels,
                                                std::function<std::vector<float>()> make) {
    return Made(std::move(name), channels, std::move(make), false);
}

// The maker's samples must be interleaved and already at SAMPLE_RATE, since Make trims them but
// doesn't resample.
std::shared_ptr<AudioClip> AudioClip::Made(std::string name, int channels, std::function<std::vector<float>()> make,
                                          bool onWorker) {
    if (channels < 1 || channels > MAX_CHANNELS || !make) {
        Log::Error("Audio clip " + name + ": no way to make " + std::to_string(channels) + " channels");
        return nullptr;
    }
    auto clip = std::shared_ptr<AudioClip>(new AudioClip(std::move(name), channels, {}));
    clip->maker_ = std::make_unique<Maker>();
    clip->maker_->make = std::move(make);
    clip->maker_->onWorker = onWorker;
    clip->ready_.store(false, std::memory_order_release);
    return clip;
}

// Destroying the future from std::async blocks until its task ends, so dropping a clip may wait
// for its worker.
AudioClip::~AudioClip() = default;

void AudioClip::Prepare() const {
    // A clip without a maker was built with its samples and has nothing to prepare.
    if (Ready() || !maker_) return;
    // Without a worker the samples are made right here, so the caller pays the full cost.
    if (!maker_->onWorker) {
        MakeOnce();
        return;
    }
    // Later calls start no second worker. The future is kept because a discarded one would block
    // here until the samples were made.
    std::call_once(maker_->started, [this] { maker_->done = std::async(std::launch::async, [this] { MakeOnce(); }); });
}

void AudioClip::Wait() const {
    if (Ready()) return;
    // A worker already making the samples finishes them while this waits; otherwise this makes them.
    MakeOnce();
}

void AudioClip::MakeOnce() const {
    // Concurrent callers block until the running Make returns. If the maker throws, the flag stays
    // unset and the next caller tries again.
    std::call_once(maker_->made, [this] { Make(); });
}

void AudioClip::Make() const {
    std::vector<float> samples = maker_->make();
    samples.resize(samples.size() - samples.size() % static_cast<std::size_t>(channels_));
    frames_ = static_cast<std::int64_t>(samples.size()) / channels_;
    samples_ = std::move(samples);
    // Must come last: the release store makes the frame count and samples visible to a thread that
    // reads true with acquire ordering.
    ready_.store(true, std::memory_order_release);
}

std::vector<std::uint8_t> AudioClip::EncodeWav(WavFormat format) const {
    // The engine:: qualifier is needed because the member function hides the free function of the
    // same name.
    return engine::EncodeWav(SAMPLE_RATE, channels_, Samples(), format);
}

bool AudioClip::WriteWav(const std::string& path, WavFormat format) const {
    std::vector<std::uint8_t> bytes = EncodeWav(format);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (file) file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (file) return true;
    Log::Error("Cannot write audio file " + path);
    return false;
}

}  // namespace engine
