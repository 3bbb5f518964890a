/*
 * Plays the sources one after another in a coroutine; the sound setting is read once, when a run
 * starts.
 */
#include "game/gameplay/SoundSpawnObjects.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "game/data/GameData.h"

void SoundSpawnObjects::Play() {
    if (!GameData::GetIsSound()) return;
    StartCoroutine(IPlay());
}

engine::Coroutine SoundSpawnObjects::IPlay() {
    co_await engine::Wait(START_DELAY);
    engine::Random& random = engine::Random::Shared();
    for (const engine::Ref<engine::AudioSource>& source : _audioSources) {
        if (source) {
            source->SetPitch(random.Range(MIN_PITCH, MAX_PITCH));
            source->Play();
        }
        // Waits 0.7 * 0.25 = 0.175 to 0.7 * 0.3 = 0.21 seconds; an empty reference still takes up
        // its gap.
        co_await engine::Wait(GAP_FACTOR * random.Range(MIN_GAP, MAX_GAP));
    }
}
