/*
 * Turns short calls into configured UI objects. Stretch and Pin create a child rect and set its
 * anchors, size and position; Centred, FromTop and FromBottom only choose the anchor they hand to
 * Pin. Fill, Icon, AddShape and Label then put a graphic on a rect the caller has already made, so
 * a rect comes first and its graphic second. FaceOf and CaptionOf go the other way and find parts
 * of a finished button by the child names "Face" and "Caption".
 */
#include "game/scenes/SceneUi.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Shape.h"
#include "engine/ui/SpriteRegistry.h"
#include "engine/ui/Text.h"
#include "game/content/ui/UiStyle.h"

namespace {
// Portrait layouts follow the width; taller screens get more room between top and bottom.
constexpr float MATCH_WIDTH = 0.0f;
}  // namespace

engine::RectTransform& SceneUi::ScreenCanvas(engine::Scene& scene, std::string_view name, int sortingOrder) {
    engine::GameObject& object = scene.CreateObject(std::string(name));
    object.AddComponent<engine::Canvas>().SetSortingOrder(sortingOrder);
    // With the match at the width, a screen of 1080 x 2400 pixels keeps scale 1 and gets a canvas
    // 2400 units high.
    object.AddComponent<engine::CanvasScaler>().SetMatchWidthOrHeight(MATCH_WIDTH);
    return engine::RectTransform::Of(object);
}

engine::RectTransform& SceneUi::Stretch(engine::Transform& parent, const std::string& name) {
    engine::RectTransform& rect = engine::RectTransform::Create(name, parent);
    rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    // The size delta is added to the span between the anchors, so zero gives exactly the parent's
    // size and the child follows when the parent is resized.
    rect.SetSizeDelta({0.0f, 0.0f});
    rect.SetAnchoredPosition({0.0f, 0.0f});
    return rect;
}

engine::RectTransform& SceneUi::Pin(engine::Transform& parent, const std::string& name, engine::Vector2 anchor,
                                    engine::Vector2 position, engine::Vector2 size) {
    engine::RectTransform& rect = engine::RectTransform::Create(name, parent);
    // With both anchors on one point the span is zero, so the size delta is the whole size,
    // whatever the parent measures.
    rect.SetAnchors(anchor, anchor);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return rect;
}

engine::RectTransform& SceneUi::Stretch(engine::RectTransform& parent, const std::string& name) {
    return Stretch(parent.GetTransform(), name);
}

engine::RectTransform& SceneUi::Pin(engine::RectTransform& parent, const std::string& name, engine::Vector2 anchor,
                                    engine::Vector2 position, engine::Vector2 size) {
    return Pin(parent.GetTransform(), name, anchor, position, size);
}

engine::RectTransform& SceneUi::Centred(engine::RectTransform& parent, const std::string& name,
                                        engine::Vector2 position, engine::Vector2 size) {
    return Pin(parent, name, CENTRE, position, size);
}

engine::RectTransform& SceneUi::FromTop(engine::RectTransform& parent, const std::string& name, float y,
                                        engine::Vector2 size) {
    // `y` runs to the child's centre and is negative downwards: -70 with a height of 92 leaves the
    // edges 24 and 116 below the parent's top.
    return Pin(parent, name, {0.5f, 1.0f}, {0.0f, y}, size);
}

engine::RectTransform& SceneUi::FromBottom(engine::RectTransform& parent, const std::string& name, float y,
                                           engine::Vector2 size) {
    // Here `y` is positive upwards: a child 100 high rests on the parent's bottom edge at 50.
    return Pin(parent, name, {0.5f, 0.0f}, {0.0f, y}, size);
}

engine::Image& SceneUi::Fill(engine::RectTransform& rect, engine::Color color) {
    auto& image = rect.GetGameObject().AddComponent<engine::Image>();
    image.SetColor(color);
    image.SetRaycastTarget(false);
    return image;
}

engine::Text& SceneUi::Label(engine::RectTransform& rect, const std::string& text, float size, engine::Color color,
                             engine::Color outline) {
    return UiStyle::Caption(rect, text, size, color, outline);
}

engine::Image& SceneUi::Icon(engine::RectTransform& rect, const std::string& sprite) {
    auto& image = rect.GetGameObject().AddComponent<engine::Image>();
    image.SetSprite(engine::SpriteRegistry::Find(sprite));
    image.SetPreserveAspect(true);
    image.SetRaycastTarget(false);
    return image;
}

engine::Shape& SceneUi::AddShape(engine::RectTransform& rect, engine::ShapeKind kind, engine::Color color) {
    auto& shape = rect.GetGameObject().AddComponent<engine::Shape>();
    shape.SetKind(kind);
    shape.SetColor(color);
    shape.SetRaycastTarget(false);
    return shape;
}

engine::RectTransform& SceneUi::FaceOf(engine::RectTransform& button) {
    engine::Transform* face = button.GetTransform().Find("Face");
    // Falling back to the button lets callers parent icons to the result without a null check.
    return face ? engine::RectTransform::Of(face->GetGameObject()) : button;
}

engine::Text* SceneUi::CaptionOf(engine::RectTransform& button) {
    // Searching through FaceOf also finds a caption placed directly on a button that has no face.
    engine::Transform* caption = FaceOf(button).GetTransform().Find("Caption");
    return caption ? caption->GetGameObject().GetComponent<engine::Text>() : nullptr;
}
