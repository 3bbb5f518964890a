/*
 * Anchors a panel to the safe area, expressed as fractions of the root canvas's pixel rect, or of
 * the screen when there is no canvas.
 */
#include "engine/ui/SafeAreaPanel.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void SafeAreaPanel::ApplySafeArea() {
    Rect canvas{0.0f, 0.0f, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
    if (const Canvas* owner = GetGameObject().GetComponentInParent<Canvas>()) canvas = owner->RootCanvas().PixelRect();
    Rect safe = Screen::SafeArea();
    // The canvas size is a divisor below, so an empty canvas must stop here.
    if (safe == canvas || canvas.width <= 0.0f || canvas.height <= 0.0f) return;
    Vector2 min{(safe.x - canvas.x) / canvas.width, (safe.y - canvas.y) / canvas.height};
    Vector2 max{(safe.XMax() - canvas.x) / canvas.width, (safe.YMax() - canvas.y) / canvas.height};
    RectTransform::Of(GetGameObject()).SetAnchors(min, max);
}

}  // namespace engine
