#include "game/scenes/ScreenBuilders.h"

void ScreenBuilders::AddShopAndOffers(ScreenSet&) {}
