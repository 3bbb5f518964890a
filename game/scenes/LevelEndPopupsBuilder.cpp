#include "game/scenes/ScreenBuilders.h"

void ScreenBuilders::AddLevelEndPopups(ScreenSet&) {}
