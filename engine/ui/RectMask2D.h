// Clips everything below it to its rect (the screen-aligned bounds of it), for drawing and for
// pointer hits alike; nested masks clip to their intersection. Scroll views clip their content
// with one.
#pragma once

#include "engine/core/Component.h"

namespace engine {

class RectMask2D : public Component {};

}  // namespace engine
