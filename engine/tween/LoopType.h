// How a tween with several loops plays each loop after the first.
#pragma once

#include <cstdint>

namespace engine {

enum class LoopType : std::uint8_t {
    // Every loop plays from the start value again.
    Restart,
    // Odd loops play backwards, time-mirrored (the ease runs on the reversed time).
    Yoyo,
    // Every loop continues from where the last ended, adding the change again.
    Incremental,
};

// Loop count meaning "until killed".
inline constexpr int INFINITE_LOOPS = -1;

}  // namespace engine
