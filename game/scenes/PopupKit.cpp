/*
 * Lays out the nested rects of a popup on the object that already carries its screen, and stores
 * the pieces the screen works with in that screen's own fields. Frame has to run first: it adds
 * the fading group and the tap-taking backdrop, and returns the room that Panel needs as its
 * parent. The button helpers add press feedback to objects made by the caller or the kit, and the
 * close helpers find the cross by its child name.
 */
#include "game/scenes/PopupKit.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SafeAreaPanel.h"
#include "engine/ui/Text.h"
#include "game/content/ui/StyledButton.h"
#include "game/screens/GButton.h"
#include "game/screens/GameState.h"

namespace {

using engine::RectTransform;

RectTransform& Room(RectTransform& canvas) {
    RectTransform& safe = SceneUi::Stretch(canvas.GetTransform(), "SafeArea");
    safe.GetGameObject().AddComponent<engine::SafeAreaPanel>();
    RectTransform& room = SceneUi::Stretch(safe.GetTransform(), "Room");
    // The strip is cut from a child, so the rect that carries SafeAreaPanel keeps its own offsets.
    // Raising the lower edge alone turns a safe area 1920 units high into a room of 1750.
    room.SetOffsetMin({0.0f, PopupKit::BANNER_STRIP});
    return room;
}

void TakeTaps(GameState& screen, RectTransform& backdrop, engine::Color color) {
    screen.background = &SceneUi::Fill(backdrop, color);
    // SceneUi::Fill switches the raycast target off, so this must come after it; without it taps
    // would fall through to the game.
    screen.background->SetRaycastTarget(true);
}

}  // namespace

RectTransform& PopupKit::Frame(GameState& screen) {
    RectTransform& canvas = RectTransform::Of(screen.GetGameObject());
    screen._canvasGroup = &canvas.GetGameObject().AddComponent<engine::CanvasGroup>();
    RectTransform& dim = SceneUi::Stretch(canvas.GetTransform(), "Dim");
    dim.GetGameObject().AddComponent<engine::CanvasGroup>().SetAlpha(DIM_ALPHA);
    TakeTaps(screen, SceneUi::Stretch(dim.GetTransform(), "Background"), DIM);
    // The room hangs from the canvas and not from the dim, so the 0.7 group alpha leaves the panel
    // alone.
    return Room(canvas);
}

RectTransform& PopupKit::Frame(GameState& screen, engine::Color backdrop) {
    RectTransform& canvas = RectTransform::Of(screen.GetGameObject());
    screen._canvasGroup = &canvas.GetGameObject().AddComponent<engine::CanvasGroup>();
    TakeTaps(screen, SceneUi::Stretch(canvas.GetTransform(), "Background"), backdrop);
    return Room(canvas);
}

RectTransform& PopupKit::Panel(GameState& screen, RectTransform& room, engine::Vector2 position,
                               engine::Vector2 size) {
    RectTransform& panel = SceneUi::Pin(room.GetTransform(), "Panel", SceneUi::CENTRE, position, size);
    screen.moveablePanel = &panel;
    return panel;
}

RectTransform& PopupKit::Panel(GameState& screen, RectTransform& room) {
    RectTransform& panel = SceneUi::Stretch(room.GetTransform(), "Panel");
    screen.moveablePanel = &panel;
    return panel;
}

StyledButton& PopupKit::Button(RectTransform& rect, ButtonKind kind, const std::string& caption,
                               const std::string& icon) {
    StyledButton& button = UiStyle::Button(rect, kind, caption, icon);
    rect.GetGameObject().AddComponent<GButton>();
    return button;
}

GButton& PopupKit::BareFeedback(engine::GameObject& object) {
    auto& feedback = object.AddComponent<GButton>();
    feedback.isShadowLike = false;
    feedback.isScale = true;
    return feedback;
}

engine::Button* PopupKit::Close(RectTransform& popup) {
    engine::Transform* close = popup.GetTransform().Find("Close");
    // Null in two cases: no child named "Close", or one without a Button on it.
    return close ? close->GetGameObject().GetComponent<engine::Button>() : nullptr;
}

engine::Button* PopupKit::WireClose(RectTransform& popup, std::function<void()> onClick) {
    engine::Button* close = Close(popup);
    // Without a cross `onClick` is dropped, and the null result is the caller's only sign of it.
    if (!close) return nullptr;
    BareFeedback(close->GetGameObject());
    close->onClick.AddListener(std::move(onClick));
    return close;
}

void PopupKit::HideClose(RectTransform& popup) {
    if (engine::Transform* close = popup.GetTransform().Find("Close")) engine::Destroy(close->GetGameObject());
}

engine::Text& PopupKit::Message(RectTransform& rect, const std::string& text, float size) {
    engine::Text& label = UiStyle::Caption(rect, text, size, UiStyle::INK, UiStyle::INK, 0.0f);
    label.SetLineSpacing(1.1f);
    return label;
}
