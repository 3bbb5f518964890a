/*
 * Converts between interleaved float samples and the bytes of a RIFF WAVE file, least significant
 * byte first. Encoding writes a fixed layout of RIFF header, format chunk and data chunk. Decoding
 * walks the chunks in file order, fills a FormatChunk from the format chunk and uses it to read
 * the first data chunk, so the format has to come first. The byte readers do no range checks;
 * their callers compare sizes before reading. Failures are returned as an error text with an empty
 * result.
 */
#include "engine/audio/WavCodec.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

namespace engine {
namespace {

constexpr std::uint16_t FORMAT_PCM = 1;
constexpr std::uint16_t FORMAT_FLOAT = 3;
constexpr std::uint16_t FORMAT_EXTENSIBLE = 0xFFFE;
constexpr std::size_t RIFF_HEADER_SIZE = 12;
constexpr std::size_t CHUNK_HEADER_SIZE = 8;
// Size of the plain format chunk, which is what EncodeWav writes; ReadFormat accepts longer ones.
constexpr std::size_t FMT_MIN_SIZE = 16;
// The extensible header keeps the real format code in the first two bytes of its sub-format.
constexpr std::size_t EXTENSIBLE_SUBFORMAT_OFFSET = 24;

void PutU16(std::vector<std::uint8_t>& out, std::uint16_t value) {
    out.push_back(static_cast<std::uint8_t>(value & 0xFF));
    out.push_back(static_cast<std::uint8_t>(value >> 8));
}

void PutU32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<std::uint8_t>((value >> shift) & 0xFF));
}

void PutTag(std::vector<std::uint8_t>& out, const char* tag) { out.insert(out.end(), tag, tag + 4); }

// The caller must make sure that at + 1 lies inside `bytes`.
std::uint16_t GetU16(std::span<const std::uint8_t> bytes, std::size_t at) {
    return static_cast<std::uint16_t>(bytes[at] | (bytes[at + 1] << 8));
}

std::uint32_t GetU32(std::span<const std::uint8_t> bytes, std::size_t at) {
    std::uint32_t value = 0;
    // Starts from the highest byte and shifts it up as the lower ones join: the bytes 10 02 00 00
    // (hex) give 0x210, or 528.
    for (int i = 3; i >= 0; --i) value = (value << 8) | bytes[at + static_cast<std::size_t>(i)];
    return value;
}

bool TagIs(std::span<const std::uint8_t> bytes, std::size_t at, const char* tag) {
    return std::memcmp(bytes.data() + at, tag, 4) == 0;
}

// One sample of `bits` little-endian integer bits (8-bit WAV is unsigned) as [-1, 1].
float DecodeInteger(std::span<const std::uint8_t> bytes, std::size_t at, int bits) {
    // Silence sits at 128: byte 0 gives -1, 128 gives 0 and 255 gives 0.9921875.
    if (bits == 8) return (static_cast<float>(bytes[at]) - 128.0f) / 128.0f;
    int byteCount = bits / 8;
    std::uint32_t raw = 0;
    for (int i = byteCount - 1; i >= 0; --i) raw = (raw << 8) | bytes[at + static_cast<std::size_t>(i)];
    // Move the sign bit to the top so the value reads as a signed 32-bit number.
    auto value = static_cast<std::int32_t>(raw << (32 - bits));
    // A double holds each 32-bit integer exactly, so rounding happens only in the step to float.
    // The 16-bit bytes 00 C0 (hex) give raw 0xC000, shifted 0xC0000000, which is -1073741824 and
    // so -0.5.
    return static_cast<float>(static_cast<double>(value) / 2147483648.0);
}

float DecodeFloat(std::span<const std::uint8_t> bytes, std::size_t at) {
    return std::bit_cast<float>(GetU32(bytes, at));
}

// After ReadFormat succeeds, `format` is FORMAT_PCM or FORMAT_FLOAT with a bit width the sample
// readers handle, and the channel count and rate are positive. ReadSamples relies on this and does
// not check again.
struct FormatChunk {
    std::uint16_t format = 0;
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
};

// On failure `fmt` may be partly filled, so it must be dropped, as DecodeWav does by returning at
// once.
bool ReadFormat(std::span<const std::uint8_t> chunk, FormatChunk& fmt, std::string& error) {
    if (chunk.size() < FMT_MIN_SIZE) {
        error = "format chunk too short";
        return false;
    }
    fmt.format = GetU16(chunk, 0);
    fmt.channels = GetU16(chunk, 2);
    fmt.sampleRate = static_cast<int>(GetU32(chunk, 4));
    fmt.bitsPerSample = GetU16(chunk, 14);
    if (fmt.format == FORMAT_EXTENSIBLE) {
        if (chunk.size() < EXTENSIBLE_SUBFORMAT_OFFSET + 2) {
            error = "extensible format chunk too short";
            return false;
        }
        // The real code replaces the extensible marker, so the checks below and ReadSamples treat
        // both header kinds alike.
        fmt.format = GetU16(chunk, EXTENSIBLE_SUBFORMAT_OFFSET);
    }
    bool integer = fmt.format == FORMAT_PCM &&
                   (fmt.bitsPerSample == 8 || fmt.bitsPerSample == 16 || fmt.bitsPerSample == 24 || fmt.bitsPerSample == 32);
    bool floating = fmt.format == FORMAT_FLOAT && fmt.bitsPerSample == 32;
    if (!integer && !floating) {
        error = "unsupported sample format " + std::to_string(fmt.format) + " with " +
                std::to_string(fmt.bitsPerSample) + " bits";
        return false;
    }
    // Zero channels would make ReadSamples divide by a frame size of zero. A stored rate of 2^31
    // or more turned negative in the cast above and is refused here too.
    if (fmt.channels <= 0 || fmt.sampleRate <= 0) {
        error = "invalid channel count or sample rate";
        return false;
    }
    return true;
}

std::vector<float> ReadSamples(std::span<const std::uint8_t> data, const FormatChunk& fmt) {
    auto width = static_cast<std::size_t>(fmt.bitsPerSample / 8);
    std::size_t frameBytes = width * static_cast<std::size_t>(fmt.channels);
    // The division drops an incomplete last frame, so the result holds whole frames only. With
    // 16-bit stereo a frame is 4 bytes: 10 data bytes give 2 frames, hence 4 samples, and the last
    // 2 bytes are ignored.
    std::size_t frames = data.size() / frameBytes;
    std::vector<float> samples;
    samples.reserve(frames * static_cast<std::size_t>(fmt.channels));
    for (std::size_t at = 0; at + width <= frames * frameBytes; at += width) {
        samples.push_back(fmt.format == FORMAT_FLOAT ? DecodeFloat(data, at) : DecodeInteger(data, at, fmt.bitsPerSample));
    }
    return samples;
}

}  // namespace

std::vector<std::uint8_t> EncodeWav(int sampleRate, int channels, std::span<const float> samples, WavFormat format) {
    bool pcm = format == WavFormat::Pcm16;
    std::uint16_t bytesPerSample = pcm ? 2 : 4;
    auto dataSize = static_cast<std::uint32_t>(samples.size() * bytesPerSample);
    std::vector<std::uint8_t> out;
    out.reserve(RIFF_HEADER_SIZE + CHUNK_HEADER_SIZE * 2 + FMT_MIN_SIZE + dataSize);
    PutTag(out, "RIFF");
    // The RIFF size counts what follows the size field itself: 36 bytes of tags and headers plus
    // the data. Two mono Pcm16 samples make 4 data bytes, a RIFF size of 40 and a file of 48
    // bytes.
    PutU32(out, static_cast<std::uint32_t>(4 + CHUNK_HEADER_SIZE + FMT_MIN_SIZE + CHUNK_HEADER_SIZE) + dataSize);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    PutU32(out, FMT_MIN_SIZE);
    PutU16(out, pcm ? FORMAT_PCM : FORMAT_FLOAT);
    PutU16(out, static_cast<std::uint16_t>(channels));
    PutU32(out, static_cast<std::uint32_t>(sampleRate));
    // Bytes per second, then bytes per frame: 44100 Hz stereo Pcm16 gives 176400 and 4.
    PutU32(out, static_cast<std::uint32_t>(sampleRate * channels * bytesPerSample));
    PutU16(out, static_cast<std::uint16_t>(channels * bytesPerSample));
    PutU16(out, static_cast<std::uint16_t>(bytesPerSample * 8));
    PutTag(out, "data");
    PutU32(out, dataSize);
    for (float sample : samples) {
        if (pcm) {
            // The decoder's scale (1/32768), so a round trip is off by half a step at most.
            long scaled = std::lround(std::clamp(sample, -1.0f, 1.0f) * 32768.0f);
            // Full scale +1 becomes 32768, one more than 16 bits can hold, so it is stored as
            // 32767; -1 fits as -32768.
            auto value = static_cast<std::int16_t>(std::clamp(scaled, -32768L, 32767L));
            PutU16(out, static_cast<std::uint16_t>(value));
        } else {
            // Float samples keep their exact bits, so values outside [-1, 1] are stored unclamped.
            PutU32(out, std::bit_cast<std::uint32_t>(sample));
        }
    }
    return out;
}

std::optional<WavData> DecodeWav(std::span<const std::uint8_t> bytes, std::string& error) {
    // The size test has to come first, because the tag checks read up to byte 12.
    if (bytes.size() < RIFF_HEADER_SIZE || !TagIs(bytes, 0, "RIFF") || !TagIs(bytes, 8, "WAVE")) {
        error = "not a RIFF WAVE file";
        return std::nullopt;
    }
    FormatChunk fmt;
    bool haveFormat = false;
    std::size_t at = RIFF_HEADER_SIZE;
    // A chunk header must fit whole, which also keeps `body` within the buffer, so the subtraction
    // below cannot wrap. Fewer than 8 leftover bytes end the walk.
    while (at + CHUNK_HEADER_SIZE <= bytes.size()) {
        std::size_t size = GetU32(bytes, at + 4);
        std::size_t body = at + CHUNK_HEADER_SIZE;
        // A truncated last chunk keeps what is there, as players do.
        std::size_t available = std::min(size, bytes.size() - body);
        auto chunk = bytes.subspan(body, available);
        if (TagIs(bytes, at, "fmt ")) {
            if (!ReadFormat(chunk, fmt, error)) return std::nullopt;
            haveFormat = true;
        } else if (TagIs(bytes, at, "data")) {
            if (!haveFormat) {
                error = "data chunk before the format chunk";
                return std::nullopt;
            }
            // Returns at the first data chunk; whatever follows it is not looked at.
            return WavData{fmt.sampleRate, fmt.channels, ReadSamples(chunk, fmt)};
        }
        // Chunks are padded to an even size.
        at = body + available + (size & 1U);
    }
    error = haveFormat ? "no data chunk" : "no format chunk";
    return std::nullopt;
}

}  // namespace engine
