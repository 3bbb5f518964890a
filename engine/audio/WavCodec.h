// RIFF WAVE encoding and decoding for clips: the content tools write WAV files and tests read
// them back. Decoding accepts what common tools write; anything else is reported, not guessed.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine {

enum class WavFormat { Pcm16, Float32 };

struct WavData {
    int sampleRate = 0;
    int channels = 0;
    // Interleaved, in [-1, 1].
    std::vector<float> samples;
};

// A whole WAV file holding `samples` (interleaved); values outside [-1, 1] are clamped for PCM.
std::vector<std::uint8_t> EncodeWav(int sampleRate, int channels, std::span<const float> samples,
                                    WavFormat format);
// The sound in a WAV file: integer PCM of 8, 16, 24 or 32 bits or 32-bit float, plain or
// extensible header. Empty with `error` set when the bytes are not such a file.
std::optional<WavData> DecodeWav(std::span<const std::uint8_t> bytes, std::string& error);

}  // namespace engine
