// Puts the made-in-code sounds into the "Sounds/" resource folder. No clip's samples are made on
// the way: the effects are made one by one on a worker thread started here (the registry owns
// it at WARMER_PATH, so it stops with the engine), and an effect played before the worker got
// to it is made by its player there and then; music is made when first played.
#pragma once

namespace engine {
class ResourceRegistry;
}

class SoundContent {
public:
    static constexpr const char* WARMER_PATH = "Workers/SoundEffects";

    static void Install(engine::ResourceRegistry& registry);
};
