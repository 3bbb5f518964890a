// Tween shortcuts for outlines on the current engine's tween manager. Each targets the outline
// component (kill or pause them by it) and dies quietly with it.
#pragma once

#include "engine/math/Color.h"
#include "engine/render/Outline.h"
#include "engine/tween/Tween.h"

namespace engine {

Tween DoOutlineWidth(Outline& outline, float end, float duration);
Tween DoOutlineColor(Outline& outline, Color end, float duration);

}  // namespace engine
