#include "game/screens/StateShop.h"

void StateShop::CheckSpecialPacks() {}
