// The colours of a styled button: its face's gradient, the darker rim round it and the lip
// under it that gives it thickness.
#pragma once

#include "engine/math/Color.h"

struct ButtonLook {
    engine::Color top;
    engine::Color bottom;
    engine::Color rim;
    engine::Color lip;
};
