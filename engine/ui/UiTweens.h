// Tween shortcuts for the UI on the current engine's tween manager. Rect transform tweens
// target the object's Transform (so killing or pausing the Transform's tweens reaches them, as
// it does its scale and move tweens); graphic, canvas group and image tweens target the
// component. Each dies quietly with its target.
#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/tween/Tween.h"

namespace engine {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;
class Shape;

Tween DoAnchorPos(RectTransform& rect, Vector2 end, float duration);
Tween DoAnchorPosX(RectTransform& rect, float end, float duration);
Tween DoAnchorPosY(RectTransform& rect, float end, float duration);
Tween DoSizeDelta(RectTransform& rect, Vector2 end, float duration);
Tween DoAnchorMin(RectTransform& rect, Vector2 end, float duration);
Tween DoAnchorMax(RectTransform& rect, Vector2 end, float duration);
Tween DoPivot(RectTransform& rect, Vector2 end, float duration);

Tween DoFade(CanvasGroup& group, float end, float duration);
// The graphic colour's alpha; its colour is kept.
Tween DoFade(Graphic& graphic, float end, float duration);
Tween DoColor(Graphic& graphic, Color end, float duration);
Tween DoFillAmount(Image& image, float end, float duration);
// A ring shape's arc (progress rings).
Tween DoArcFill(Shape& shape, float end, float duration);

}  // namespace engine
