/*
 * Plays one clip and then removes its own object. Start configures the source from the fields, so
 * they must be set before it runs; Update counts the time up to `totalTime`.
 */
#include "game/audio/sfxCtrl.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/audio/AudioSystem.h"

void sfxCtrl::Start() {
    if (!sfx) {
        Remove();
        return;
    }
    auto& source = GetGameObject().AddComponent<engine::AudioSource>();
    source.SetClip(sfx);
    // A 1.5 second clip gives 3 seconds, so at normal pitch a delay of up to 1.5 seconds still
    // lets it finish.
    totalTime = static_cast<float>(2.0 * sfx->Length());
    source.SetVolume(volume);
    source.SetLoop(loop);
    source.SetPitch(randomPitch ? engine::Random::Shared().Range(RANDOM_PITCH_MIN, RANDOM_PITCH_MAX) : pitch);
    if (delay > 0) {
        source.PlayDelayed(delay);
    } else {
        source.Play();
    }
}

void sfxCtrl::Update() {
    if (loop || !sfx) return;
    curTime += engine::Time::DeltaTime();
    if (curTime < totalTime) return;
    engine::Log::Info("RemoveObject " + sfx->Name());
    Remove();
}

void sfxCtrl::Remove() {
    // The list entry is matched by the object's address, so it is dropped before the object is
    // destroyed.
    AudioSystem::instance.RemoveEffect(GetGameObject());
    engine::Destroy(GetGameObject());
}
