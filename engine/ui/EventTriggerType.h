// The pointer events an EventTrigger can forward.
#pragma once

#include <cstdint>

namespace engine {

enum class EventTriggerType : std::uint8_t { PointerEnter, PointerExit, PointerDown, PointerUp, PointerClick };

}  // namespace engine
