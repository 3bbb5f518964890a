/*
 * Works out how a UI tree maps to the screen. The topmost canvas decides: its scaler gives the
 * pixels per unit, from which the size, the root frame and the root Transform follow. Nothing is
 * cached, so each query climbs the parents and reads the screen anew.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"

namespace engine {

bool Canvas::IsRootCanvas() const {
    // Starts at the parent, so the canvas does not find itself. A disabled canvas above still
    // counts, as Enabled is not consulted.
    for (Transform* t = GetTransform().Parent(); t; t = t->Parent()) {
        if (t->GetGameObject().GetComponent<Canvas>()) return false;
    }
    return true;
}

Canvas& Canvas::RootCanvas() {
    Canvas* root = this;
    for (Transform* t = GetTransform().Parent(); t; t = t->Parent()) {
        // Keeps climbing after a match, so the last canvas found, the topmost one, wins over
        // nearer ones.
        if (Canvas* canvas = t->GetGameObject().GetComponent<Canvas>()) root = canvas;
    }
    return *root;
}

const Canvas& Canvas::RootCanvas() const {
    const Canvas* root = this;
    for (Transform* t = GetTransform().Parent(); t; t = t->Parent()) {
        if (const Canvas* canvas = t->GetGameObject().GetComponent<Canvas>()) root = canvas;
    }
    return *root;
}

float Canvas::ScaleFactor() const {
    const Canvas& root = RootCanvas();
    // Only the root's scaler is read; one on a nested canvas has no effect here.
    const CanvasScaler* scaler = root.GetComponent<CanvasScaler>();
    float scale = scaler ? scaler->ScaleFactor() : 1.0f;
    // Size and RootFrame divide by this result, so it must stay above zero.
    return scale > 0.0f ? scale : 1.0f;
}

Rect Canvas::PixelRect() const {
    return {0.0f, 0.0f, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
}

Vector2 Canvas::Size() const { return PixelRect().Size() / ScaleFactor(); }

UiFrame Canvas::RootFrame() const {
    float scale = ScaleFactor();
    Rect pixels = PixelRect();
    Vector2 size = pixels.Size() / scale;
    // The rect is centred on the origin, so the matrix scales first and then moves to the screen
    // centre. On a 540 x 960 screen at scale 0.5 the rect is 1080 x 1920, and its corner (-540,
    // -960) lands on pixel (0, 0).
    UiMatrix toScreen = UiMatrix::Trs(pixels.Center(), 0.0f, {scale, scale});
    return {toScreen, Rect{-size.x * 0.5f, -size.y * 0.5f, size.x, size.y}};
}

void Canvas::SyncTransform() {
    if (!IsRootCanvas()) return;
    Transform& transform = GetTransform();
    Vector2 centre = PixelRect().Center();
    Vector3 position = transform.Position();
    // Written only when x or y differs; z is carried over, as is the scale's z below.
    if (position.x != centre.x || position.y != centre.y) transform.SetPosition({centre.x, centre.y, position.z});
    float scale = ScaleFactor();
    Vector3 localScale = transform.LocalScale();
    if (localScale.x != scale || localScale.y != scale) transform.SetLocalScale({scale, scale, localScale.z});
}

void Canvas::Awake() {
    RectTransform::Of(GetGameObject());
    // Does nothing for a nested canvas, which keeps its own position and scale.
    SyncTransform();
}

}  // namespace engine
