#include "game/scenes/ScreenBuilders.h"

void ScreenBuilders::AddPiggyBank(ScreenSet&) {}
