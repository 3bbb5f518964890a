#include "game/screens/StateTimeUp.h"

void StateTimeUp::UpdateCoinText() {}

void StateTimeUp::UpdateVideoCoinCount() {}
