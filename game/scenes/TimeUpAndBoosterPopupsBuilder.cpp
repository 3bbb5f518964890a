#include "game/scenes/ScreenBuilders.h"

void ScreenBuilders::AddTimeUpAndBoosterPopups(ScreenSet&) {}
