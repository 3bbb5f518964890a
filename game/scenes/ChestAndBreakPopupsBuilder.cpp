#include "game/scenes/ScreenBuilders.h"

void ScreenBuilders::AddChestAndBreakPopups(ScreenSet&) {}
