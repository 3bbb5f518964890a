// Puts the made-in-code sounds into the "Sounds/" resource folder the first time the folder is
// read; each clip makes its samples when first played, so start-up pays for none of them.
#pragma once

namespace engine {
class ResourceRegistry;
}

class SoundContent {
public:
    static void Install(engine::ResourceRegistry& registry);
};
