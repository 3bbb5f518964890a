// The pre-level booster switches the player leaves on in the booster selection, remembered in
// the preference store: read by the selection screen and by the level when its objects have
// landed.
#pragma once

namespace PreBoosterChoice {

inline constexpr const char* MAGNET_KEY = "magnetActive";
inline constexpr const char* TIME_KEY = "timeActive";

// The switch is on (its key holds 1).
bool IsMagnetActive();
bool IsTimeActive();

}  // namespace PreBoosterChoice
