/*
 * Each call reads its switch afresh from the preference store; an unset key counts as off.
 */
#include "game/data/PreBoosterChoice.h"

#include "engine/prefs/PlayerPrefs.h"

namespace PreBoosterChoice {

bool IsMagnetActive() { return engine::PlayerPrefs::GetInt(MAGNET_KEY, 0) == 1; }

bool IsTimeActive() { return engine::PlayerPrefs::GetInt(TIME_KEY, 0) == 1; }

}  // namespace PreBoosterChoice
