/*
 * Connects an AudioMixer to SDL's default output. The constructor opens the device paused, marks
 * the mixer as attached, registers it and then starts playback, after which SDL's thread pulls
 * buffers through MixCallback. The destructor stops the callback before it lets go of the mixer.
 */
#include "engine/audio/AudioDevice.h"

#include <SDL.h>

#include <string>

#include "engine/audio/AudioMixer.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

void MixCallback(void* userdata, Uint8* stream, int length) {
    auto* mixer = static_cast<AudioMixer*>(userdata);
    // SDL counts in bytes: a stereo float frame takes 8, so 8192 bytes are 1024 frames.
    int frames = length / static_cast<int>(sizeof(float) * AudioMixer::CHANNELS);
    mixer->MixInto(reinterpret_cast<float*>(stream), frames);
}

}  // namespace

AudioDevice::AudioDevice(int bufferFrames) : mixer_(std::make_shared<AudioMixer>()) {
    if (Open(bufferFrames)) mixer_->SetOutputAttached(true);
    AudioMixer::Register(mixer_);
    // Start pulling only once everything is in place.
    if (IsOpen()) SDL_PauseAudioDevice(device_, 0);
}

AudioDevice::~AudioDevice() {
    if (IsOpen()) {
        // Returns once the callback has finished its last buffer.
        SDL_CloseAudioDevice(device_);
        device_ = 0;
        // Detached after the close, so the main thread does not advance voices while the callback
        // still mixes them.
        mixer_->SetOutputAttached(false);
    }
    if (ownsSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    AudioMixer::Unregister(*mixer_);
}

bool AudioDevice::Open(int bufferFrames) {
    if (SDL_WasInit(SDL_INIT_AUDIO) == 0) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            Log::Warning(std::string("No audio output (") + SDL_GetError() + "); sound runs headless");
            return false;
        }
        // Remembered so that audio started elsewhere is not shut down here.
        ownsSubsystem_ = true;
    }
    SDL_AudioSpec wanted{};
    wanted.freq = AudioMixer::SAMPLE_RATE;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = AudioMixer::CHANNELS;
    wanted.samples = static_cast<Uint16>(bufferFrames);
    wanted.callback = MixCallback;
    // SDL gets a raw pointer, so mixer_ must outlive the open device.
    wanted.userdata = mixer_.get();
    SDL_AudioSpec obtained{};
    // No allowed changes: SDL converts to whatever the hardware wants behind the callback.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    if (device_ != 0) {
        Log::Info("Audio output open: " + std::to_string(obtained.freq) + " Hz, " +
                  std::to_string(obtained.samples) + " frame buffer");
        return true;
    }
    Log::Warning(std::string("Cannot open the audio device (") + SDL_GetError() + "); sound runs headless");
    if (ownsSubsystem_) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        // Cleared so the destructor does not quit the subsystem a second time.
        ownsSubsystem_ = false;
    }
    return false;
}

}  // namespace engine
