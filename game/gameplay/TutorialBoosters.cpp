/*
 * Builds the booster tutorials and switches them on and off. Create makes the hidden parts,
 * InitPosition then records where the hands rest, and only after that can CheckAndShowBoosterTut
 * place them properly. The hint and the freeze share one code path: HintBooster and FreezeBooster
 * gather the parts and numbers of each, and Highlight and Lowlight work on that bundle. Both
 * boosters share the overlay and _handTween, so one tutorial shows at a time. Highlight raises the
 * tutorial flag on TutorialManager, and the EndTutorialBooster methods lower it.
 */
#include "game/gameplay/TutorialBoosters.h"

#include <string>

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteRegistry.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/content/ui/UiIcons.h"
#include "game/content/ui/UiStyle.h"
#include "game/data/GameData.h"
#include "game/gameplay/GameManager.h"
#include "game/gameplay/TutorialManager.h"

namespace {

using engine::RectTransform;
using engine::Vector2;

constexpr const char* HAND_ICON = "hand";
// Big enough to cover the screen from wherever the button row sits.
constexpr float OVERLAY_SIDE = 8000.0f;
// The dimming strength sits in the image's colour, so Highlight can fade the group's alpha all the
// way to 1.
constexpr engine::Color OVERLAY_COLOR{0.05f, 0.03f, 0.12f, TutorialBoosters::OVERLAY_ALPHA};
constexpr Vector2 LABEL_SIZE{560.0f, 90.0f};
constexpr float LABEL_FONT_SIZE = 44.0f;
// Divided by the label height of 90 this gives a pivot y of about -1.11, which puts the bottom
// edge 100 units above the point where the label is placed.
constexpr float LABEL_LIFT = 100.0f;
// The hand icon points up; these turn it towards its button.
constexpr float POINT_LEFT = 90.0f;
constexpr float POINT_RIGHT = -90.0f;

// Accepts null, so callers can pass references that were not set.
void SetVisible(engine::Component* part, bool visible) {
    if (part) part->GetGameObject().SetActive(visible);
}

// With both anchors on one point the size delta is the actual size.
RectTransform& Centred(const char* name, RectTransform& parent, Vector2 anchor, Vector2 size) {
    RectTransform& rect = RectTransform::Create(name, parent.GetTransform());
    rect.SetAnchors(anchor, anchor);
    rect.SetSizeDelta(size);
    return rect;
}

// A hand whose fingertip rests `side` (-1 left, +1 right) of `button`, pointing at it.
RectTransform& BuildHand(const char* name, RectTransform& parent, Vector2 anchor, const engine::Button* button,
                         float side) {
    RectTransform& hand = Centred(name, parent, anchor, {TutorialBoosters::HAND_SIZE, TutorialBoosters::HAND_SIZE});
    hand.SetPivot(TutorialManager::HAND_TIP_PIVOT);
    hand.GetTransform().SetLocalEulerAngles({0.0f, 0.0f, side > 0.0f ? POINT_LEFT : POINT_RIGHT});
    auto& image = hand.GetGameObject().AddComponent<engine::Image>();
    image.SetSprite(engine::SpriteRegistry::Find(HAND_ICON));
    image.SetPreserveAspect(true);
    // The hand moves over its button, so taps have to pass through it.
    image.SetRaycastTarget(false);
    if (button) {
        const RectTransform* buttonRect = button->GetGameObject().GetComponent<RectTransform>();
        if (buttonRect) {
            // The button has a different parent, so its place goes through screen space and is
            // read back in the hand's own coordinates. With at.x = 100 and a button 160 wide, the
            // hint hand lands at 100 + 80 + 24 = 204 and the freeze hand at 100 - 104 = -4.
            hand.SetScreenPosition(buttonRect->ScreenPosition());
            Vector2 at = hand.AnchoredPosition();
            hand.SetAnchoredPosition({at.x + side * (buttonRect->Size().x * 0.5f + TutorialBoosters::HAND_GAP), at.y});
        }
    }
    hand.GetGameObject().SetActive(false);
    return hand;
}

engine::Text& BuildLabel(const char* name, RectTransform& parent, Vector2 anchor, const std::string& text) {
    RectTransform& rect = Centred(name, parent, anchor, LABEL_SIZE);
    // The label is placed by a point just above its hand's fingertip; its pivot below its own
    // bottom edge keeps the text clear of the button the hand points at.
    rect.SetPivot({0.5f, -LABEL_LIFT / LABEL_SIZE.y});
    auto& label = rect.GetGameObject().AddComponent<engine::Text>();
    label.SetText(text);
    label.SetFontSize(LABEL_FONT_SIZE);
    label.SetColor(UiStyle::WHITE);
    label.SetOutline(0.5f, UiStyle::INK);
    label.SetAlignment(engine::TextAnchor::LowerCenter);
    label.SetWordWrap(false);
    // The text stays on one line and shrinks from size 44 to no less than 22 to fit.
    label.SetOverflow(engine::TextOverflow::Shrink);
    label.SetMinFontSize(LABEL_FONT_SIZE * 0.5f);
    label.SetRaycastTarget(false);
    rect.GetGameObject().SetActive(false);
    return label;
}

// The overlay has to be a sibling of the buttons, because Highlight lifts a button above it by
// sibling order alone.
engine::CanvasGroup& BuildOverlay(engine::Transform& buttonRow) {
    RectTransform& overlay = RectTransform::Create("BoosterTutOverlay", buttonRow);
    overlay.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    overlay.SetSizeDelta({OVERLAY_SIDE, OVERLAY_SIDE});
    auto& dim = overlay.GetGameObject().AddComponent<engine::Image>();
    dim.SetColor(OVERLAY_COLOR);
    // Swallows taps everywhere but on the button brought in front of it.
    dim.SetRaycastTarget(true);
    auto& group = overlay.GetGameObject().AddComponent<engine::CanvasGroup>();
    overlay.GetTransform().SetSiblingIndex(TutorialBoosters::FRONT_SIBLING_INDEX);
    overlay.GetGameObject().SetActive(false);
    return group;
}

}  // namespace

void TutorialBoosters::CheckAndShowBoosterTut() {
    int level = GameData::GetCurrentLevel();
    if (level == FREEZE_TUTORIAL_LEVEL && !GameData::UsedToUseFreeze()) {
        HighlightFreeze();
        return;
    }
    if (level == HINT_TUTORIAL_LEVEL && !GameData::UsedToUseHint()) HighLightHint();
}

// LowLightHint on its own would leave the flag set by Highlight standing, so both steps are
// needed.
void TutorialBoosters::EndTutorialBoosterHint() {
    LowLightHint();
    if (TutorialManager* manager = TutorialManager::I()) manager->SetIsTutorialBooster(false);
}

void TutorialBoosters::EndTutorialBoosterFreeze() {
    LowLightFreeze();
    if (TutorialManager* manager = TutorialManager::I()) manager->SetIsTutorialBooster(false);
}

// Has to run before the first highlight, which reads the rest positions recorded here. The x is
// taken from the hand as it stands, so a call while the hand is moving would record a point
// midway.
void TutorialBoosters::InitPosition() {
    const engine::Camera* camera = SceneCamera();
    const engine::Transform* anchor = boosterMarker.Get();
    if (camera && anchor && stateGameTransform) {
        // Only the height comes from the marker; each hand keeps the x that places it beside its
        // button. If the camera, marker or canvas is missing, the height stays as it was too.
        float y = TutorialManager::WorldToCanvas(*camera, anchor->Position(), *stateGameTransform).y;
        for (RectTransform* hand : {TutHandHint.Get(), TutHandFreeze.Get()}) {
            if (hand) hand->SetAnchoredPosition({hand->AnchoredPosition().x, y});
        }
    }
    // A hint hand at x = 204 gets its rest at 194, a freeze hand at -4 gets 6.
    if (TutHandHint) tempAnchoredPosHint = TutHandHint->AnchoredPosition() + Vector2{-HAND_REST_OFFSET, 0.0f};
    if (TutHandFreeze) tempAnchoredPosFreeze = TutHandFreeze->AnchoredPosition() + Vector2{HAND_REST_OFFSET, 0.0f};
}

void TutorialBoosters::HighLightHint() { Highlight(HintBooster()); }

void TutorialBoosters::HighlightFreeze() { Highlight(FreezeBooster()); }

void TutorialBoosters::LowLightHint() { Lowlight(HintBooster()); }

void TutorialBoosters::LowLightFreeze() { Lowlight(FreezeBooster()); }

TutorialBoosters& TutorialBoosters::Create(const Targets& targets, RectTransform& gameCanvas) {
    // BuildHand looks the sprite up by name, so the icons have to be registered before it runs.
    if (!engine::SpriteRegistry::Find(HAND_ICON)) UiIcons::Install();
    RectTransform& root = RectTransform::Create("TutorialBoosters", gameCanvas.GetTransform());
    root.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    root.SetOffsetMin(Vector2::Zero());
    root.SetOffsetMax(Vector2::Zero());
    root.SetPivot(gameCanvas.Pivot());
    auto& boosters = root.GetGameObject().AddComponent<TutorialBoosters>();
    boosters.hintButton = targets.hint;
    boosters.freezeButton = targets.freeze;
    boosters.boosterMarker = targets.boosterMarker;
    boosters.screenCamera = targets.camera;
    boosters.stateGameTransform = &gameCanvas;

    // The row is found through the hint button; without that button or its parent the overlay goes
    // straight under the canvas.
    engine::Transform* buttonRow = targets.hint ? targets.hint->GetTransform().Parent() : nullptr;
    boosters.BoosterTutCanvasgroup = &BuildOverlay(buttonRow ? *buttonRow : gameCanvas.GetTransform());
    // Positions in this object are measured from the canvas pivot, as InitPosition measures.
    Vector2 anchor = gameCanvas.Pivot();
    boosters.TutHandHint = &BuildHand("TutHandHint", root, anchor, targets.hint, 1.0f);
    boosters.TutHandFreeze = &BuildHand("TutHandFreeze", root, anchor, targets.freeze, -1.0f);
    boosters.TutHintInstruction = &BuildLabel("TutHintInstruction", root, anchor, HINT_INSTRUCTION_TEXT);
    boosters.TutFreezeInstruction = &BuildLabel("TutFreezeInstruction", root, anchor, FREEZE_INSTRUCTION_TEXT);
    return boosters;
}

// The values follow the field order of Booster. The rest position is copied at the time of the
// call, so a bundle should be made fresh for each use.
TutorialBoosters::Booster TutorialBoosters::HintBooster() const {
    return {hintButton.Get(),
            TutHandHint,
            TutHintInstruction,
            tempAnchoredPosHint,
            HINT_INSTRUCTION_OFFSET,
            -HAND_MOVE_DISTANCE,
            HINT_SIBLING_INDEX};
}

TutorialBoosters::Booster TutorialBoosters::FreezeBooster() const {
    return {freezeButton.Get(),
            TutHandFreeze,
            TutFreezeInstruction,
            tempAnchoredPosFreeze,
            FREEZE_INSTRUCTION_OFFSET,
            HAND_MOVE_DISTANCE,
            FREEZE_SIBLING_INDEX};
}

void TutorialBoosters::Highlight(const Booster& booster) {
    if (TutorialManager* manager = TutorialManager::I()) manager->SetIsTutorialBooster(true);
    // In a row of hint, freeze, overlay, moving the hint to index 2 gives freeze, overlay, hint:
    // the hint is in front and the freeze stays covered. For the freeze the row becomes hint,
    // overlay, freeze.
    if (booster.button) booster.button->GetTransform().SetSiblingIndex(FRONT_SIBLING_INDEX);
    if (BoosterTutCanvasgroup) {
        // A fade still running from an earlier highlight would compete with the new one for the
        // alpha.
        engine::Tweens::KillTarget(*BoosterTutCanvasgroup);
        SetVisible(BoosterTutCanvasgroup.Get(), true);
        BoosterTutCanvasgroup->SetAlpha(0.0f);
        engine::DoFade(*BoosterTutCanvasgroup, 1.0f, OVERLAY_FADE_DURATION);
    }
    if (booster.instruction) {
        SetVisible(booster.instruction.Get(), true);
        RectTransform::Of(booster.instruction->GetGameObject())
            .SetAnchoredPosition(booster.rest + booster.instructionOffset);
    }
    // Stopped before the check for a hand, so an earlier loop ends even when this booster has
    // none.
    _handTween.Kill();
    if (!booster.hand) return;
    SetVisible(booster.hand.Get(), true);
    // The move starts from where the hand is, so it is put back at rest first. A hint hand resting
    // at 194 then swings between 194 and 144.
    booster.hand->SetAnchoredPosition(booster.rest);
    _handTween = engine::DoAnchorPosX(*booster.hand, booster.rest.x + booster.reach, HAND_MOVE_DURATION)
                     .SetLoops(engine::INFINITE_LOOPS, engine::LoopType::Yoyo);
}

void TutorialBoosters::Lowlight(const Booster& booster) {
    // Returning the button to its own index also puts the overlay back at the end: freeze,
    // overlay, hint becomes hint, freeze, overlay again.
    if (booster.button) booster.button->GetTransform().SetSiblingIndex(booster.siblingIndex);
    if (BoosterTutCanvasgroup) {
        engine::Tweens::KillTarget(*BoosterTutCanvasgroup);
        SetVisible(BoosterTutCanvasgroup.Get(), false);
    }
    // The loop is endless, so only killing it stops the hand.
    _handTween.Kill();
    SetVisible(booster.hand.Get(), false);
    SetVisible(booster.instruction.Get(), false);
}

// Prefers the game manager's camera, then the one given to Create, then the main camera.
engine::Camera* TutorialBoosters::SceneCamera() const {
    if (const GameManager* game = engine::FindObjectOfType<GameManager>(true); game && game->CameraMain) {
        return game->CameraMain.Get();
    }
    if (screenCamera) return screenCamera.Get();
    return engine::Camera::Main();
}
