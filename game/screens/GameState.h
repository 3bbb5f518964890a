// Base of every screen: a canvas with a panel that animates in and out. A state fills the
// display (one is current); a popup lies over it. The state machine drives the virtual
// operations; each screen overrides what it changes.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Canvas.h"

namespace engine {
class CanvasGroup;
class Image;
class RectTransform;
}  // namespace engine

class GameState : public engine::Component {
public:
    // Screen timings shared by every screen.
    static constexpr float DEFAULT_UI_ANIMATION_DURATION = 0.4f;
    static constexpr float DEFAULT_BACKGROUND_OPACITY = 1.0f;
    static constexpr float SETTING_ANIM_IN_DURATION = 0.6f;
    static constexpr float SETTIMG_ANIM_OUT_DURATION = 0.3f;
    // The enter animation starts the panel at this scale; the exit ends there.
    static constexpr float PANEL_START_SCALE = 0.9f;
    // Backdrop alpha while the enter animation runs.
    static constexpr float ENTER_BACKGROUND_ALPHA = 0.98f;
    static constexpr float GO_BACK_DURATION = 0.3f;

    // Scene references: the panel that scales or moves in the enter and exit animations, and
    // the full-screen backdrop behind it.
    engine::Ref<engine::RectTransform> moveablePanel;
    engine::Ref<engine::Image> background;
    // Seconds; the scene may set other values per screen.
    float durationIn = DEFAULT_UI_ANIMATION_DURATION;
    float durationOut = DEFAULT_UI_ANIMATION_DURATION;
    // Found on the same object by Init.
    engine::Ref<engine::Canvas> _canvas;
    // The panel's anchors as laid out, captured by Init.
    engine::Vector2 _anchorMin;
    engine::Vector2 _anchorMax;
    // Set in the scene; screens that fade as a whole use it, the base does not.
    engine::Ref<engine::CanvasGroup> _canvasGroup;

    engine::Canvas* Canvas() const { return _canvas.Get(); }

    // Finds the canvas and captures the panel's anchors.
    void Init();

    // With isAnim the panel scales in; without, the panel's anchors and full size are put back.
    virtual void OnEnter(bool isAnim = true);
    // With isAnim the panel scales out and the canvas is disabled at the end; without, the
    // anchors are put back.
    virtual void OnExit(bool isAnim = true);
    // Tweens the anchors back to the laid-out ones (out-back, unscaled time).
    virtual void GoBack();
    // The platform back key while this screen is on top; nothing by default.
    virtual void OnKeyBack();

    // The screen's group of top-right buttons, hidden while a popup is open; screens without
    // one ignore these.
    virtual void ShowTopRightFunctionButton() {}
    virtual void HideTopRightFunctionButton() {}
    // Shows the player's coin balance again wherever this screen shows it, after a popup
    // closed; nothing by default.
    virtual void RefreshCoinText() {}

    // The screen's canvas: the one Init found, else the one on its object (a screen added after
    // start-up); null without one.
    engine::Canvas* ScreenCanvas() const;

    // A screen that does not take taps lies under a clear cover that swallows them: neither its
    // buttons nor what lies beneath answer, and its look does not change. The state machine
    // stops the taps of a popup when it starts closing and lets them in when it opens; a popup
    // that has committed to closing (a payment counting down) stops them itself.
    void SetTakesTaps(bool takes);

private:
    void RestoreAnchors();
    void RestoreScale();

    engine::Ref<engine::Image> _tapCover;
};
