#include "game/audio/sfxCtrl.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/audio/AudioSystem.h"

void sfxCtrl::Play() {
    curTime = 0;
    playFrame_ = engine::Time::FrameCount();
    running_ = true;
    if (!sfx) {
        Finish();
        return;
    }
    engine::AudioSource* source = GetComponent<engine::AudioSource>();
    if (!source) source = &GetGameObject().AddComponent<engine::AudioSource>();
    source->SetClip(sfx);
    totalTime = static_cast<float>(2.0 * sfx->Length());
    source->SetVolume(volume);
    source->SetLoop(loop);
    source->SetPitch(randomPitch ? engine::Random::Shared().Range(RANDOM_PITCH_MIN, RANDOM_PITCH_MAX) : pitch);
    if (delay > 0) {
        source->PlayDelayed(delay);
    } else {
        source->Play();
    }
}

void sfxCtrl::Update() {
    if (!running_ || loop) return;
    // An effect counts its time from the frame after it started, as one that started before
    // its object's first frame did.
    if (engine::Time::FrameCount() == playFrame_) return;
    curTime += engine::Time::DeltaTime();
    if (curTime < totalTime) return;
    engine::Log::Info("RemoveObject " + sfx->Name());
    Finish();
}

void sfxCtrl::Finish() {
    running_ = false;
    AudioSystem::instance.RemoveEffect(GetGameObject());
    // Cuts a clip still sounding (a long delay, a low pitch), as removing the object did.
    GetGameObject().SetActive(false);
}
