/*
 * Connects a running level to its heads-up display. Start captures the laid-out anchors, which the
 * slides in OnEnter and OnExit work from, so it has to run before them. OnMatch and AddStarOnClear
 * launch star flights as coroutines, and StarCount rises when a flight ends in OnStarArrived, not
 * when the match is made. The click handlers check the stock and the level's state, then either
 * spend a booster or pause the level behind a popup. UpdateBoosterUI rebuilds both booster buttons
 * from GameData, so it has to follow each change of stock. Missing scene references are mostly
 * skipped, while the counting and the timing go on.
 */
#include "game/screens/StateGame.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/ValueTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/audio/AudioSystem.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/GPoolManager.h"
#include "game/core/ScreenNames.h"
#include "game/data/GameData.h"
#include "game/gameplay/ClockController.h"
#include "game/gameplay/ComboBar.h"
#include "game/gameplay/GameLogicController.h"
#include "game/gameplay/GameManager.h"
#include "game/gameplay/LightEffectNoLoop.h"
#include "game/gameplay/TutorialMain.h"
#include "game/gameplay/TutorialManager.h"
#include "game/screens/SceneLookup.h"

namespace {

using engine::Vector2;
using engine::Vector3;

// Added to the fade-in below, this makes the booster buttons tappable 0.5 + 0.3 = 0.8 s after the
// screen is entered.
constexpr float BOOSTER_FADE_DELAY = 0.5f;
constexpr float BOOSTER_FADE_IN = 0.3f;
constexpr float BOOSTER_FADE_OUT = 0.1f;
constexpr float PAUSE_FADE = 0.3f;

constexpr const char* CLEAR_STAR_SOUND = "Counter_one_shot";
constexpr const char* PREBOOSTER_SOUND = "blaster";

// Star flights.
constexpr Vector3 FLIGHT_START_SCALE{2.5f, 2.5f, 0.0f};
constexpr float LONG_FLIGHT_END_SCALE = 1.5f;
// Divided by the combo index to get the gap between two launches, so the last star of a match
// leaves less than this long after the first.
constexpr float COMBO_STAGGER = 0.5f;
constexpr float SHORT_GROW_SCALE = 2.5f;
constexpr float SHORT_GROW_DURATION = 0.25f;
// Both the pulse's place in the scale sequence and the coroutine's wait before moving, so the two
// start together. The growth is over 0.05 s earlier.
constexpr float SHORT_WAIT = 0.3f;
constexpr float SHORT_PULSE_SCALE = 3.0f;
constexpr float SHORT_PULSE_DURATION = 0.2f;
// The short flight bends through a point most of the way across and a little of the way up.
constexpr float SHORT_BEND_ACROSS = 0.8f;
constexpr float SHORT_BEND_UP = 0.2f;
// Acts on y alone, so the counter's icon stretches in height and keeps its width.
constexpr Vector3 ARRIVAL_PUNCH{0.0f, 0.1f, 0.0f};
constexpr float ARRIVAL_PUNCH_DURATION = 0.1f;
constexpr int PUNCH_VIBRATO = 10;
constexpr float PUNCH_ELASTICITY = 1.0f;

// The extra-time pre-booster.
constexpr float PREBOOSTER_GROW_SCALE = 5.0f;
constexpr float PREBOOSTER_GROW_DURATION = 0.3f;
// Together with the growth time this is also the wait used when there is no icon to animate: 0.3 +
// 0.5 = 0.8 s.
constexpr float PREBOOSTER_FLIGHT_DURATION = 0.5f;
constexpr float CLOCK_PUNCH = 0.2f;
constexpr float CLOCK_PUNCH_DURATION = 0.3f;

// Ignores null, which lets callers pass scene references that were not set.
void SetShown(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

// The badge a booster count sits in.
engine::GameObject* BadgeOf(const engine::Text* count) {
    if (!count) return nullptr;
    engine::Transform* parent = count->GetTransform().Parent();
    // A count without a parent has no badge; SetShown accepts the null.
    return parent ? &parent->GetGameObject() : nullptr;
}

void SetTappable(engine::Button* button, bool tappable) {
    if (button) button->SetInteractable(tappable);
}

// Clamps at zero, so a stock of -1 reads "0".
void SetCount(engine::Text* text, int count) {
    if (text) text->SetText(std::to_string(std::max(count, 0)));
}

// A missing way point becomes a default point rather than an error, so the flight still takes its
// time and its star is still counted.
Vector3 ScreenPointOf(const engine::RectTransform* rect) {
    if (!rect) return {};
    const Vector2 point = rect->ScreenPosition();
    return {point.x, point.y, 0.0f};
}

// Without a logic controller nothing counts as spawning, and the click handlers are not held back
// by it.
bool IsSpawning() {
    const GameLogicController* selection = GameLogicController::I();
    return selection && selection->IsSpawning();
}

// The level's own clock wins, even if it is null. ClockController::I() is asked just when there is
// no level controller at all.
ClockController* LevelClock() {
    if (const GameManager* level = SceneLookup::LevelController()) return level->GetClock();
    return ClockController::I();
}

bool IsFrozen() {
    const ClockController* clock = LevelClock();
    return clock && clock->IsFreeze();
}

// The level held by the level controller, which is a different source from
// GameData::GetCurrentLevel() used for the level number and the booster locks. Without a
// controller it is 0, which selects the short star flight in OnMatch.
int LevelPlayed() {
    const GameManager* level = SceneLookup::LevelController();
    return level ? level->CurrentLevel() : 0;
}

void OpenPopup(std::string_view name) {
    if (StateManager* screens = SceneLookup::Screens()) screens->LoadPopup(name);
}

// Pausing for a popup that covers play: the combo stops, touches stop, the level is saved.
void PauseForPopup(GameManager& level, std::string_view popup) {
    ComboBar::PauseComboBar();
    OpenPopup(popup);
    level.OnPause();
    level.CheckAndSaveGame();
}

// Changes the height alone; the horizontal place from the layout is kept.
void PlaceOnMarker(engine::RectTransform* rect, float screenHeight) {
    if (!rect) return;
    const Vector2 at = rect->ScreenPosition();
    rect->SetScreenPosition({at.x, screenHeight});
}

engine::RectTransform* RectOf(const engine::Component* component) {
    return component ? component->GetComponent<engine::RectTransform>() : nullptr;
}

}  // namespace

// The anchors are read here while the panels still stand where the layout put them. Once a slide
// has moved a panel, its anchors may no longer describe its resting place.
void StateGame::Start() {
    CaptureAnchors();
    PlaceOnMarkers();
    if (BoosterCanvasGroup) {
        // Alpha and raycasts go together: a group that is merely transparent could still take taps
        // meant for the play area.
        BoosterCanvasGroup->SetAlpha(0.0f);
        BoosterCanvasGroup->SetBlocksRaycasts(false);
    }
    // The effects stay off until OnPreboosterLanded switches them on and plays them.
    for (const engine::Ref<LightEffectNoLoop>& effect : LightEffectNoLoops) {
        if (effect) effect->GetGameObject().SetActive(false);
    }
}

void StateGame::OnEnter(bool isAnim) {
    (void)isAnim;
    if (BoosterCanvasGroup) {
        engine::CanvasGroup* group = BoosterCanvasGroup.Get();
        // A fade-out from a quick exit may still be running and would pull the alpha the other
        // way.
        engine::Tweens::KillTarget(*group);
        // The booster buttons take taps only once they are fully shown.
        engine::DoFade(*group, 1.0f, BOOSTER_FADE_IN).SetDelay(BOOSTER_FADE_DELAY).OnComplete([group] {
            group->SetBlocksRaycasts(true);
        });
    }
    if (ComboBar* combo = ComboBar::I()) combo->Show();
    ShowLevelNumber();
    if (ImagePause) {
        // Starting from zero makes the pause button fade in over its full range, whatever alpha
        // the last exit left.
        ExtensionMethods::SetAlpha(ImagePause.Get(), 0.0f);
        engine::Tweens::KillTarget(*ImagePause);
        engine::DoFade(*ImagePause, 1.0f, PAUSE_FADE);
    }
    SlideIn(RtPanelStar.Get(), eDirection::Left, TransformPanelStarAnchorMin, TransformPanelStarAnchorMax);
    SlideIn(RtPanelLevel.Get(), eDirection::Right, TransformPanelLevelAnchorMin, TransformPanelLevelAnchorMax);
    // Level 0 is played without the clock panel, so the panel is put away at once instead of
    // sliding in.
    if (GameData::GetCurrentLevel() != 0) {
        ShowTimeProgress();
    } else if (TransformTimeProgress) {
        ExtensionMethods::HideNoAnim(*TransformTimeProgress, eDirection::Top, TransformTimeProgressAnchorMin,
                                     TransformTimeProgressAnchorMax);
    }
    UpdateBoosterUI();
}

void StateGame::OnExit(bool isAnim) {
    (void)isAnim;
    // A freeze ends with the screen, so it does not carry on while another screen is shown.
    if (ClockController* clock = LevelClock()) clock->EndFreeze();
    if (BoosterCanvasGroup) {
        // Taps are refused from the first moment of the exit, not after the fade. Killing the
        // entry fade matters too, because its completion would turn raycasts on again.
        BoosterCanvasGroup->SetBlocksRaycasts(false);
        engine::Tweens::KillTarget(*BoosterCanvasGroup);
        engine::DoFade(*BoosterCanvasGroup, 0.0f, BOOSTER_FADE_OUT);
    }
    // Fades still coming in from entering give way to the fades out.
    if (ComboBar* combo = ComboBar::I(); combo && combo->CanvasGroup()) {
        engine::Tweens::KillTarget(*combo->CanvasGroup());
        engine::DoFade(*combo->CanvasGroup(), 0.0f, BOOSTER_FADE_OUT);
    }
    if (ImagePause) {
        engine::Tweens::KillTarget(*ImagePause);
        engine::DoFade(*ImagePause, 0.0f, PAUSE_FADE);
    }
    SlideOut(RtPanelLevel.Get(), eDirection::Right, TransformPanelLevelAnchorMin, TransformPanelLevelAnchorMax);
    SlideOut(RtPanelStar.Get(), eDirection::Left, TransformPanelStarAnchorMin, TransformPanelStarAnchorMax);
    // Level 0 has no clock panel on show, so there is nothing to slide out. The number comes from
    // the level controller here, whereas OnEnter asks GameData.
    if (LevelPlayed() != 0) {
        SlideOut(TransformTimeProgress.Get(), eDirection::Top, TransformTimeProgressAnchorMin,
                 TransformTimeProgressAnchorMax);
    }
}

void StateGame::GoBack() { GameState::GoBack(); }

// A missing state machine counts as not busy. The other conditions for pausing are left to
// OnPauseClicked, so key and button obey the same rules.
void StateGame::OnKeyBack() {
    const StateManager* screens = SceneLookup::Screens();
    if (screens && screens->IsBusy()) return;
    OnPauseClicked();
}

// Early levels fly one star from the place of the match. From COMBO_STARS_LEVEL on, the stars
// leave from RectStart instead, `pos` plays no part, and their number follows the combo bar.
void StateGame::OnMatch(engine::Vector3 pos, int combo) {
    (void)combo;
    if (LevelPlayed() < COMBO_STARS_LEVEL) {
        // Without a camera the position is taken as a screen point as it is.
        const Vector3 screenPoint = CameraMain ? CameraMain->WorldToScreenPoint(pos) : pos;
        StartCoroutine(IShortFlightStar(screenPoint));
        return;
    }
    const ComboBar* comboBar = ComboBar::I();
    // The floor of 1 covers a missing bar and an index of 0, and keeps the division two lines
    // below from dividing by zero.
    const int comboIndex = std::max(comboBar ? comboBar->ComboIndex() : 1, 1);
    const int stars = StarsForCombo(comboIndex);
    // A higher combo packs its stars closer. Index 4 gives 3 stars with a gap of 0.5 / 4 = 0.125
    // s, launched at 0, 0.125 and 0.25 s.
    const float stagger = COMBO_STAGGER / static_cast<float>(comboIndex);
    const Vector3 endScale = Vector3::One() * LONG_FLIGHT_END_SCALE;
    for (int i = 0; i < stars; ++i) {
        StartCoroutine(IFlyStar(ScreenPointOf(RectStart.Get()), ScreenPointOf(MiddlePoint.Get()),
                                ScreenPointOf(RectTo.Get()), LONG_FLIGHT_DURATION, FLIGHT_START_SCALE, endScale,
                                stagger * static_cast<float>(i)));
    }
}

void StateGame::AddStarOnClear() {
    AudioSystem::instance.playEffect(CLEAR_STAR_SOUND);
    const Vector3 start = ScreenPointOf(RectStart01.Get());
    // A control point straight below the start makes the star dip first and then swing up towards
    // the counter.
    const Vector3 bend = start - Vector3{0.0f, CLEAR_FLIGHT_DROP, 0.0f};
    StartCoroutine(IFlyStar(start, bend, ScreenPointOf(RectTo.Get()), CLEAR_FLIGHT_DURATION, FLIGHT_START_SCALE,
                            Vector3::One(), 0.0f));
}

void StateGame::OnStartNewLevel() {
    if (TutorialManager* tutorial = TutorialManager::I(); tutorial && tutorial->TutorialMain) {
        tutorial->TutorialMain->ResetTut();
    }
    // The text has to be refreshed with the count, as nothing else redraws it until the next star
    // lands.
    StarCount = 0;
    UpdateStarQuanlityText();
    ComboBar* combo = ComboBar::I();
    if (!combo) return;
    engine::Transform& bar = combo->GetTransform();
    const bool used = LevelPlayed() >= COMBO_STARS_LEVEL;
    // Switching the first child leaves the bar's own object active. Levels below COMBO_STARS_LEVEL
    // earn no combo stars, so the bar has nothing to show there.
    if (bar.ChildCount() > 0) bar.GetChild(0).GetGameObject().SetActive(used);
    if (used) combo->ResetCombo();
}

void StateGame::OnUsePreboosterTime() {
    if (!PreboosterTimeImage) {
        engine::DelayedCall(PREBOOSTER_GROW_DURATION + PREBOOSTER_FLIGHT_DURATION, [this] { OnPreboosterLanded(); })
            .SetTarget(*this);
        return;
    }
    engine::RectTransform& image = *PreboosterTimeImage;
    image.GetGameObject().SetActive(true);
    image.SetAnchoredPosition(PREBOOSTER_IMAGE_START);
    engine::Transform& transform = image.GetTransform();
    engine::Tweens::KillTarget(transform);
    // Growing from zero with OutBack lets the icon pop up slightly past its full size and settle.
    transform.SetLocalScale(Vector3::Zero());
    // Either point may be missing: with one the icon flies straight to it, with none it grows and
    // shrinks on the spot.
    std::vector<Vector3> path;
    if (MagicPos) path.push_back(MagicPos->GetTransform().Position());
    if (Clock) path.push_back(Clock->GetTransform().Position());
    engine::Sequence sequence = engine::DoSequence().SetTarget(*this);
    sequence.Append(engine::DoScale(transform, PREBOOSTER_GROW_SCALE, PREBOOSTER_GROW_DURATION)
                        .SetEase(engine::Ease::OutBack));
    sequence.Append(engine::DoScale(transform, 1.0f, PREBOOSTER_FLIGHT_DURATION).SetEase(engine::Ease::InSine));
    if (!path.empty()) {
        // Join runs beside the tween appended last, so the move and the shrink share the time from
        // 0.3 to 0.8 s, and the icon is back at scale 1 when it reaches the clock.
        sequence.Join(engine::DoPath(transform, std::move(path), PREBOOSTER_FLIGHT_DURATION)
                          .SetEase(engine::Ease::InSine));
    }
    sequence.OnComplete([this] { OnPreboosterLanded(); });
}

void StateGame::UpdateLevelText() {
    ShowLevelNumber();
    UpdateBoosterUI();
}

void StateGame::ShowTimeProgress() {
    SlideIn(TransformTimeProgress.Get(), eDirection::Top, TransformTimeProgressAnchorMin,
            TransformTimeProgressAnchorMax);
}

// Works in two passes: both buttons go back to a neutral state, then each update method turns on
// what its lock, stock and freeze call for. The reset has to come first, since it would wipe out
// what the update set.
void StateGame::UpdateBoosterUI() {
    const int level = GameData::GetCurrentLevel();
    ResetBoosterButton(Hints, ButtonHint.Get(), HintQuanlity.Get(), overlayButtonHint.Get(), hintPlusSign.Get());
    ResetBoosterButton(Freeze, ButtonFreeze.Get(), FreezeQuanlity.Get(), overlayButtonFreeze.Get(),
                       freezePlusSign.Get());
    UpdateHintButton(level);
    UpdateFreezeButton(level);
}

void StateGame::OnHintChange() { UpdateBoosterUI(); }

void StateGame::OnFreezeChange() { UpdateBoosterUI(); }

void StateGame::ShowTopRightFunctionButton() { SetShown(TRButton.Get(), true); }

void StateGame::HideTopRightFunctionButton() { SetShown(TRButton.Get(), false); }

void StateGame::UpdateStarQuanlityText() {
    if (StarQuanlity) StarQuanlity->SetText(std::to_string(StarCount));
}

void StateGame::OnHintClicked() {
    if (isPreventFastHint) return;
    // Set ahead of the checks below, so a tap that is refused also starts the 0.5 s guard. The
    // final argument keeps the delay on unscaled time, which lets it run out while the game is
    // paused.
    isPreventFastHint = true;
    engine::DelayedCall(FAST_HINT_GUARD, [this] { isPreventFastHint = false; }, true).SetTarget(*this);
    GameManager* level = SceneLookup::LevelController();
    if (!level) return;
    const int hints = GameData::GetHint();
    // With hints in stock but a level that refuses boosters, the tap does nothing: the shop below
    // opens for an empty stock alone.
    if (hints > 0 && level->CanUseBooster()) {
        GameData::IncreaseHint(-1);
        level->OnHint();
        UpdateBoosterUI();
        return;
    }
    if (!IsSpawning() && !level->DisableTouch() && hints <= 0) PauseForPopup(*level, ScreenNames::SHOP_HINT);
}

void StateGame::OnFreezeTimeClicked() {
    // Repeats the lock of the button itself, so a call from elsewhere cannot spend a freeze early.
    if (GameData::GetCurrentLevel() < FREEZE_UNLOCK_LEVEL) return;
    GameManager* level = SceneLookup::LevelController();
    if (!level) return;
    const int freezes = GameData::GetFreeze();
    // A running freeze blocks a second one, which keeps the stock from being spent on time that is
    // already stopped.
    if (freezes > 0 && !IsFrozen() && level->CanUseBooster()) {
        GameData::IncreaseFreeze(-1);
        level->OnFreeze();
        UpdateBoosterUI();
        return;
    }
    // Opening the shop pauses and saves the level, so it waits until pieces have spawned, touches
    // are on and no effect is playing.
    const bool idle = !IsSpawning() && !level->DisableTouch() && GameManager::NumPlayingEffect() <= 0;
    if (idle && freezes <= 0) PauseForPopup(*level, ScreenNames::SHOP_FREEZE);
}

void StateGame::OnPauseClicked() {
    GameManager* level = SceneLookup::LevelController();
    // Level 0 cannot be paused, by the button or by the back key.
    if (!level || level->CurrentLevel() == 0) return;
    if (IsSpawning() || GameManager::NumPlayingEffect() > 0 || level->DisableTouch()) return;
    PauseForPopup(*level, ScreenNames::PAUSE);
}

// Combos 1 and 2 both earn one star; after that each step adds one, so 3 gives 2 and 5 gives 4.
int StateGame::StarsForCombo(int comboIndex) { return std::max(comboIndex, 2) - 1; }

// The three weights add up to 1. At t = 0 the result is p0 and at t = 1 it is p2, while p1 just
// pulls the curve: at t = 0.5 the mix is a quarter of p0, half of p1 and a quarter of p2.
engine::Vector3 StateGame::QuadraticBezier(engine::Vector3 p0, engine::Vector3 p1, engine::Vector3 p2, float t) {
    const float u = 1.0f - t;
    return p0 * (u * u) + p1 * (2.0f * u * t) + p2 * (t * t);
}

// The points are taken by value because the coroutine goes on after its caller has returned, when
// references to the caller's temporaries would dangle. `duration` must be above zero, as it
// divides the elapsed time.
engine::Coroutine StateGame::IFlyStar(engine::Vector3 p0, engine::Vector3 p1, engine::Vector3 p2, float duration,
                                      engine::Vector3 startScale, engine::Vector3 endScale, float delay) {
    if (delay > 0.0f) co_await engine::WaitRealtime(delay);
    // Spawned after the delay, so a star waiting for its turn is neither visible nor taken from
    // the pool.
    engine::Ref<engine::GameObject> star = SpawnStar(p0, startScale);
    const double start = engine::Time::UnscaledSeconds();
    while (true) {
        // The clamp makes the final pass use exactly t = 1, so a long frame cannot carry the star
        // past its target. The exit test follows the drawing for the same reason.
        const float t = std::min(static_cast<float>(engine::Time::UnscaledSeconds() - start) / duration, 1.0f);
        if (star) {
            PlaceStar(*star, QuadraticBezier(p0, p1, p2, t));
            star->GetTransform().SetLocalScale(Vector3::LerpUnclamped(startScale, endScale, t));
        }
        if (t >= 1.0f) break;
        co_await engine::NextFrame();
    }
    OnStarArrived(star);
}

engine::Coroutine StateGame::IShortFlightStar(engine::Vector3 screenPoint) {
    engine::Ref<engine::GameObject> star = SpawnStar(screenPoint, Vector3::Zero());
    if (star) {
        engine::Transform& transform = star->GetTransform();
        // The scale runs 0 to 2.5 by 0.25 s, rests, rises to 3 between 0.3 and 0.5 s and falls to
        // 1 by 0.7 s. The flight lasts from 0.3 to 0.7 s, so the star lands at its normal size.
        // SetUpdate(true) keeps the sequence on unscaled time like the coroutine.
        engine::DoSequence()
            .Append(engine::DoScale(transform, SHORT_GROW_SCALE, SHORT_GROW_DURATION))
            .Insert(SHORT_WAIT, engine::DoScale(transform, SHORT_PULSE_SCALE, SHORT_PULSE_DURATION))
            .Append(engine::DoScale(transform, 1.0f, SHORT_PULSE_DURATION))
            .SetUpdate(true)
            .SetTarget(transform);
    }
    co_await engine::WaitRealtime(SHORT_WAIT);
    const Vector3 end = ScreenPointOf(RectTo.Get());
    // Most of the way across but little of the way up, so the star sets off sideways and climbs
    // late. From (100, 200) to (600, 1200) the bend is at (500, 400).
    const Vector3 bend{screenPoint.x + SHORT_BEND_ACROSS * (end.x - screenPoint.x),
                       screenPoint.y + SHORT_BEND_UP * (end.y - screenPoint.y), end.z};
    const double start = engine::Time::UnscaledSeconds();
    while (true) {
        const float elapsed = static_cast<float>(engine::Time::UnscaledSeconds() - start);
        const float t = std::min(elapsed / SHORT_FLIGHT_DURATION, 1.0f);
        if (star) PlaceStar(*star, QuadraticBezier(screenPoint, bend, end, t));
        if (t >= 1.0f) break;
        co_await engine::NextFrame();
    }
    OnStarArrived(star);
}

// A missing panel leaves its anchors at their defaults, which does no harm because SlideIn and
// SlideOut skip that panel too.
void StateGame::CaptureAnchors() {
    if (TransformTextLevel) {
        TransformTextLevelAnchorMin = TransformTextLevel->AnchorMin();
        TransformTextLevelAnchorMax = TransformTextLevel->AnchorMax();
    }
    if (TransformTimeProgress) {
        TransformTimeProgressAnchorMin = TransformTimeProgress->AnchorMin();
        TransformTimeProgressAnchorMax = TransformTimeProgress->AnchorMax();
    }
    if (RtPanelStar) {
        TransformPanelStarAnchorMin = RtPanelStar->AnchorMin();
        TransformPanelStarAnchorMax = RtPanelStar->AnchorMax();
    }
    if (RtPanelLevel) {
        TransformPanelLevelAnchorMin = RtPanelLevel->AnchorMin();
        TransformPanelLevelAnchorMax = RtPanelLevel->AnchorMax();
    }
}

void StateGame::PlaceOnMarkers() {
    // Without a camera the markers have no screen height, and everything stays where the layout
    // put it.
    if (!CameraMain) return;
    if (worldTransformBooster) {
        const float height = CameraMain->WorldToScreenPoint(worldTransformBooster->Position()).y;
        PlaceOnMarker(RectOf(ButtonHint.Get()), height);
        PlaceOnMarker(RectOf(ButtonFreeze.Get()), height);
        PlaceOnMarker(RectOf(ButtonPause.Get()), height);
    }
    if (worldTransformComboBar) {
        const float height = CameraMain->WorldToScreenPoint(worldTransformComboBar->Position()).y;
        PlaceOnMarker(RectOf(ComboBar::I()), height);
    }
}

void StateGame::ShowLevelNumber() {
    // Levels are counted from 0 inside and from 1 on screen, so level 0 reads "1".
    if (TextLevel) TextLevel->SetText(std::to_string(GameData::GetCurrentLevel() + 1));
}

void StateGame::SlideIn(engine::RectTransform* rect, eDirection direction, engine::Vector2 anchorMin,
                        engine::Vector2 anchorMax) {
    if (!rect) return;
    ExtensionMethods::Show(*rect, direction, anchorMin, anchorMax, {}, {}, engine::Ease::OutCirc,
                           PANEL_SLIDE_DURATION);
}

void StateGame::SlideOut(engine::RectTransform* rect, eDirection direction, engine::Vector2 anchorMin,
                         engine::Vector2 anchorMax) {
    if (!rect) return;
    ExtensionMethods::Hide(*rect, direction, anchorMin, anchorMax, {}, engine::Ease::InCirc, {}, 0.0f, durationOut);
}

// Hides both looks, the badge, the overlay and the plus sign, and leaves the button tappable. The
// update methods rely on this and mostly turn things on.
void StateGame::ResetBoosterButton(const std::array<engine::Ref<engine::GameObject>, 2>& looks, engine::Button* button,
                                   const engine::Text* count, engine::GameObject* overlay,
                                   engine::GameObject* plusSign) {
    for (const engine::Ref<engine::GameObject>& look : looks) SetShown(look.Get(), false);
    SetTappable(button, true);
    SetShown(BadgeOf(count), false);
    SetShown(overlay, false);
    SetShown(plusSign, false);
}

void StateGame::UpdateHintButton(int level) {
    // While locked, the badge and the plus sign simply stay hidden from the reset.
    if (level < HINT_UNLOCK_LEVEL) {
        SetShown(Hints[0].Get(), true);
        SetShown(overlayButtonHint.Get(), true);
        SetTappable(ButtonHint.Get(), false);
        return;
    }
    SetShown(Hints[1].Get(), true);
    SetShown(BadgeOf(HintQuanlity.Get()), true);
    const int hints = GameData::GetHint();
    SetCount(HintQuanlity.Get(), hints);
    // An empty stock turns the tap into a visit to the shop.
    SetShown(hintPlusSign.Get(), hints <= 0);
    if (GameData::ShouldShowHintBoosterAnim()) GameData::ShowHintBoosterAnim();
}

void StateGame::UpdateFreezeButton(int level) {
    if (level < FREEZE_UNLOCK_LEVEL) {
        SetShown(Freeze[0].Get(), true);
        SetShown(overlayButtonFreeze.Get(), true);
        SetTappable(ButtonFreeze.Get(), false);
        return;
    }
    SetShown(Freeze[1].Get(), true);
    SetShown(BadgeOf(FreezeQuanlity.Get()), true);
    const int freezes = GameData::GetFreeze();
    // Read once so that button, overlay and plus sign agree. During a freeze the button is dimmed
    // and dead, and the plus sign stays away even with an empty stock.
    const bool frozen = IsFrozen();
    SetCount(FreezeQuanlity.Get(), freezes);
    SetTappable(ButtonFreeze.Get(), !frozen);
    SetShown(overlayButtonFreeze.Get(), frozen);
    SetShown(freezePlusSign.Get(), freezes <= 0 && !frozen);
    if (GameData::ShouldShowFreezeBoosterAnim()) GameData::ShowFreezeBoosterAnim();
}

engine::Ref<engine::GameObject> StateGame::SpawnStar(engine::Vector3 screenPoint, engine::Vector3 scale) {
    if (!Star) return {};
    engine::GameObject* star = GPoolManager::I()->Spawn(Star.get());
    if (!star) return {};
    star->SetActive(true);
    engine::Transform& transform = star->GetTransform();
    // A pooled star can still carry tweens from its last flight, such as the short flight's scale
    // sequence, and they would fight the new scale.
    engine::Tweens::KillTarget(transform);
    transform.SetParent(&GetTransform(), false);
    // As the last sibling the star is drawn over the rest of the display.
    transform.SetAsLastSibling();
    transform.SetLocalScale(scale);
    PlaceStar(*star, screenPoint);
    return engine::Ref<engine::GameObject>(star);
}

// The rectangle takes a screen point directly. A star without one gets the point as its position,
// with z included.
void StateGame::PlaceStar(engine::GameObject& star, engine::Vector3 screenPoint) {
    if (auto* rect = star.GetComponent<engine::RectTransform>()) {
        rect->SetScreenPosition({screenPoint.x, screenPoint.y});
        return;
    }
    star.GetTransform().SetPosition(screenPoint);
}

void StateGame::OnStarArrived(const engine::Ref<engine::GameObject>& star) {
    if (RectTo) {
        engine::Transform& target = RectTo->GetTransform();
        // Completing, not killing, returns the icon to its resting scale, so the punches of stars
        // that land close together do not add up.
        engine::Tweens::CompleteTarget(target);
        engine::DoPunchScale(target, ARRIVAL_PUNCH, ARRIVAL_PUNCH_DURATION, PUNCH_VIBRATO, PUNCH_ELASTICITY);
    }
    // Outside the test for the star object, so a flight that had no star to draw still counts.
    ++StarCount;
    UpdateStarQuanlityText();
    // The pool may have taken the star back already (the play area was emptied).
    if (star && star->ActiveSelf()) GPoolManager::I()->Despawn(star.Get());
}

void StateGame::OnPreboosterLanded() {
    for (const engine::Ref<LightEffectNoLoop>& effect : LightEffectNoLoops) {
        if (!effect) continue;
        // Has to precede DoAnim, because Start left these objects inactive.
        effect->GetGameObject().SetActive(true);
        effect->DoAnim();
    }
    AudioSystem::instance.playEffect(PREBOOSTER_SOUND);
    if (ClockController* clock = LevelClock()) clock->AddTime(GameManager::PREBOOSTER_TIME);
    if (Clock) {
        engine::DoPunchScale(Clock->GetTransform(), Vector3::One() * CLOCK_PUNCH, CLOCK_PUNCH_DURATION, PUNCH_VIBRATO,
                             PUNCH_ELASTICITY);
    }
    // Puts the icon away until OnUsePreboosterTime shows it again.
    SetShown(PreboosterTimeImage ? &PreboosterTimeImage->GetGameObject() : nullptr, false);
}
