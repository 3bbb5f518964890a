#include "game/screens/StateBoosterSelection.h"

#include "engine/prefs/PlayerPrefs.h"

bool StateBoosterSelection::IsMagnetActive() { return engine::PlayerPrefs::GetInt(MagnetKey, 0) == 1; }

bool StateBoosterSelection::IsTimeActive() { return engine::PlayerPrefs::GetInt(TimeKey, 0) == 1; }
