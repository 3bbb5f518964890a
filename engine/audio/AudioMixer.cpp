/*
 * Plays clips through a fixed array of voices guarded by one mutex. Play claims a slot and returns
 * an index with a generation, and later calls use that pair to reject handles to a reused slot.
 * Voices move on either through MixInto, which also produces sound, or through Advance when no
 * output is attached. Both just mark a voice as finished; CollectFinished, run from AdvanceFrame,
 * or a later Play or Stop takes its clip away.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>
#include <type_traits>
#include <utility>

#include "engine/audio/AudioClip.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

std::shared_ptr<AudioMixer>& RegisteredMixer() {
    static std::shared_ptr<AudioMixer> registered;
    return registered;
}

std::shared_ptr<AudioMixer>& HeadlessMixer() {
    static std::shared_ptr<AudioMixer> headless = std::make_shared<AudioMixer>();
    return headless;
}

// What the inner loop needs of a voice. `step` is clip frames per output frame, which is the
// pitch; `gain` is voice volume times master volume.
struct MixSpan {
    const float* data = nullptr;
    std::int64_t length = 0;
    bool loop = false;
    double step = 1.0;
    float gain = 1.0f;
};

// Mixes frames [begin, end) of `out` from a clip with CHANNELS channels, starting at clip
// frame `position`; returns the position after the last mixed frame. Stops early (leaving the
// position at or past the end) when a clip that does not loop runs out.
template <int CHANNELS>
double MixFrames(const MixSpan& clip, double position, float* out, int begin, int end) {
    const auto length = static_cast<double>(clip.length);
    for (int i = begin; i < end; ++i) {
        if (position >= length) {
            if (!clip.loop) return position;
            // Needs a length above zero, which MixVoice ensures. In a clip of 100 frames, position
            // 100.5 becomes 0.5, so the fraction survives the wrap.
            position = std::fmod(position, length);
        }
        auto first = static_cast<std::int64_t>(position);
        auto fraction = static_cast<float>(position - static_cast<double>(first));
        std::int64_t second = first + 1;
        // Past the last frame a loop continues at its start and a one-shot fades to silence.
        bool inside = second < clip.length;
        // Keeps the second pointer inside the data even for a one-shot, which then blends towards
        // 0 instead of using it. At position 99.25 of 100 frames, a one-shot yields 0.75 of the
        // last sample.
        if (!inside) second = 0;
        const float* a = clip.data + first * CHANNELS;
        const float* b = clip.data + second * CHANNELS;
        float* o = out + static_cast<std::ptrdiff_t>(i) * AudioMixer::CHANNELS;
        if constexpr (CHANNELS == 1) {
            float next = inside || clip.loop ? b[0] : 0.0f;
            float value = (a[0] + (next - a[0]) * fraction) * clip.gain;
            // Added, not assigned, because the voices share the buffer; a mono sample goes to both
            // sides.
            o[0] += value;
            o[1] += value;
        } else {
            float nextLeft = inside || clip.loop ? b[0] : 0.0f;
            float nextRight = inside || clip.loop ? b[1] : 0.0f;
            o[0] += (a[0] + (nextLeft - a[0]) * fraction) * clip.gain;
            o[1] += (a[1] + (nextRight - a[1]) * fraction) * clip.gain;
        }
        position += clip.step;
    }
    return position;
}

}  // namespace

AudioMixer& AudioMixer::Current() { return *CurrentShared(); }

std::shared_ptr<AudioMixer> AudioMixer::CurrentShared() {
    if (RegisteredMixer()) return RegisteredMixer();
    return HeadlessMixer();
}

void AudioMixer::Register(std::shared_ptr<AudioMixer> mixer) { RegisteredMixer() = std::move(mixer); }

void AudioMixer::Unregister(const AudioMixer& mixer) {
    // The address check keeps a mixer that was already replaced from removing its successor.
    if (RegisteredMixer().get() == &mixer) RegisteredMixer().reset();
}

AudioVoiceHandle AudioMixer::Play(std::shared_ptr<const AudioClip> clip, const AudioVoiceSettings& settings) {
    if (!clip) {
        Log::Warning("Audio mixer: no clip to play");
        return {};
    }
    // Done before locking, so starting a worker does not hold up the audio thread.
    clip->Prepare();
    // Lives outside the locked block, so a finished clip's last reference is freed after the
    // unlock.
    std::shared_ptr<const AudioClip> dropped;
    {
        std::lock_guard lock(mutex_);
        // A finished voice can be reused at once, without waiting for CollectFinished.
        auto slot = std::find_if(voices_.begin(), voices_.end(), [](const Voice& v) { return !v.active || v.finished; });
        if (slot != voices_.end()) {
            Voice& voice = *slot;
            dropped = std::move(voice.clip);
            // Each reuse raises the generation, which makes older handles stale. On wrap-around it
            // skips 0, the value of a slot that was not used yet.
            std::uint32_t generation = voice.generation + 1 == 0 ? 1 : voice.generation + 1;
            voice = Voice{};
            voice.clip = std::move(clip);
            voice.generation = generation;
            voice.active = true;
            voice.loop = settings.loop;
            voice.volume = std::max(settings.volume, 0.0f);
            voice.pitch = std::max(settings.pitch, 0.0f);
            // Seconds become output frames: a delay of 0.5 is 24000 frames. Negative delays count
            // as none.
            voice.delayFrames = std::llround(std::max(settings.delay, 0.0) * SAMPLE_RATE);
            return {static_cast<std::uint32_t>(slot - voices_.begin()), generation};
        }
    }
    // `clip` is moved from only when a slot was found, so its name is still readable here.
    Log::Warning("Audio mixer: all " + std::to_string(MAX_VOICES) + " voices are busy; " + clip->Name() + " is not played");
    return {};
}

// One body serves the const and non-const Find. The caller must hold mutex_. The casts on null
// give both returns the same type, as `auto*` requires.
template <typename Voices>
auto* AudioMixer::FindIn(Voices& voices, AudioVoiceHandle voice) {
    using Slot = std::remove_reference_t<decltype(voices[0])>;
    if (!voice.Valid() || voice.index >= voices.size()) return static_cast<Slot*>(nullptr);
    Slot& slot = voices[voice.index];
    return slot.active && slot.generation == voice.generation ? &slot : nullptr;
}

AudioMixer::Voice* AudioMixer::Find(AudioVoiceHandle voice) { return FindIn(voices_, voice); }

const AudioMixer::Voice* AudioMixer::Find(AudioVoiceHandle voice) const { return FindIn(voices_, voice); }

// Leaves the generation alone so that the next Play can count on from it. Callers move the clip
// out first, to free it outside the lock.
void AudioMixer::Release(Voice& voice) {
    voice.active = false;
    voice.finished = false;
}

void AudioMixer::Stop(AudioVoiceHandle voice) {
    // Declared before the lock, so a clip's last reference is freed after it is released.
    std::shared_ptr<const AudioClip> dropped;
    std::lock_guard lock(mutex_);
    Voice* found = Find(voice);
    if (!found) return;
    dropped = std::move(found->clip);
    Release(*found);
    // With no voice left there is nothing to advance; forgetting the frame lets the next
    // engine (a new test, a new run) start counting afresh.
    bool idle = std::none_of(voices_.begin(), voices_.end(), [](const Voice& v) { return v.active; });
    if (idle) {
        lastFrameClock_ = nullptr;
        lastFrame_ = -1;
    }
}

void AudioMixer::SetVoicePaused(AudioVoiceHandle voice, bool paused) {
    std::lock_guard lock(mutex_);
    if (Voice* found = Find(voice)) found->paused = paused;
}

void AudioMixer::SetVoiceVolume(AudioVoiceHandle voice, float volume) {
    std::lock_guard lock(mutex_);
    if (Voice* found = Find(voice)) found->volume = std::max(volume, 0.0f);
}

void AudioMixer::SetVoicePitch(AudioVoiceHandle voice, float pitch) {
    std::lock_guard lock(mutex_);
    // A negative pitch would drive the position below zero and read before the clip's data. Zero
    // is allowed and holds the voice in place.
    if (Voice* found = Find(voice)) found->pitch = std::max(pitch, 0.0f);
}

void AudioMixer::SetVoiceLoop(AudioVoiceHandle voice, bool loop) {
    std::lock_guard lock(mutex_);
    if (Voice* found = Find(voice)) found->loop = loop;
}

AudioVoiceState AudioMixer::VoiceState(AudioVoiceHandle voice) const {
    std::lock_guard lock(mutex_);
    const Voice* found = Find(voice);
    // A finished voice still occupies its slot until it is collected, but callers already see it
    // as stopped.
    if (!found || found->finished) return AudioVoiceState::Stopped;
    if (found->paused) return AudioVoiceState::Paused;
    // Pause wins over the delay. A deferred clip still being made counts as Playing once its delay
    // has passed.
    return found->delayFrames > 0 ? AudioVoiceState::Waiting : AudioVoiceState::Playing;
}

double AudioMixer::VoicePosition(AudioVoiceHandle voice) const {
    std::lock_guard lock(mutex_);
    const Voice* found = Find(voice);
    if (!found || found->finished) return 0.0;
    return found->position / SAMPLE_RATE;
}

int AudioMixer::ActiveVoiceCount() const {
    std::lock_guard lock(mutex_);
    return static_cast<int>(std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.active && !v.finished; }));
}

void AudioMixer::SetPaused(bool paused) {
    std::lock_guard lock(mutex_);
    paused_ = paused;
}

bool AudioMixer::IsPaused() const {
    std::lock_guard lock(mutex_);
    return paused_;
}

void AudioMixer::SetMasterVolume(float volume) {
    std::lock_guard lock(mutex_);
    masterVolume_ = std::max(volume, 0.0f);
}

float AudioMixer::MasterVolume() const {
    std::lock_guard lock(mutex_);
    return masterVolume_;
}

bool AudioMixer::IsHeadless() const {
    std::lock_guard lock(mutex_);
    return !outputAttached_;
}

void AudioMixer::SetOutputAttached(bool attached) {
    std::lock_guard lock(mutex_);
    outputAttached_ = attached;
    // The carried fraction belongs to headless advancing and means nothing after a switch.
    pendingFrames_ = 0.0;
}

// The silent counterpart of MixVoice. The delay uses up frames first: 800 frames with 300 of delay
// left and pitch 2 move the position by 1000.
void AudioMixer::AdvanceVoice(Voice& voice, std::int64_t frames) {
    if (!voice.active || voice.finished || voice.paused) return;
    std::int64_t waited = std::min(frames, voice.delayFrames);
    voice.delayFrames -= waited;
    frames -= waited;
    // Ready() must be asked before Frames(), which would block on an unfinished clip with the
    // mutex held.
    if (frames <= 0 || !voice.clip->Ready()) return;
    auto length = static_cast<double>(voice.clip->Frames());
    voice.position += static_cast<double>(frames) * voice.pitch;
    if (voice.position < length) return;
    // An empty clip finishes even when it loops, because fmod by zero gives no number.
    if (voice.loop && length > 0.0) {
        voice.position = std::fmod(voice.position, length);
        return;
    }
    voice.finished = true;
}

void AudioMixer::Advance(double seconds) {
    std::lock_guard lock(mutex_);
    if (paused_ || seconds <= 0.0) return;
    pendingFrames_ += seconds * SAMPLE_RATE;
    // A step of 0.01001 s is 480.48 frames: 480 are played now and 0.48 waits for the next call.
    double whole = std::floor(pendingFrames_);
    pendingFrames_ -= whole;
    auto frames = static_cast<std::int64_t>(whole);
    for (Voice& voice : voices_) AdvanceVoice(voice, frames);
}

void AudioMixer::MixVoice(Voice& voice, float* out, int frames, float master) {
    if (!voice.active || voice.finished || voice.paused) return;
    // The delay is spent as silence at the front of the buffer: with 300 frames left of 1024,
    // mixing starts at frame 300.
    int begin = static_cast<int>(std::min<std::int64_t>(frames, voice.delayFrames));
    voice.delayFrames -= begin;
    if (begin == frames) return;
    const AudioClip& clip = *voice.clip;
    // Without this check the audio thread would wait for the worker inside Frames() or Samples().
    if (!clip.Ready()) return;
    if (clip.Frames() == 0) {
        voice.finished = true;
        return;
    }
    MixSpan span{clip.Samples().data(), clip.Frames(), voice.loop, voice.pitch, voice.volume * master};
    double position = clip.Channels() == 1 ? MixFrames<1>(span, voice.position, out, begin, frames)
                                           : MixFrames<2>(span, voice.position, out, begin, frames);
    auto length = static_cast<double>(clip.Frames());
    // MixFrames wraps before a read, not after its last step, so even a loop can come back at or
    // past the end.
    if (position >= length) {
        if (voice.loop) {
            position = std::fmod(position, length);
        } else {
            voice.finished = true;
        }
    }
    voice.position = position;
}

void AudioMixer::MixInto(float* out, int frames) {
    if (!out || frames <= 0) return;
    // Cleared before the pause check, so a paused mixer delivers silence rather than stale memory.
    std::fill(out, out + static_cast<std::ptrdiff_t>(frames) * CHANNELS, 0.0f);
    std::lock_guard lock(mutex_);
    if (paused_) return;
    for (Voice& voice : voices_) MixVoice(voice, out, frames, masterVolume_);
    // Limited after summing: two voices at 0.8 add up to 1.6 and come out as 1.
    for (float* sample = out; sample != out + static_cast<std::ptrdiff_t>(frames) * CHANNELS; ++sample) {
        *sample = std::clamp(*sample, -1.0f, 1.0f);
    }
}

void AudioMixer::CollectFinished() {
    // Declared before the lock, so it is destroyed after the unlock. Clips are then freed without
    // making the audio thread wait.
    std::array<std::shared_ptr<const AudioClip>, MAX_VOICES> dropped;
    std::lock_guard lock(mutex_);
    for (std::size_t i = 0; i < voices_.size(); ++i) {
        Voice& voice = voices_[i];
        if (!voice.active || !voice.finished) continue;
        dropped[i] = std::move(voice.clip);
        Release(voice);
    }
}

void AudioMixer::AdvanceFrame() {
    if (!Engine::HasCurrent()) return;
    const void* clock = &Engine::Current().GetTime();
    std::int64_t frame = Time::FrameCount();
    bool headless = false;
    {
        std::lock_guard lock(mutex_);
        // The clock's address is compared too, since another engine can reach the same frame
        // number.
        if (clock == lastFrameClock_ && frame == lastFrame_) return;
        lastFrameClock_ = clock;
        lastFrame_ = frame;
        // Copied out because Advance locks the same non-recursive mutex and must be called after
        // this block.
        headless = !outputAttached_;
    }
    if (headless) Advance(Time::UnscaledDeltaTime());
    // Runs after Advance, so voices that end in this frame are freed in the same call.
    CollectFinished();
}

}  // namespace engine
