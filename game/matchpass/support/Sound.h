// One entry of a library sound list: a name and its clip.
#pragma once

#include <memory>
#include <string>

namespace engine {
class AudioClip;
}  // namespace engine

namespace DavoViziz::SupportLib {

struct Sound {
    std::string soundName;
    std::shared_ptr<engine::AudioClip> clip;
};

}  // namespace DavoViziz::SupportLib
