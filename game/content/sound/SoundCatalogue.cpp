/*
 * Synthesizes the game's sound effects and two music loops in code and hands them out by name. An
 * effect name leads through the Effects table to a function that fills a mono buffer with tones,
 * noise and bells; Finished then levels it and fades its edges. The music takes another path:
 * GreatWonder and AveMaria place panned voices in a LoopRenderer, which folds the ringing tail
 * back onto the start and returns interleaved stereo. Make wraps either kind in an AudioClip that
 * holds the recipe, while EffectSamples runs an effect's recipe straight away.
 */
#include "game/content/sound/SoundCatalogue.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <map>

#include "engine/audio/AudioClip.h"
#include "game/content/sound/Synth.h"

namespace {

using Buffer = Synth::Buffer;
using Wave = Synth::Wave;

// As decibels below full scale, -1 is a peak of about 0.89 and -3 about 0.71, so the music leaves
// more headroom than the effects.
constexpr float EFFECT_PEAK_DB = -1.0f;
constexpr float MUSIC_PEAK_DB = -3.0f;
constexpr float EDGE_FADE = 0.005f;
// The two music names are lookup keys compared exactly in IsMusic and Make. They are not in the
// Effects table, so Names adds them separately.
const std::string GREAT_WONDER = "MA_DPmusic_GreatWonder_PianoOnly";
const std::string AVE_MARIA = "Ave Maria Main";

// Notes are MIDI numbers throughout: 60 is middle C, one step is a semitone and 12 steps are an
// octave.
float Hz(int midi) { return Synth::NoteHz(midi); }

Buffer Pop() {
    Buffer b = Synth::Silence(0.12f);
    Synth::Tone(b, 0.0f, 0.12f, 900.0f, 380.0f, Wave::Sine, 1.0f, 0.002f, 0.025f);
    return b;
}

Buffer Appear() {
    Buffer b = Synth::Silence(0.9f);
    const int notes[] = {84, 88, 91};
    // Three bells climb a major triad 0.05 seconds apart. The last starts at 0.1 and rings for
    // 0.8, which fills the 0.9 second buffer exactly; a longer ring needs a longer buffer.
    for (int i = 0; i < 3; ++i) Synth::Bell(b, 0.05f * static_cast<float>(i), Hz(notes[i]), 0.8f, 0.5f);
    return b;
}

Buffer Whoosh() {
    Buffer b = Synth::Silence(0.6f);
    Buffer noise = Synth::Silence(0.6f);
    Synth::Noise(noise, 0.0f, 0.6f, 1.0f, 0.25f, 0.15f, 99u);
    // The rising cutoff lets more high noise through as time passes, which gives the sense of
    // movement. The high-pass afterwards takes out the rumble below it.
    Synth::SweptLowPass(noise, 300.0f, 3500.0f);
    Synth::HighPass(noise, 150.0f);
    for (std::size_t i = 0; i < b.size(); ++i) b[i] = noise[i];
    return b;
}

Buffer Clock() {
    Buffer b = Synth::Silence(0.09f);
    Synth::Noise(b, 0.0f, 0.04f, 0.5f, 0.0005f, 0.006f, 7u);
    // Filtering before the tone is added leaves the 2400 Hz ping untouched and thins out just the
    // noise tick.
    Synth::HighPass(b, 2000.0f);
    Synth::Tone(b, 0.0f, 0.08f, 2400.0f, 2400.0f, Wave::Sine, 0.6f, 0.001f, 0.012f);
    return b;
}

Buffer ClockEnd() {
    Buffer b = Synth::Silence(1.3f);
    for (int i = 0; i < 4; ++i) {
        // Each beep gets 0.22 of every 0.3 seconds, so the four remain separate. The two voices
        // are a fourth apart (1760 / 1320 = 4 / 3).
        const float t = 0.3f * static_cast<float>(i);
        Synth::AdsrTone(b, t, 0.22f, 1320.0f, Wave::Square, 0.25f, 0.005f, 0.05f, 0.6f, 0.05f);
        Synth::AdsrTone(b, t, 0.22f, 1760.0f, Wave::Triangle, 0.3f, 0.005f, 0.05f, 0.6f, 0.05f);
    }
    Synth::LowPass(b, 5000.0f);
    return b;
}

Buffer ActivateBonus() {
    Buffer b = Synth::Silence(0.9f);
    Synth::Tone(b, 0.0f, 0.5f, 400.0f, 1600.0f, Wave::Triangle, 0.6f, 0.01f, 0.0f);
    // The bell enters at 0.35, while the two-octave rise is still sounding until 0.5, so the sweep
    // appears to lead into it.
    Synth::Bell(b, 0.35f, Hz(93), 0.55f, 0.5f);
    Synth::Echo(b, 0.09f, 0.35f, 0.5f);
    return b;
}

Buffer AreaBlaster() {
    Buffer b = Synth::Silence(1.1f);
    Synth::Tone(b, 0.0f, 1.0f, 120.0f, 520.0f, Wave::Saw, 0.5f, 0.05f, 0.6f);
    // The second saw runs slightly sharp of the first, and the two beat against each other: about
    // 2 Hz apart at the start and 10 Hz at the end, so the throb quickens as the pitch climbs.
    Synth::Tone(b, 0.0f, 1.0f, 122.0f, 530.0f, Wave::Saw, 0.5f, 0.05f, 0.6f);
    Synth::Noise(b, 0.0f, 1.0f, 0.2f, 0.3f, 0.4f, 11u);
    Synth::LowPass(b, 1800.0f);
    return b;
}

Buffer Blaster() {
    Buffer b = Synth::Silence(0.7f);
    Synth::Tone(b, 0.0f, 0.6f, 1400.0f, 180.0f, Wave::Square, 0.4f, 0.002f, 0.15f);
    Synth::Noise(b, 0.0f, 0.4f, 0.4f, 0.002f, 0.08f, 23u);
    Synth::LowPass(b, 3000.0f);
    return b;
}

Buffer CreateBonus() {
    Buffer b = Synth::Silence(0.8f);
    const int notes[] = {79, 83, 86, 91};
    for (int i = 0; i < 4; ++i) Synth::Bell(b, 0.06f * static_cast<float>(i), Hz(notes[i]), 0.6f, 0.4f);
    Synth::Tone(b, 0.0f, 0.35f, 500.0f, 1500.0f, Wave::Sine, 0.2f, 0.02f, 0.2f);
    return b;
}

// Strings-and-brass chord: several detuned saw voices per note with a slow swell.
void Chord(Buffer& b, float start, float length, std::initializer_list<int> notes, float amp) {
    // Each note costs two voices of `amp`, so a triad at 0.12 can add up to 0.72 and a four-note
    // chord to 0.96. Swell and release are shares of the length, so short and long chords keep the
    // same shape.
    for (int n : notes) {
        for (float detune : {0.997f, 1.003f}) {
            Synth::AdsrTone(b, start, length, Hz(n) * detune, Wave::Saw, amp, length * 0.35f, 0.1f, 0.9f,
                            length * 0.4f);
        }
    }
}

Buffer WinOrchestral() {
    Buffer b = Synth::Silence(2.5f);
    // C major, F major, then C major over a G, with a low C under the last. Each chord starts 0.1
    // seconds before the previous one's length is up, so they run together without a gap.
    Chord(b, 0.0f, 0.5f, {60, 64, 67}, 0.12f);
    Chord(b, 0.4f, 0.5f, {65, 69, 72}, 0.12f);
    Chord(b, 0.8f, 1.6f, {67, 72, 76, 79}, 0.12f);
    Synth::Tone(b, 0.8f, 1.5f, Hz(36), Hz(36), Wave::Sine, 0.4f, 0.03f, 0.8f);
    Synth::LowPass(b, 3500.0f);
    Synth::Echo(b, 0.12f, 0.3f, 0.4f);
    return b;
}

Buffer LoseOrchestral() {
    Buffer b = Synth::Silence(2.5f);
    // Three minor chords step down, E, D and A, while the bass sags by two semitones under the
    // last. The lower cutoff makes it duller than the winning chords.
    Chord(b, 0.0f, 0.7f, {64, 67, 71}, 0.12f);
    Chord(b, 0.6f, 0.7f, {62, 65, 69}, 0.12f);
    Chord(b, 1.2f, 1.3f, {57, 60, 64}, 0.12f);
    Synth::Tone(b, 1.2f, 1.3f, Hz(33), Hz(31), Wave::Sine, 0.4f, 0.05f, 0.7f);
    Synth::LowPass(b, 2200.0f);
    Synth::Echo(b, 0.15f, 0.3f, 0.4f);
    return b;
}

Buffer CoinFountain() {
    Buffer b = Synth::Silence(1.4f);
    const int notes[] = {88, 91, 93, 96, 91, 95, 98, 100};
    for (int i = 0; i < 8; ++i) Synth::Bell(b, 0.1f * static_cast<float>(i), Hz(notes[i]), 0.45f, 0.35f);
    return b;
}

Buffer PickCoin() {
    Buffer b = Synth::Silence(0.45f);
    Synth::Bell(b, 0.0f, Hz(88), 0.2f, 0.5f);
    // The second bell is seven semitones higher, a fifth, and ends at 0.44 seconds, just inside
    // the buffer.
    Synth::Bell(b, 0.06f, Hz(95), 0.38f, 0.5f);
    return b;
}

Buffer Button2() {
    Buffer b = Synth::Silence(0.08f);
    Synth::Tone(b, 0.0f, 0.08f, 1500.0f, 900.0f, Wave::Sine, 0.8f, 0.001f, 0.015f);
    Synth::Noise(b, 0.0f, 0.01f, 0.15f, 0.0005f, 0.002f, 3u);
    return b;
}

Buffer ButtonClick() {
    Buffer b = Synth::Silence(0.06f);
    Synth::Tone(b, 0.0f, 0.06f, 2200.0f, 1600.0f, Wave::Triangle, 0.7f, 0.001f, 0.01f);
    return b;
}

// A small object landing on the heap: a dry knock of body and click, pitched per clip so a run
// of them rattles rather than repeats.
Buffer Knock(float pitch, std::uint32_t seed) {
    Buffer b = Synth::Silence(0.09f);
    Synth::Tone(b, 0.0f, 0.09f, 420.0f * pitch, 260.0f * pitch, Wave::Sine, 0.8f, 0.001f, 0.018f);
    // The click has its own buffer because its 900 Hz high-pass would otherwise strip the body,
    // which lies well below that. Pitch moves the body and the click's upper cutoff but not the
    // length: at 0.85 the body falls from 357 to 221 Hz.
    Buffer click = Synth::Silence(0.09f);
    Synth::Noise(click, 0.0f, 0.03f, 0.6f, 0.0005f, 0.005f, seed);
    Synth::LowPass(click, 5200.0f * pitch);
    Synth::HighPass(click, 900.0f);
    for (std::size_t i = 0; i < b.size(); ++i) b[i] += click[i];
    return b;
}

Buffer Decline() {
    Buffer b = Synth::Silence(0.25f);
    Synth::Tone(b, 0.0f, 0.25f, 220.0f, 150.0f, Wave::Triangle, 0.8f, 0.003f, 0.06f);
    Synth::LowPass(b, 900.0f);
    return b;
}

Buffer Counter() {
    Buffer b = Synth::Silence(0.35f);
    Synth::Bell(b, 0.0f, Hz(91), 0.35f, 0.6f);
    Synth::Tone(b, 0.0f, 0.1f, 1200.0f, 2400.0f, Wave::Sine, 0.2f, 0.002f, 0.04f);
    return b;
}

Buffer Decide() {
    Buffer b = Synth::Silence(1.0f);
    Synth::Piano(b, 0.0f, Hz(67), 0.9f, 0.4f);
    Synth::Piano(b, 0.12f, Hz(72), 0.9f, 0.4f);
    Synth::Bell(b, 0.12f, Hz(84), 0.85f, 0.3f);
    return b;
}

Buffer Achievement() {
    Buffer b = Synth::Silence(1.6f);
    const int notes[] = {72, 76, 79, 84};
    for (int i = 0; i < 4; ++i) {
        const float t = 0.1f * static_cast<float>(i);
        // Subtracting the start time makes the staggered notes end together, the piano at 1.5
        // seconds and the bells at 1.2, so the chord builds up and then stops as one.
        Synth::Piano(b, t, Hz(notes[i]), 1.5f - t, 0.3f);
        Synth::Bell(b, t, Hz(notes[i] + 12), 1.2f - t, 0.15f);
    }
    Synth::Echo(b, 0.11f, 0.3f, 0.4f);
    return b;
}

Buffer Correct() {
    Buffer b = Synth::Silence(0.6f);
    Synth::Bell(b, 0.0f, Hz(81), 0.3f, 0.5f);
    Synth::Bell(b, 0.1f, Hz(88), 0.5f, 0.5f);
    return b;
}

Buffer GameOver() {
    Buffer b = Synth::Silence(1.6f);
    const int notes[] = {67, 66, 65, 64};
    for (int i = 0; i < 4; ++i) {
        const float t = 0.3f * static_cast<float>(i);
        // The line falls by semitones and holds its last note. That note starts at 0.9 and lasts
        // 0.7, which uses up the 1.6 second buffer.
        const float len = i == 3 ? 0.7f : 0.3f;
        Synth::AdsrTone(b, t, len, Hz(notes[i] - 12), Wave::Square, 0.2f, 0.01f, 0.05f, 0.7f, 0.08f);
        Synth::AdsrTone(b, t, len, Hz(notes[i]), Wave::Triangle, 0.3f, 0.01f, 0.05f, 0.7f, 0.08f);
    }
    Synth::LowPass(b, 2000.0f);
    return b;
}

Buffer UpdateCut() {
    Buffer b = Synth::Silence(0.7f);
    Synth::Tone(b, 0.0f, 0.3f, 300.0f, 1200.0f, Wave::Triangle, 0.4f, 0.01f, 0.0f);
    Synth::Bell(b, 0.25f, Hz(84), 0.45f, 0.5f);
    return b;
}

Buffer Stinger(std::initializer_list<int> notes, float gap) {
    // The length grows with the number of notes so that the last one can ring out. Three notes
    // 0.09 apart give 1.17 seconds; the last starts at 0.18 and its 0.9 second piano note ends at
    // 1.08.
    Buffer b = Synth::Silence(gap * static_cast<float>(notes.size()) + 0.9f);
    float t = 0.0f;
    for (int n : notes) {
        Synth::Piano(b, t, Hz(n), 0.9f, 0.3f);
        Synth::Bell(b, t, Hz(n + 12), 0.7f, 0.12f);
        t += gap;
    }
    return b;
}

Buffer Finished(Buffer samples) {
    // Levelling comes last for every effect, so amplitudes inside a maker set the balance between
    // its voices and not how loud the clip ends up.
    Synth::Normalize(samples, EFFECT_PEAK_DB);
    Synth::FadeEdges(samples, 1, EDGE_FADE);
    return samples;
}

// Made when first needed (SoundContent has a worker make them ahead): all together they would
// cost start-up a frame's worth of synthesis.
std::shared_ptr<engine::AudioClip> EffectClip(const std::string& name, std::function<Buffer()> make) {
    return engine::AudioClip::OnFirstUse(name, 1, [make = std::move(make)] { return Finished(make()); });
}

// A stereo loop of `loopSeconds` whose voices may ring past the end: the overflow is folded back
// onto the start, so the last sample leads into the first as if the track had played before.
class LoopRenderer {
public:
    explicit LoopRenderer(float loopSeconds)
        : loopFrames_(Synth::At(loopSeconds)), left_(loopFrames_ * 2, 0.0f), right_(loopFrames_ * 2, 0.0f) {}

    // Renders one voice with `make` into a scratch buffer and pans it in (pan -1 left .. 1 right).
    void Add(float start, float length, float pan, const std::function<void(Buffer&, float)>& make) {
        scratch_.assign(Synth::At(length), 0.0f);
        make(scratch_, length);
        const std::size_t begin = Synth::At(start);
        // Squared, the two gains add up to 1, so a voice keeps its power wherever it is placed. A
        // pan of -0.3 gives about 0.81 left and 0.59 right. Values outside -1 to 1 would take the
        // root of a negative number.
        const float gl = std::sqrt(0.5f * (1.0f - pan));
        const float gr = std::sqrt(0.5f * (1.0f + pan));
        // Samples beyond the second half are dropped, so a voice may overrun the loop by at most
        // one loop length.
        for (std::size_t i = 0; i < scratch_.size() && begin + i < left_.size(); ++i) {
            left_[begin + i] += scratch_[i] * gl;
            right_[begin + i] += scratch_[i] * gr;
        }
    }

    void Room(float delay, float feedback, float mix) {
        // The right side's echo comes 13 percent later (0.21 against about 0.237 seconds), so the
        // sides differ and the sound widens. Room has to run before Finish, so that echoes past
        // the loop's end are folded in too.
        Synth::Echo(left_, delay, feedback, mix);
        Synth::Echo(right_, delay * 1.13f, feedback, mix);
    }

    void LowPass(float cutoff) {
        Synth::LowPass(left_, cutoff);
        Synth::LowPass(right_, cutoff);
    }

    Buffer Finish() {
        Buffer out(loopFrames_ * 2, 0.0f);
        for (std::size_t i = 0; i < loopFrames_; ++i) {
            // In AveMaria the last pad starts at 60 seconds and lasts 5.2, so its final 1.2
            // seconds land on the start of the 64 second loop. Levelling waits until after this
            // sum, which can raise the peak. The edges are not faded, as that would leave a dip at
            // the seam.
            out[2 * i] = left_[i] + left_[i + loopFrames_];
            out[2 * i + 1] = right_[i] + right_[i + loopFrames_];
        }
        Synth::Normalize(out, MUSIC_PEAK_DB);
        return out;
    }

private:
    // Must stay declared before the buffers: members are initialized in this order, and the
    // buffers' sizes are computed from it.
    std::size_t loopFrames_;
    Buffer left_;
    Buffer right_;
    Buffer scratch_;
};

struct ChordStep {
    int root;
    int third;
    int fifth;
};

// A gentle solo piano: broken chords in the left hand, a slow melody above.
Buffer GreatWonder() {
    constexpr float BEAT = 0.68f;
    constexpr int BARS = 24;
    const ChordStep progression[] = {{48, 52, 55}, {45, 48, 52}, {41, 45, 48}, {43, 47, 50},
                                     {48, 52, 55}, {40, 43, 47}, {41, 45, 48}, {43, 47, 50}};
    const int melody[] = {76, 74, 72, 74, 72, 71, 69, 71, 69, 72, 77, 76, 74, 76, 79, 74,
                          76, 79, 81, 79, 71, 74, 76, 74, 77, 76, 74, 72, 74, 72, 71, 67};
    // 24 bars of 2.72 seconds make about 65 seconds. The eight chords pass three times, but the
    // melody repeats after 16 bars, so the last eight bars pair its opening with the chords again.
    LoopRenderer loop(BEAT * 4.0f * BARS);
    for (int bar = 0; bar < BARS; ++bar) {
        const ChordStep& c = progression[bar % 8];
        const float barStart = BEAT * 4.0f * static_cast<float>(bar);
        // The third is raised an octave to keep the low notes open. For 48, 52, 55 the figure is
        // 48, 55, 64, 55, 60, 55, 64, 55, with the first note played louder as the downbeat.
        const int arpeggio[] = {c.root, c.fifth, c.third + 12, c.fifth, c.root + 12, c.fifth, c.third + 12, c.fifth};
        for (int i = 0; i < 8; ++i) {
            const float t = barStart + BEAT * 0.5f * static_cast<float>(i);
            const float amp = i == 0 ? 0.32f : 0.2f;
            const float freq = Hz(arpeggio[i]);
            loop.Add(t, 2.2f, -0.3f, [freq, amp](Buffer& b, float len) { Synth::Piano(b, 0.0f, freq, len, amp); });
        }
        // A melody note on beats 1 and 3, resting every fourth bar so the line breathes.
        if (bar % 4 == 3) continue;
        for (int half = 0; half < 2; ++half) {
            // The index follows the bar number even through the resting bars, so their melody
            // entries are place holders: bar 3 would use entries 6 and 7. Removing them would
            // shift the rest of the tune against the chords.
            const int note = melody[(bar * 2 + half) % 32];
            const float t = barStart + BEAT * 2.0f * static_cast<float>(half);
            const float freq = Hz(note);
            loop.Add(t, 2.4f, 0.25f, [freq](Buffer& b, float len) { Synth::Piano(b, 0.0f, freq, len, 0.3f); });
        }
    }
    loop.Room(0.21f, 0.3f, 0.35f);
    return loop.Finish();
}

// A calm arrangement: soft string pads under a plucked harp figure and a slow bell-like line.
Buffer AveMaria() {
    constexpr float CHORD_SECONDS = 4.0f;
    constexpr int CHORDS = 16;
    const ChordStep progression[] = {{46, 50, 53}, {51, 55, 58}, {41, 45, 48}, {46, 50, 53},
                                     {43, 46, 50}, {39, 43, 46}, {41, 45, 48}, {46, 50, 53}};
    const int melody[] = {70, 72, 74, 72, 70, 69, 70, 67, 65, 67, 69, 70, 74, 72, 70, 69};
    LoopRenderer loop(CHORD_SECONDS * CHORDS);
    for (int step = 0; step < CHORDS; ++step) {
        const ChordStep& c = progression[step % 8];
        const float t = CHORD_SECONDS * static_cast<float>(step);
        const int padNotes[] = {c.root, c.third + 12, c.fifth + 12};
        float pan = -0.5f;
        for (int n : padNotes) {
            const float freq = Hz(n);
            // Each pad note outlasts its chord by 1.2 seconds, the same time the next one takes to
            // swell, so the chords cross over smoothly. The three notes are spread left, centre
            // and right.
            loop.Add(t, CHORD_SECONDS + 1.2f, pan, [freq](Buffer& b, float len) {
                Synth::AdsrTone(b, 0.0f, len, freq * 0.998f, Wave::Saw, 0.07f, 1.2f, 0.5f, 0.85f, 1.6f);
                Synth::AdsrTone(b, 0.0f, len, freq * 1.002f, Wave::Saw, 0.07f, 1.2f, 0.5f, 0.85f, 1.6f);
            });
            pan += 0.5f;
        }
        const int harp[] = {c.root + 12, c.third + 12, c.fifth + 12, c.root + 24};
        for (int i = 0; i < 8; ++i) {
            const float freq = Hz(harp[i % 4]);
            loop.Add(t + 0.5f * static_cast<float>(i), 2.0f, 0.4f,
                     [freq](Buffer& b, float len) { Synth::Piano(b, 0.0f, freq, len, 0.12f); });
        }
        // Read without wrapping, unlike the chords, so the melody needs at least CHORDS entries.
        const float freq = Hz(melody[step]);
        loop.Add(t, CHORD_SECONDS, 0.1f, [freq](Buffer& b, float len) {
            Synth::AdsrTone(b, 0.0f, len, freq, Wave::Triangle, 0.18f, 0.4f, 0.6f, 0.7f, 1.2f);
        });
    }
    loop.LowPass(2500.0f);
    loop.Room(0.29f, 0.4f, 0.4f);
    return loop.Finish();
}

using Maker = Buffer (*)();

const std::map<std::string, Maker>& Effects() {
    // A map keeps its keys sorted, so Names lists effects in string order and not in the order
    // written here. The makers are plain function pointers, so a lambda in this table cannot
    // capture anything.
    static const std::map<std::string, Maker> effects = {
        {"Button2", Button2},
        {"ui_decline", Decline},
        {"Pop Sound", Pop},
        {"Appear_01", Appear},
        {"Short_Whoosh_9", Whoosh},
        {"Clock", Clock},
        {"activate_bonus", ActivateBonus},
        {"ClockEnd", ClockEnd},
        {"areablaster_bonus", AreaBlaster},
        {"blaster", Blaster},
        {"Counter_one_shot", Counter},
        {"Win Orchestral", WinOrchestral},
        {"Sound -008", [] { return Stinger({72, 76, 79}, 0.09f); }},
        {"Sound -009", [] { return Stinger({79, 84, 88, 91}, 0.07f); }},
        {"GameOver", GameOver},
        {"Lose Orchestral", LoseOrchestral},
        {"Update Cut", UpdateCut},
        {"Coin Fountain", CoinFountain},
        {"Decide", Decide},
        {"Achievement 2", Achievement},
        {"Button Click", ButtonClick},
        {"Pick Coin 3", PickCoin},
        {"Sound -004", [] { return Stinger({67, 71, 74, 79}, 0.11f); }},
        {"Correct", Correct},
        {"create_bonus", CreateBonus},
    };
    return effects;
}

}  // namespace

const std::vector<std::string>& SoundCatalogue::Names() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all;
        for (const auto& [name, maker] : Effects()) all.push_back(name);
        all.push_back(GREAT_WONDER);
        all.push_back(AVE_MARIA);
        return all;
    }();
    return names;
}

bool SoundCatalogue::IsMusic(const std::string& name) { return name == GREAT_WONDER || name == AVE_MARIA; }

std::vector<std::shared_ptr<engine::AudioClip>> SoundCatalogue::FallingObjectClips() {
    const float pitches[] = {0.85f, 1.0f, 1.2f};
    std::vector<std::shared_ptr<engine::AudioClip>> clips;
    for (std::size_t i = 0; i < std::size(pitches); ++i) {
        const float pitch = pitches[i];
        const std::uint32_t seed = 31u + static_cast<std::uint32_t>(i);
        // These clips differ in pitch and noise seed. They are not in the Effects table, so Names
        // leaves them out and Make returns null for "Fall 1".
        clips.push_back(EffectClip("Fall " + std::to_string(i + 1), [pitch, seed] { return Knock(pitch, seed); }));
    }
    return clips;
}

std::shared_ptr<engine::AudioClip> SoundCatalogue::Make(const std::string& name) {
    // The music takes over a second to synthesize and is off by default: made when first played.
    if (name == GREAT_WONDER) return engine::AudioClip::Deferred(name, 2, GreatWonder);
    if (name == AVE_MARIA) return engine::AudioClip::Deferred(name, 2, AveMaria);
    const auto it = Effects().find(name);
    // An unknown name gives a null pointer, which callers have to check for.
    if (it == Effects().end()) return nullptr;
    return EffectClip(name, it->second);
}

// Synthesizes on every call and returns the same finished samples the clip's recipe makes. Unknown
// names and the two music names both give an empty vector.
std::vector<float> SoundCatalogue::EffectSamples(const std::string& name) {
    const auto it = Effects().find(name);
    return it == Effects().end() ? std::vector<float>{} : Finished(it->second());
}
