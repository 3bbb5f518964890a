/*
 * Animates a screen's panel in and out and can block its taps with a cover. Init has to run before
 * the other operations, because restoring without animation and GoBack both return the panel to
 * the anchors it captures. Enter and exit scale the same panel, so each animated run first kills
 * the tweens on it. A screen without a panel skips the panel steps.
 */
#include "game/screens/GameState.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/ValueTweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "game/core/ExtensionMethods.h"

namespace {
constexpr const char* TAP_COVER = "TapCover";
}  // namespace

void GameState::Init() {
    _canvas = GetComponent<engine::Canvas>();
    if (!moveablePanel) return;
    _anchorMin = moveablePanel->AnchorMin();
    _anchorMax = moveablePanel->AnchorMax();
}

void GameState::OnEnter(bool isAnim) {
    if (!isAnim) {
        RestoreAnchors();
        RestoreScale();
        return;
    }
    ExtensionMethods::SetAlpha(background.Get(), ENTER_BACKGROUND_ALPHA);
    if (!moveablePanel) return;
    engine::Transform& panel = moveablePanel->GetTransform();
    // A tween left from an unfinished exit would otherwise go on writing the scale against the new
    // one.
    engine::Tweens::KillTarget(panel);
    panel.SetLocalScale(engine::Vector3::One() * PANEL_START_SCALE);
    engine::DoScale(panel, 1.0f, durationIn);
}

void GameState::OnExit(bool isAnim) {
    if (!isAnim) {
        // This path leaves the canvas enabled; only the animated exit switches it off.
        RestoreAnchors();
        return;
    }
    // The canvas is looked up when the exit ends, and a screen without one is passed over.
    auto disableCanvas = [this] {
        if (engine::Canvas* canvas = ScreenCanvas()) canvas->SetEnabled(false);
    };
    if (!moveablePanel) {
        // With no panel to tween, a delayed call waits the same durationOut before the canvas goes
        // off.
        engine::DelayedCall(durationOut, disableCanvas).SetTarget(*this);
        return;
    }
    engine::Transform& panel = moveablePanel->GetTransform();
    engine::Tweens::KillTarget(panel);
    engine::DoScale(panel, PANEL_START_SCALE, durationOut).OnComplete(disableCanvas);
}

void GameState::GoBack() {
    if (!moveablePanel) return;
    // Out-back runs slightly past the captured anchors and then settles on them.
    engine::DoAnchorMin(*moveablePanel, _anchorMin, GO_BACK_DURATION).SetEase(engine::Ease::OutBack).SetUpdate(true);
    engine::DoAnchorMax(*moveablePanel, _anchorMax, GO_BACK_DURATION).SetEase(engine::Ease::OutBack).SetUpdate(true);
}

void GameState::OnKeyBack() {}

engine::Canvas* GameState::ScreenCanvas() const { return _canvas ? _canvas.Get() : GetComponent<engine::Canvas>(); }

void GameState::RestoreScale() {
    if (!moveablePanel) return;
    // An animated exit may have left the panel shrunk, or still be shrinking it.
    engine::Tweens::KillTarget(moveablePanel->GetTransform());
    moveablePanel->GetTransform().SetLocalScale(engine::Vector3::One());
}

void GameState::SetTakesTaps(bool takes) {
    if (takes) {
        // The cover is only hidden, so the next block can use it again.
        if (_tapCover) _tapCover->GetGameObject().SetActive(false);
        return;
    }
    if (!_tapCover) {
        engine::RectTransform& rect = engine::RectTransform::Create(TAP_COVER, GetTransform());
        // Anchors in opposite corners with no extra size make the cover follow the screen's own
        // rectangle, whatever its size.
        rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
        rect.SetSizeDelta({0.0f, 0.0f});
        auto& cover = rect.GetGameObject().AddComponent<engine::Image>();
        cover.SetColor(engine::Color::Clear());
        // The cover is invisible, yet as a raycast target it receives the taps.
        cover.SetRaycastTarget(true);
        _tapCover = engine::Ref<engine::Image>(&cover);
    }
    engine::GameObject& cover = _tapCover->GetGameObject();
    // Above whatever the screen has added since.
    cover.GetTransform().SetAsLastSibling();
    cover.SetActive(true);
}

void GameState::RestoreAnchors() {
    if (moveablePanel) moveablePanel->SetAnchors(_anchorMin, _anchorMax);
}
