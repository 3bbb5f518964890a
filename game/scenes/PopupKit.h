// The pieces every popup builder shares: the popup's canvas and frame (a see-through dim over
// the game, the safe area above the banner strip, the panel that scales in and out), the press
// feedback of its buttons and the kit popup's close button.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "game/content/ui/UiStyle.h"
#include "game/scenes/SceneUi.h"
#include "game/scenes/ScreenBuilders.h"

namespace engine {
class Button;
class RectTransform;
class Scene;
class Text;
}  // namespace engine

class GButton;
class GameState;
class StyledButton;

class PopupKit {
public:
    PopupKit() = delete;

    // Canvas units of the 1080 x 1920 reference kept free at the bottom for the banner.
    static constexpr float BANNER_STRIP = 170.0f;
    // The game stays visible behind an open popup. The base screen sets the backdrop's own
    // alpha nearly opaque on entry, so the see-through part lives on a group around it.
    static constexpr engine::Color DIM{0.06f, 0.04f, 0.18f, 1.0f};
    static constexpr float DIM_ALPHA = 0.7f;

    // A root object named `name` with a popup canvas and the screen on it.
    template <typename Screen>
    static Screen& AddScreen(engine::Scene& scene, std::string_view name) {
        engine::RectTransform& canvas = SceneUi::ScreenCanvas(scene, name, ScreenBuilders::POPUP_SORTING);
        return canvas.GetGameObject().template AddComponent<Screen>();
    }

    // A popup screen with its frame and a panel of `size` centred `position` away from the
    // middle of the room; the panel is the screen's moveablePanel.
    template <typename Screen>
    static Screen& AddPopup(engine::Scene& scene, std::string_view name, engine::Vector2 position,
                            engine::Vector2 size) {
        auto& screen = AddScreen<Screen>(scene, name);
        Panel(screen, Frame(screen), position, size);
        return screen;
    }

    // The same, listed among the set's popups.
    template <typename Screen>
    static Screen& AddScreen(ScreenSet& set, std::string_view name) {
        auto& screen = AddScreen<Screen>(set.scene, name);
        set.popups.push_back(&screen);
        return screen;
    }

    // The screen's fading group, the dim that takes every tap meant for what lies below, and the
    // safe area; returns the room above the banner strip.
    static engine::RectTransform& Frame(GameState& screen);
    // The same with an opaque backdrop of `backdrop` instead of the dim.
    static engine::RectTransform& Frame(GameState& screen, engine::Color backdrop);
    // The panel that scales in and out: `size`, centred `position` away from the room's middle.
    static engine::RectTransform& Panel(GameState& screen, engine::RectTransform& room, engine::Vector2 position,
                                        engine::Vector2 size);
    // The same covering the whole room.
    static engine::RectTransform& Panel(GameState& screen, engine::RectTransform& room);

    // A kit button with the game's sound and haptic; the button sinks its own face.
    static StyledButton& Button(engine::RectTransform& rect, ButtonKind kind, const std::string& caption,
                                const std::string& icon = "");
    // Sound, haptic and a small squash on press, for a button without a face of its own to sink
    // (an icon, a card, a bare word).
    static GButton& BareFeedback(engine::GameObject& object);

    // The close cross of a kit popup, null where it has none.
    static engine::Button* Close(engine::RectTransform& popup);
    // The close cross with its press feedback and `onClick`.
    static engine::Button* WireClose(engine::RectTransform& popup, std::function<void()> onClick);
    // Takes the cross away, for popups that cannot be dismissed.
    static void HideClose(engine::RectTransform& popup);

    // Body text of a popup: dark ink, lines a little apart.
    static engine::Text& Message(engine::RectTransform& rect, const std::string& text, float size);
};
