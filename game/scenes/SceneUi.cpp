#include "game/scenes/SceneUi.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/content/ui/UiStyle.h"

namespace {
// Portrait layouts follow the width; taller screens get more room between top and bottom.
constexpr float MATCH_WIDTH = 0.0f;
}  // namespace

engine::RectTransform& SceneUi::ScreenCanvas(engine::Scene& scene, const std::string& name, int sortingOrder) {
    engine::GameObject& object = scene.CreateObject(name);
    object.AddComponent<engine::Canvas>().SetSortingOrder(sortingOrder);
    object.AddComponent<engine::CanvasScaler>().SetMatchWidthOrHeight(MATCH_WIDTH);
    return engine::RectTransform::Of(object);
}

engine::RectTransform& SceneUi::Stretch(engine::Transform& parent, const std::string& name) {
    engine::RectTransform& rect = engine::RectTransform::Create(name, parent);
    rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rect.SetSizeDelta({0.0f, 0.0f});
    rect.SetAnchoredPosition({0.0f, 0.0f});
    return rect;
}

engine::RectTransform& SceneUi::Pin(engine::Transform& parent, const std::string& name, engine::Vector2 anchor,
                                    engine::Vector2 position, engine::Vector2 size) {
    engine::RectTransform& rect = engine::RectTransform::Create(name, parent);
    rect.SetAnchors(anchor, anchor);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return rect;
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
