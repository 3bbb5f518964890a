// Small DSP kit for the sounds made in code: every generator adds into a mono buffer of
// 48 kHz float samples, so voices are layered by calling several in turn.
#pragma once

#include <cstdint>
#include <vector>

class Synth {
public:
    static constexpr float RATE = 48000.0f;

    enum class Wave { Sine, Triangle, Square, Saw };

    using Buffer = std::vector<float>;

    static Buffer Silence(float seconds);
    static std::size_t At(float seconds) { return static_cast<std::size_t>(seconds * RATE); }

    // One oscillator voice from `start` for `length` s, gliding from f0 to f1 Hz, shaped by an
    // attack ramp and an exponential decay (`decay` = seconds to fall by 1/e; 0 = hold).
    static void Tone(Buffer& out, float start, float length, float f0, float f1, Wave wave, float amp,
                     float attack, float decay);
    // Linear attack / decay / sustain / release over `length` s.
    static void AdsrTone(Buffer& out, float start, float length, float freq, Wave wave, float amp,
                         float attack, float decayTime, float sustain, float release);
    // White noise with an attack ramp and exponential decay.
    static void Noise(Buffer& out, float start, float length, float amp, float attack, float decay,
                      std::uint32_t seed);
    // Two-operator FM bell: inharmonic partials whose brightness fades with the note.
    static void Bell(Buffer& out, float start, float freq, float length, float amp);
    // Struck string: a few slightly detuned partials, higher ones dying first, soft attack.
    static void Piano(Buffer& out, float start, float freq, float length, float amp);

    static void LowPass(Buffer& buffer, float cutoffHz);
    // A low-pass whose cutoff glides from c0 to c1 Hz over the buffer (whoosh sweeps).
    static void SweptLowPass(Buffer& buffer, float c0, float c1);
    static void HighPass(Buffer& buffer, float cutoffHz);
    // Feedback echo: a cheap sense of room.
    static void Echo(Buffer& buffer, float delaySeconds, float feedback, float mix);

    static void Normalize(Buffer& buffer, float peakDb);
    // Fades the first and last `seconds` so a clip never starts or stops on a jump.
    static void FadeEdges(Buffer& buffer, int channels, float seconds);
    static float NoteHz(int midi);
};
