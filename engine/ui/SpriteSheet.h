// The order of a set of sprites: rich text's <sprite index=N> counts in it.
#pragma once

#include <string>
#include <vector>

namespace engine {

struct SpriteSheet {
    std::vector<std::string> names;
};

}  // namespace engine
