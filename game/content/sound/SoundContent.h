// Puts the made-in-code sounds into the "Sounds/" resource folder, made the first time the
// folder is read so start-up does not pay for clips before they are wanted.
#pragma once

namespace engine {
class ResourceRegistry;
}

class SoundContent {
public:
    static void Install(engine::ResourceRegistry& registry);
};
