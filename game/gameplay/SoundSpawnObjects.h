// The rattle of falling objects while a level's objects fly in: each audio source plays in
// turn at a slightly random pitch. Silent while sound is off.
#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/coroutine/Coroutine.h"
#include "game/core/MonoSingleton.h"

namespace engine {
class AudioSource;
}  // namespace engine

class SoundSpawnObjects : public MonoSingleton<SoundSpawnObjects> {
public:
    static constexpr float START_DELAY = 0.3f;
    static constexpr float MIN_PITCH = 0.9f;
    static constexpr float MAX_PITCH = 1.1f;
    // The gap between two sources is GAP_FACTOR times a random value in [MIN_GAP, MAX_GAP].
    static constexpr float GAP_FACTOR = 0.7f;
    static constexpr float MIN_GAP = 0.25f;
    static constexpr float MAX_GAP = 0.3f;

    // One falling-object sound each; scene content.
    std::vector<engine::Ref<engine::AudioSource>> _audioSources;

    void Play();

private:
    engine::Coroutine IPlay();
};
