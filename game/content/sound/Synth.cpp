/*
 * Generates and filters raw float samples for layering sounds. Generators turn seconds into sample
 * positions with At, clip to the end of the buffer and add to what is there, so a caller first
 * sizes a buffer with Silence and then stacks voices. Filters, echo, levelling and fades rewrite
 * the whole buffer in place, so they also affect each voice added before them and none added
 * later. No state is kept between calls, and noise depends only on its seed, so the same calls
 * give the same samples.
 */
#include "game/content/sound/Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr float TWO_PI = 2.0f * std::numbers::pi_v<float>;
// About -80 dB; a decaying voice is abandoned below this to save work.
constexpr float SILENT = 1e-4f;

// `phase` counts cycles and must be within 0 .. 1. Triangle starts at +1 and Saw at -1, so the
// callers' attack ramps are what keep the start from clicking.
float Shape(Synth::Wave wave, float phase) {
    switch (wave) {
        case Synth::Wave::Sine: return std::sin(TWO_PI * phase);
        case Synth::Wave::Triangle: return 4.0f * std::abs(phase - 0.5f) - 1.0f;
        case Synth::Wave::Square: return phase < 0.5f ? 1.0f : -1.0f;
        case Synth::Wave::Saw: return 2.0f * phase - 1.0f;
    }
    return 0.0f;
}

// Attack ramp times a short release at the voice's end, so a voice cut off by its length never clicks.
float EdgeGain(float n, float count, float attackSamples) {
    constexpr float RELEASE_SAMPLES = 0.005f * Synth::RATE;
    const float ramp = n < attackSamples ? n / attackSamples : 1.0f;
    // The release covers the last 240 samples. Taking the smaller value lets a very short voice go
    // straight from attack to release without reaching full level.
    return std::min(ramp, std::max(0.0f, (count - n) / RELEASE_SAMPLES));
}

// Per-sample multiplier: a decay of 0.025 s spans 1200 samples and gives about 0.99917, which
// multiplied 1200 times is 1/e.
float DecayFactor(float decay) { return decay > 0.0f ? std::exp(-1.0f / (decay * Synth::RATE)) : 1.0f; }

// Adds a sine partial using a rotating phasor, far cheaper than sin() per sample.
void AddPartial(Synth::Buffer& out, std::size_t begin, std::size_t count, float freq, float amp, float attack,
                float decay) {
    const float step = TWO_PI * freq / Synth::RATE;
    const float cr = std::cos(step);
    const float sr = std::sin(step);
    const float k = DecayFactor(decay);
    const float attackSamples = std::max(1.0f, attack * Synth::RATE);
    float c = 1.0f;
    float s = 0.0f;
    float env = amp;
    const std::size_t end = std::min(out.size(), begin + count);
    for (std::size_t i = begin; i < end; ++i) {
        const float n = static_cast<float>(i - begin);
        out[i] += s * env * EdgeGain(n, static_cast<float>(count), attackSamples);
        // Rotates (c, s) by one sample's angle. Both new values need the old pair, hence the
        // temporary.
        const float nc = c * cr - s * sr;
        s = s * cr + c * sr;
        c = nc;
        env *= k;
        if (env < SILENT) break;
        if (((i - begin) & 1023u) == 0) {  // keep the phasor on the unit circle
            const float len = std::sqrt(c * c + s * s);
            c /= len;
            s /= len;
        }
    }
}

}  // namespace

Synth::Buffer Synth::Silence(float seconds) { return Buffer(At(seconds), 0.0f); }

float Synth::NoteHz(int midi) { return 440.0f * std::pow(2.0f, static_cast<float>(midi - 69) / 12.0f); }

void Synth::Tone(Buffer& out, float start, float length, float f0, float f1, Wave wave, float amp, float attack,
                 float decay) {
    const std::size_t begin = At(start);
    const std::size_t count = At(length);
    const float k = DecayFactor(decay);
    const float attackSamples = std::max(1.0f, attack * RATE);
    float phase = 0.0f;
    float env = amp;
    const std::size_t end = std::min(out.size(), begin + count);
    for (std::size_t i = begin; i < end; ++i) {
        const float n = static_cast<float>(i - begin);
        const float t = n / static_cast<float>(count);
        // The glide is geometric, so it covers equal musical intervals in equal times: 400 to 1600
        // Hz passes 800 Hz halfway. Both frequencies must be above zero.
        const float freq = f0 * std::pow(f1 / f0, t);
        out[i] += Shape(wave, phase) * env * EdgeGain(n, static_cast<float>(count), attackSamples);
        // Accumulating the phase keeps the wave continuous while the frequency changes. One
        // subtraction is enough to wrap as long as the frequency stays below RATE.
        phase += freq / RATE;
        if (phase >= 1.0f) phase -= 1.0f;
        env *= k;
    }
}

void Synth::AdsrTone(Buffer& out, float start, float length, float freq, Wave wave, float amp, float attack,
                     float decayTime, float sustain, float release) {
    const std::size_t begin = At(start);
    const std::size_t end = std::min(out.size(), begin + At(length));
    const float releaseStart = std::max(0.0f, length - release);
    float phase = 0.0f;
    for (std::size_t i = begin; i < end; ++i) {
        const float t = static_cast<float>(i - begin) / RATE;
        float env = sustain;
        if (t < attack) env = t / attack;
        else if (t < attack + decayTime) env = 1.0f - (1.0f - sustain) * (t - attack) / decayTime;
        // Release scales whatever level the earlier stages gave. With length 0.22, attack 0.005,
        // decay 0.05, sustain 0.6 and release 0.05, the level is 0.8 at 0.03 s and 0.3 at 0.195 s.
        if (t > releaseStart) env *= std::max(0.0f, (length - t) / release);
        out[i] += Shape(wave, phase) * env * amp;
        phase += freq / RATE;
        if (phase >= 1.0f) phase -= 1.0f;
    }
}

void Synth::Noise(Buffer& out, float start, float length, float amp, float attack, float decay, std::uint32_t seed) {
    const std::size_t begin = At(start);
    const std::size_t end = std::min(out.size(), begin + At(length));
    const float k = DecayFactor(decay);
    const float attackSamples = std::max(1.0f, attack * RATE);
    // Xorshift would stay at zero forever from a zero state, so the lowest bit is forced on. An
    // even seed thus gives the same noise as the odd number after it.
    std::uint32_t state = seed | 1u;
    float env = amp;
    for (std::size_t i = begin; i < end; ++i) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        const float white = static_cast<float>(state) / 2147483648.0f - 1.0f;
        const float n = static_cast<float>(i - begin);
        out[i] += white * env * EdgeGain(n, static_cast<float>(end - begin), attackSamples);
        env *= k;
    }
}

void Synth::Bell(Buffer& out, float start, float freq, float length, float amp) {
    const std::size_t begin = At(start);
    const std::size_t end = std::min(out.size(), begin + At(length));
    // Four decay times fit in the note, so it has dropped to about 2% when it ends. The modulation
    // index falls twice as fast, so the tone turns nearly pure before it fades.
    const float decay = length / 4.0f;
    const float k = DecayFactor(decay);
    const float kIndex = DecayFactor(decay * 0.5f);
    float env = amp;
    float index = 3.0f;
    float pc = 0.0f;
    float pm = 0.0f;
    for (std::size_t i = begin; i < end; ++i) {
        const float n = static_cast<float>(i - begin);
        const float ramp = EdgeGain(n, static_cast<float>(end - begin), 0.002f * RATE);
        out[i] += std::sin(TWO_PI * pc + index * std::sin(TWO_PI * pm)) * env * ramp;
        pc += freq / RATE;
        pm += freq * 3.5f / RATE;
        if (pc >= 1.0f) pc -= 1.0f;
        if (pm >= 1.0f) pm -= 1.0f;
        env *= k;
        index *= kIndex;
        if (env < SILENT) break;
    }
}

void Synth::Piano(Buffer& out, float start, float freq, float length, float amp) {
    struct Partial {
        float ratio;
        float gain;
        float decayScale;
    };
    static constexpr Partial PARTIALS[] = {
        {1.0f, 1.0f, 1.0f}, {1.0015f, 0.35f, 0.9f}, {2.002f, 0.4f, 0.5f}, {3.005f, 0.18f, 0.3f}, {4.01f, 0.08f, 0.2f}};
    const std::size_t begin = At(start);
    const std::size_t count = At(length);
    // Low notes ring longer than high ones, as on a real instrument.
    const float baseDecay = std::clamp(1.6f * 220.0f / freq, 0.35f, 2.5f) * std::min(1.0f, length);
    for (const Partial& p : PARTIALS) {
        // Skipping partials above 12 kHz keeps high notes well below the 24 kHz limit of the
        // sample rate, where they would alias.
        if (freq * p.ratio > 12000.0f) continue;
        AddPartial(out, begin, count, freq * p.ratio, amp * p.gain, 0.004f, baseDecay * p.decayScale);
    }
}

void Synth::LowPass(Buffer& buffer, float cutoffHz) {
    // One-pole smoothing coefficient: a 1000 Hz cutoff gives about 0.123, the share of the
    // remaining gap closed per sample.
    const float a = 1.0f - std::exp(-TWO_PI * cutoffHz / RATE);
    float y = 0.0f;
    for (float& x : buffer) {
        y += a * (x - y);
        x = y;
    }
}

void Synth::SweptLowPass(Buffer& buffer, float c0, float c1) {
    float y = 0.0f;
    const float count = static_cast<float>(std::max<std::size_t>(1, buffer.size()));
    for (std::size_t i = 0; i < buffer.size(); ++i) {
        const float cutoff = c0 * std::pow(c1 / c0, static_cast<float>(i) / count);
        const float a = 1.0f - std::exp(-TWO_PI * cutoff / RATE);
        y += a * (buffer[i] - y);
        buffer[i] = y;
    }
}

void Synth::HighPass(Buffer& buffer, float cutoffHz) {
    const float a = 1.0f - std::exp(-TWO_PI * cutoffHz / RATE);
    float low = 0.0f;
    for (float& x : buffer) {
        low += a * (x - low);
        // What the low-pass follows is removed, leaving the content above the cutoff.
        x -= low;
    }
}

void Synth::Echo(Buffer& buffer, float delaySeconds, float feedback, float mix) {
    const std::size_t delay = At(delaySeconds);
    if (delay == 0 || delay >= buffer.size()) return;
    Buffer wet(buffer.size(), 0.0f);
    // Reading `wet` as well as the input creates the repeats: with feedback 0.3 they come at 0.3,
    // 0.09 and so on, before `mix`. Feedback must stay below 1 or they grow.
    for (std::size_t i = delay; i < buffer.size(); ++i) wet[i] = (buffer[i - delay] + wet[i - delay]) * feedback;
    for (std::size_t i = 0; i < buffer.size(); ++i) buffer[i] += wet[i] * mix;
}

void Synth::Normalize(Buffer& buffer, float peakDb) {
    float peak = 0.0f;
    for (float x : buffer) peak = std::max(peak, std::abs(x));
    // A silent buffer has no peak to scale by, so it is left alone instead of dividing by zero.
    if (peak <= 0.0f) return;
    const float gain = std::pow(10.0f, peakDb / 20.0f) / peak;
    for (float& x : buffer) x *= gain;
}

void Synth::FadeEdges(Buffer& buffer, int channels, float seconds) {
    const std::size_t frames = buffer.size() / static_cast<std::size_t>(channels);
    // Limited to half the clip so the two ramps cannot overlap. If this comes to 0 the loop is
    // skipped, and with it the division by `fade`.
    const std::size_t fade = std::min(At(seconds), frames / 2);
    for (std::size_t f = 0; f < fade; ++f) {
        const float r = static_cast<float>(f) / static_cast<float>(fade);
        const float g = r * r;
        for (int c = 0; c < channels; ++c) {
            const auto ch = static_cast<std::size_t>(c);
            buffer[f * static_cast<std::size_t>(channels) + ch] *= g;
            buffer[(frames - 1 - f) * static_cast<std::size_t>(channels) + ch] *= g;
        }
    }
}
