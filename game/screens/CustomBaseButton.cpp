/*
 * Gives a button its tint, bounce, sound, haptic tap and press report. The engine's pointer
 * overrides call the base first and then the matching Pointer method, which starts the tweens.
 * SetUp runs once, at Start or at the first pointer down, and records the colours that later tints
 * move between. Tints and bounce are tracked separately, and a new one kills its predecessor, so
 * the latest event decides how the button looks.
 */
#include "game/screens/CustomBaseButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "game/audio/AudioSystem.h"
#include "game/audio/VibrateManager.h"
#include "game/screens/SceneLookup.h"
#include "game/services/TrackingManager.h"
#include "sdk/analytics/MobileAnalyticsSdk.h"

namespace {

engine::Color Darker(engine::Color color, float shade) {
    // Alpha is kept, so only brightness changes: a shade of 0.5 turns (0.8, 0.6, 0.4, 1) into
    // (0.4, 0.3, 0.2, 1).
    return {color.r * shade, color.g * shade, color.b * shade, color.a};
}

}  // namespace

void CustomBaseButton::Start() {
    Button::Start();
    SetUp();
}

void CustomBaseButton::OnPointerDown(engine::PointerEventData& data) {
    Button::OnPointerDown(data);
    PointerDown();
}

void CustomBaseButton::OnPointerUp(engine::PointerEventData& data) {
    Button::OnPointerUp(data);
    PointerUp();
}

void CustomBaseButton::OnPointerEnter(engine::PointerEventData& data) {
    Button::OnPointerEnter(data);
    PointerEnter();
}

void CustomBaseButton::OnPointerExit(engine::PointerEventData& data) {
    Button::OnPointerExit(data);
    PointerExit();
}

void CustomBaseButton::PointerDown() {
    // A press can arrive before Start, and the tint below needs the collected colours.
    SetUp();
    if (!IsInteractable()) return;
    if (enableSound) AudioSystem::instance.playEffect(CLICK_SOUND);
    if (vibrate) VibrateManager::I()->Haptic(sdk::HapticPattern::LightImpact);
    TintIn();
    Shrink();
}

void CustomBaseButton::PointerUp() {
    if (IsInteractable()) {
        TintOut();
        Grow();
    }
    // Outside the check above, so a pointer up is reported even when the button is not
    // interactable.
    ReportPress(buttonName);
}

void CustomBaseButton::PointerEnter() {
    // Dragging back onto a held button replays the whole press, sound and haptic tap included.
    if (IsPointerDown()) PointerDown();
}

void CustomBaseButton::PointerExit() {
    if (!IsInteractable()) return;
    TintOut();
    Grow();
}

// Returns true only when the event was handed to the analytics client; an empty name or a missing
// client gives false and logs nothing.
bool CustomBaseButton::ReportPress(const std::string& name) {
    if (name.empty()) return false;
    // Only once the services start-up has put the analytics client in place.
    VUzizuzezo::TrackingManager* tracking = SceneLookup::Existing<VUzizuzezo::TrackingManager>();
    sdk::MobileAnalyticsSdk* analytics = tracking ? tracking->MobileAnalyticsSdk() : nullptr;
    if (!analytics) return false;
    analytics->LogEvent(PRESS_EVENT, {{PRESS_EVENT_NAME, name}});
    return true;
}

void CustomBaseButton::DoStateTransition(engine::SelectionState state, bool instant) {
    Button::DoStateTransition(state, instant);
    // Transitions can come before SetUp, when no colours are recorded yet; SetUp applies the
    // disabled tint itself at its end.
    if (!setUp_) return;
    // A disabled button reads as darker.
    if (IsInteractable()) {
        TintOut();
    } else {
        TintIn();
    }
}

void CustomBaseButton::SetUp() {
    if (setUp_) return;
    // Set before the hook and the tint below, so nothing they trigger can start a second setup.
    setUp_ = true;
    if (enableColorTint) CollectGraphics();
    if (buttonName.empty()) engine::Log::Warning(std::string(EMPTY_NAME_WARNING) + Name());
    // Resets any configured size unless the custom scale is switched on.
    if (!customScaleSize) initScaleSize = 1.0f;
    CustomAwake();
    if (!IsInteractable()) TintIn();
}

void CustomBaseButton::CollectGraphics() {
    maskableGraphics.clear();
    maskableGraphicsOriginColor.clear();
    maskableGraphicsHoverColor.clear();
    for (engine::Graphic* graphic : GetGameObject().GetComponentsInChildren<engine::Graphic>(true)) {
        // The button's own graphic has its own pressed and released colours.
        if (&graphic->GetGameObject() == &GetGameObject()) continue;
        maskableGraphics.emplace_back(graphic);
        // The three lists are filled in step, and Tint relies on one index for all of them. The
        // colour at this moment becomes the resting one, so a later recolouring of the graphic is
        // undone by the next TintOut.
        maskableGraphicsOriginColor.push_back(graphic->GetColor());
        maskableGraphicsHoverColor.push_back(Darker(graphic->GetColor(), HOVER_SHADE));
    }
}

void CustomBaseButton::TintIn() { Tint(true); }

void CustomBaseButton::TintOut() { Tint(false); }

void CustomBaseButton::Tint(bool in) {
    if (!enableColorTint) return;
    // A fade still running toward the other colour would fight the new one.
    KillTints();
    const float duration = FadeDuration();
    // Only an image: a shape carries its colour in itself and would lose it to plain white.
    if (auto* image = dynamic_cast<engine::Image*>(TargetGraphic())) {
        tints_.push_back(engine::DoColor(*image, in ? hoverColor : releaseColor, duration).SetUpdate(true));
    }
    for (std::size_t i = 0; i < maskableGraphics.size(); ++i) {
        engine::Graphic* graphic = maskableGraphics[i].Get();
        // A graphic destroyed since setup is skipped but keeps its slot, so the indexes stay
        // aligned.
        if (!graphic) continue;
        const engine::Color target = in ? maskableGraphicsHoverColor[i] : maskableGraphicsOriginColor[i];
        tints_.push_back(engine::DoColor(*graphic, target, duration).SetUpdate(true));
    }
}

void CustomBaseButton::Shrink() {
    if (!enableBounce) return;
    bounce_.Kill();
    // Scales from the resting size, not the current one, so repeated presses do not shrink the
    // button further each time.
    bounce_ = engine::DoScale(GetTransform(), RestingScale() * PRESSED_SCALE, FadeDuration()).SetUpdate(true);
}

void CustomBaseButton::Grow() {
    if (!enableBounce) return;
    bounce_.Kill();
    bounce_ = engine::DoScale(GetTransform(), RestingScale(), FadeDuration()).SetUpdate(true);
}

float CustomBaseButton::RestingScale() const { return customScaleSize ? initScaleSize : 1.0f; }

float CustomBaseButton::FadeDuration() const { return Colors().fadeDuration; }

void CustomBaseButton::KillTints() {
    for (const engine::Tween& tint : tints_) tint.Kill();
    tints_.clear();
}
