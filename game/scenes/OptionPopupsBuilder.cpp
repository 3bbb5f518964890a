#include "game/scenes/ScreenBuilders.h"

void ScreenBuilders::AddOptionPopups(ScreenSet&) {}
