// The in-game screen (state "Game"): the heads-up display over the play area. It shows the
// level number, the stars of this level, the clock panel, the hint and freeze buttons with
// their stocks and the pause button; it flies the stars that matches and the end-of-level
// count-down earn into the star counter, and plays the extra-time pre-booster animation.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/coroutine/Coroutine.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "game/screens/GameState.h"
#include "game/screens/eDirection.h"

namespace engine {
class Button;
class Camera;
class CanvasGroup;
class GameObject;
class Image;
class Prefab;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

class LightEffectNoLoop;

class StateGame : public GameState {
public:
    // Boosters unlock from these 0-based levels.
    static constexpr int HINT_UNLOCK_LEVEL = 4;
    static constexpr int FREEZE_UNLOCK_LEVEL = 9;
    // Further hint taps are ignored this long after one (unscaled time).
    static constexpr float FAST_HINT_GUARD = 0.5f;
    // Panel slides in and out.
    static constexpr float PANEL_SLIDE_DURATION = 1.0f;
    static constexpr engine::Vector2 PREBOOSTER_IMAGE_START{0.0f, -714.0f};
    // Star flights: long (matches from level 2), short (levels 0 and 1), clear (count-down).
    static constexpr float LONG_FLIGHT_DURATION = 1.0f;
    static constexpr float SHORT_FLIGHT_DURATION = 0.4f;
    static constexpr float CLEAR_FLIGHT_DURATION = 0.5f;
    // The clear flight bends through its start moved this far down.
    static constexpr float CLEAR_FLIGHT_DROP = 200.0f;
    // Levels below this give one short-flight star per match.
    static constexpr int COMBO_STARS_LEVEL = 2;

    // Scene references.
    engine::Ref<engine::Camera> CameraMain;
    // Booster stocks; each sits in a badge (the text's parent) shown or hidden as a whole.
    engine::Ref<engine::Text> HintQuanlity;
    engine::Ref<engine::Text> FreezeQuanlity;
    engine::Ref<engine::Text> StarQuanlity;
    engine::Ref<engine::Button> ButtonHint;
    engine::Ref<engine::Button> ButtonFreeze;
    engine::Ref<engine::Button> ButtonPause;
    // Dimming overlays over a locked or unusable booster button.
    engine::Ref<engine::GameObject> overlayButtonHint;
    engine::Ref<engine::GameObject> overlayButtonFreeze;
    // Plus marks on a booster button whose stock is 0.
    engine::Ref<engine::GameObject> hintPlusSign;
    engine::Ref<engine::GameObject> freezePlusSign;
    // [0] the locked look of the button, [1] the unlocked look.
    std::array<engine::Ref<engine::GameObject>, 2> Hints{};
    std::array<engine::Ref<engine::GameObject>, 2> Freeze{};
    // Holds the booster buttons; faded in after entering.
    engine::Ref<engine::CanvasGroup> BoosterCanvasGroup;
    engine::Ref<engine::Text> TextLevel;
    engine::Ref<engine::Image> ImagePause;
    // The star panel (slides from the left), the level panel (right), the clock panel (top).
    engine::Ref<engine::RectTransform> RtPanelStar;
    engine::Ref<engine::RectTransform> RtPanelLevel;
    engine::Ref<engine::RectTransform> TransformTimeProgress;
    // Its anchors are captured but not animated.
    engine::Ref<engine::RectTransform> TransformTextLevel;
    // Anchors as laid out, captured in Start.
    engine::Vector2 TransformTextLevelAnchorMin;
    engine::Vector2 TransformTextLevelAnchorMax;
    engine::Vector2 TransformTimeProgressAnchorMin;
    engine::Vector2 TransformTimeProgressAnchorMax;
    engine::Vector2 TransformPanelStarAnchorMin;
    engine::Vector2 TransformPanelStarAnchorMax;
    engine::Vector2 TransformPanelLevelAnchorMin;
    engine::Vector2 TransformPanelLevelAnchorMax;
    // Way points of the star flights; RectTo is the star counter's icon.
    engine::Ref<engine::RectTransform> RectStart;
    engine::Ref<engine::RectTransform> MiddlePoint;
    engine::Ref<engine::RectTransform> RectStart01;
    engine::Ref<engine::RectTransform> RectTo;
    // The flying star, taken from and returned to the object pool.
    std::shared_ptr<engine::Prefab> Star;
    // 3D markers whose on-screen height sets the height of the HUD buttons and the combo bar.
    engine::Ref<engine::Transform> worldTransformBooster;
    engine::Ref<engine::Transform> worldTransformComboBar;
    // The top-right button group, hidden while a popup is open.
    engine::Ref<engine::GameObject> TRButton;
    // Stars collected in the current level; 0 at each level start.
    int StarCount = 0;
    // One-shot light effects played when the extra-time booster lands.
    std::vector<engine::Ref<LightEffectNoLoop>> LightEffectNoLoops;
    // Way point, flying icon and target of the extra-time animation.
    engine::Ref<engine::RectTransform> MagicPos;
    engine::Ref<engine::RectTransform> PreboosterTimeImage;
    engine::Ref<engine::RectTransform> Clock;
    // Set for FAST_HINT_GUARD after a hint tap.
    bool isPreventFastHint = false;

    // Captures anchors, places the buttons and the combo bar, hides the boosters.
    void Start() override;

    void OnEnter(bool isAnim = true) override;
    void OnExit(bool isAnim = true) override;
    void GoBack() override;
    // Acts as the pause button while the state machine is not busy.
    void OnKeyBack() override;

    // Awards and flies the match's stars; `combo` is not used.
    void OnMatch(engine::Vector3 pos, int combo);
    // Flies one star from RectStart01.
    void AddStarOnClear();
    void OnStartNewLevel();
    // Extra-time animation, then GameManager::PREBOOSTER_TIME more on the clock.
    void OnUsePreboosterTime();
    void UpdateLevelText();
    // Slides the clock panel in from the top.
    void ShowTimeProgress();
    // Refreshes both booster buttons.
    void UpdateBoosterUI();
    void OnHintChange();
    void OnFreezeChange();
    void ShowTopRightFunctionButton() override;
    void HideTopRightFunctionButton() override;
    void UpdateStarQuanlityText();

    // Bound to the HUD buttons.
    void OnHintClicked();
    void OnFreezeTimeClicked();
    void OnPauseClicked();

    // Stars a match earns from level COMBO_STARS_LEVEL on: max(combo, 2) - 1.
    static int StarsForCombo(int comboIndex);
    // The quadratic Bezier point of the star flights.
    static engine::Vector3 QuadraticBezier(engine::Vector3 p0, engine::Vector3 p1, engine::Vector3 p2, float t);

private:
    // One star along a flight: from p0 through p1 to p2 in `duration`, scaling from
    // startScale to endScale, starting after `delay` (unscaled time). Adds to StarCount on
    // arrival.
    engine::Coroutine IFlyStar(engine::Vector3 p0, engine::Vector3 p1, engine::Vector3 p2, float duration,
                               engine::Vector3 startScale, engine::Vector3 endScale, float delay);
    // The short flight of levels 0 and 1, from the match's screen point.
    engine::Coroutine IShortFlightStar(engine::Vector3 screenPoint);

    void CaptureAnchors();
    // Lines the HUD buttons and the combo bar up with their world markers.
    void PlaceOnMarkers();
    void ShowLevelNumber();
    void SlideIn(engine::RectTransform* rect, eDirection direction, engine::Vector2 anchorMin,
                 engine::Vector2 anchorMax);
    void SlideOut(engine::RectTransform* rect, eDirection direction, engine::Vector2 anchorMin,
                  engine::Vector2 anchorMax);
    static void ResetBoosterButton(const std::array<engine::Ref<engine::GameObject>, 2>& looks, engine::Button* button,
                                   const engine::Text* count, engine::GameObject* overlay,
                                   engine::GameObject* plusSign);
    void UpdateHintButton(int level);
    void UpdateFreezeButton(int level);
    // A pooled star under this screen at a screen point; empty without a star template (the
    // flight then only keeps its time and its count).
    engine::Ref<engine::GameObject> SpawnStar(engine::Vector3 screenPoint, engine::Vector3 scale);
    static void PlaceStar(engine::GameObject& star, engine::Vector3 screenPoint);
    void OnStarArrived(const engine::Ref<engine::GameObject>& star);
    // The end of the extra-time animation: light, sound, the time itself.
    void OnPreboosterLanded();
};
