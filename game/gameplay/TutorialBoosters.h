// The booster tutorials: on level 4 (hint) and level 9 (freeze), 0-based, a dimming overlay
// and a pointing hand highlight the booster button until the player has used it once. The
// clock stands still meanwhile.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/tween/Tween.h"

namespace engine {
class Button;
class Camera;
class CanvasGroup;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

class TutorialBoosters : public engine::Component {
public:
    // What the tutorials point at on the in-game screen.
    struct Targets {
        engine::Button* hint = nullptr;
        engine::Button* freeze = nullptr;
        // The 3D marker the booster buttons are lined up with, and the camera it is seen through.
        engine::Transform* boosterMarker = nullptr;
        engine::Camera* camera = nullptr;
    };

    static constexpr int HINT_TUTORIAL_LEVEL = 4;
    static constexpr int FREEZE_TUTORIAL_LEVEL = 9;
    // Sibling index that brings a button in front of the overlay, and the buttons' own.
    static constexpr int FRONT_SIBLING_INDEX = 2;
    static constexpr int HINT_SIBLING_INDEX = 0;
    static constexpr int FREEZE_SIBLING_INDEX = 1;
    static constexpr float OVERLAY_FADE_DURATION = 0.2f;
    // The hand moves this far (left for the hint, right for the freeze) and back, each way in
    // HAND_MOVE_DURATION, forever.
    static constexpr float HAND_MOVE_DISTANCE = 50.0f;
    static constexpr float HAND_MOVE_DURATION = 0.7f;
    // Instruction offsets from the hand's rest position.
    static constexpr engine::Vector2 HINT_INSTRUCTION_OFFSET{-30.0f, 30.0f};
    static constexpr engine::Vector2 FREEZE_INSTRUCTION_OFFSET{70.0f, 30.0f};
    // Rest positions sit this far outward of the booster anchor in x.
    static constexpr float HAND_REST_OFFSET = 10.0f;
    // The look Create builds: the overlay's dimming, the hands' side and the gap between a
    // fingertip and its button.
    static constexpr float OVERLAY_ALPHA = 0.62f;
    static constexpr float HAND_SIZE = 150.0f;
    static constexpr float HAND_GAP = 24.0f;
    static constexpr const char* HINT_INSTRUCTION_TEXT = "Tap the hint to match a triple!";
    static constexpr const char* FREEZE_INSTRUCTION_TEXT = "Tap the freeze to stop the clock!";

    // Scene references: the overlay, the hands and the instruction labels.
    engine::Ref<engine::CanvasGroup> BoosterTutCanvasgroup;
    engine::Ref<engine::RectTransform> TutHandHint;
    engine::Ref<engine::RectTransform> TutHandFreeze;
    engine::Ref<engine::Text> TutHintInstruction;
    engine::Ref<engine::Text> TutFreezeInstruction;
    // Hand rest positions, recorded by InitPosition.
    engine::Vector2 tempAnchoredPosHint;
    engine::Vector2 tempAnchoredPosFreeze;
    // The in-game screen's booster buttons, marker and camera, and the screen's transform.
    engine::Ref<engine::Button> hintButton;
    engine::Ref<engine::Button> freezeButton;
    engine::Ref<engine::Transform> boosterMarker;
    engine::Ref<engine::Camera> screenCamera;
    engine::Ref<engine::RectTransform> stateGameTransform;

    // Starts a booster tutorial when due.
    void CheckAndShowBoosterTut();
    void EndTutorialBoosterHint();
    void EndTutorialBoosterFreeze();
    // Places the booster hands level with the in-game booster anchor.
    void InitPosition();

    void HighLightHint();
    void HighlightFreeze();
    void LowLightHint();
    void LowLightFreeze();

    // The booster tutorial's parts for the in-game screen's `targets`, on the screen's canvas
    // `gameCanvas`: the overlay as the sibling at FRONT_SIBLING_INDEX of the booster buttons
    // (hint at HINT_SIBLING_INDEX, freeze at FREEZE_SIBLING_INDEX), the hands beside their
    // buttons pointing at them and the instruction labels, all hidden, on a new object filling
    // `gameCanvas`. Build the screen's buttons first.
    static TutorialBoosters& Create(const Targets& targets, engine::RectTransform& gameCanvas);

private:
    // One booster's parts and where its tutorial puts them.
    struct Booster {
        engine::Ref<engine::Button> button;
        engine::Ref<engine::RectTransform> hand;
        engine::Ref<engine::Text> instruction;
        engine::Vector2 rest;
        engine::Vector2 instructionOffset;
        // Signed x of the hand's move towards its button.
        float reach = 0.0f;
        int siblingIndex = 0;
    };

    Booster HintBooster() const;
    Booster FreezeBooster() const;
    void Highlight(const Booster& booster);
    void Lowlight(const Booster& booster);
    // The camera the booster anchor is seen through.
    engine::Camera* SceneCamera() const;

    engine::Tween _handTween;
};
