/*
 * Builds a tutorial overlay, an instruction panel and a praise image with a ribbon, and animates
 * the change from one to the other. Create assembles both under a root stretched over the canvas,
 * stores the references and finishes with ResetTut, so the overlay starts hidden.
 * ShowTutAnimation1 fades the panel in directly, while ShowTutAnimation2 runs one sequence from
 * panel to praise and back to the panel with new text. Both, like ResetTut, first kill
 * _tutSequence and the panel's own tweens, so an older animation can't keep writing the same
 * alpha.
 */
#include "game/gameplay/TutorialMain.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Shape.h"
#include "engine/ui/SpriteRegistry.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/audio/AudioSystem.h"
#include "game/content/ui/UiIcons.h"
#include "game/content/ui/UiStyle.h"

namespace {

using engine::RectTransform;
using engine::Vector2;

constexpr const char* SHOW_SOUND = "Correct";
constexpr const char* PRAISE_SOUND = "create_bonus";
constexpr const char* PRAISE_ICON = "star";

// The panel hangs below the clock panel; the praise sits over the upper play area.
constexpr Vector2 PANEL_ANCHOR{0.5f, 1.0f};
// The anchor lies on the parent's top edge, so a negative y moves the panel down from it.
constexpr Vector2 PANEL_POSITION{0.0f, -360.0f};
constexpr Vector2 PANEL_SIZE{940.0f, 170.0f};
constexpr float PANEL_RADIUS = 44.0f;
constexpr float PANEL_BORDER = 6.0f;
constexpr float LABEL_SIZE = 54.0f;
constexpr float LABEL_INSET = 36.0f;
constexpr Vector2 PRAISE_ANCHOR{0.5f, 0.66f};
constexpr Vector2 PRAISE_SIZE{620.0f, 340.0f};
constexpr Vector2 RIBBON_ANCHOR{0.5f, 0.16f};
constexpr Vector2 RIBBON_SIZE{620.0f, 132.0f};

// Both anchors are one point, which makes the size delta the rect's real size and the position an
// offset from that point. With anchors apart, the size would be added to the parent's span
// instead.
RectTransform& Pin(RectTransform& parent, const char* name, Vector2 anchor, Vector2 position, Vector2 size) {
    RectTransform& rect = RectTransform::Create(name, parent.GetTransform());
    rect.SetAnchors(anchor, anchor);
    rect.SetAnchoredPosition(position);
    rect.SetSizeDelta(size);
    return rect;
}

// Fills `label` as a second result, so the caller can change the text later. The returned group
// sits on the panel object itself, so one alpha fades the face and the caption together.
engine::CanvasGroup& BuildPanel(RectTransform& parent, engine::Ref<engine::Text>& label, const std::string& text) {
    RectTransform& panel = Pin(parent, "TutInstruction", PANEL_ANCHOR, PANEL_POSITION, PANEL_SIZE);
    auto& face = panel.GetGameObject().AddComponent<engine::Shape>();
    face.SetKind(engine::ShapeKind::RoundedRect);
    face.SetCornerRadius(PANEL_RADIUS);
    face.SetColor(UiStyle::PANEL);
    face.SetGradient(engine::GradientDirection::Vertical, UiStyle::PANEL_LOW);
    face.SetBorder(PANEL_BORDER, UiStyle::PANEL_RIM);
    face.SetShadow({0.0f, -10.0f}, 20.0f, UiStyle::SHADOW);
    face.SetRaycastTarget(false);
    RectTransform& room = RectTransform::Create("Room", panel.GetTransform());
    room.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    // With stretched anchors the offsets act as side insets: the text gets 940 - 2 * 36 = 868
    // units of the panel's width and its full height.
    room.SetOffsetMin({LABEL_INSET, 0.0f});
    room.SetOffsetMax({-LABEL_INSET, 0.0f});
    label = &UiStyle::Caption(room, text, LABEL_SIZE, UiStyle::INK, UiStyle::WHITE, 0.0f);
    auto& group = panel.GetGameObject().AddComponent<engine::CanvasGroup>();
    // A hint, not a wall: taps go through to the play area.
    group.SetBlocksRaycasts(false);
    group.SetInteractable(false);
    return group;
}

// The star image and the canvas group share one object, so the group can be found again from the
// returned image with GetComponent.
engine::Image& BuildPraise(RectTransform& parent) {
    RectTransform& praise = Pin(parent, "Compliment", PRAISE_ANCHOR, Vector2::Zero(), PRAISE_SIZE);
    auto& star = praise.GetGameObject().AddComponent<engine::Image>();
    star.SetSprite(engine::SpriteRegistry::Find(PRAISE_ICON));
    star.SetPreserveAspect(true);
    star.SetRaycastTarget(false);
    // A child of the praise, so it scales and fades with the star. Its anchor is 0.16 * 340 = 54.4
    // units above the praise's bottom edge.
    RectTransform& ribbon = Pin(praise, "Ribbon", RIBBON_ANCHOR, Vector2::Zero(), RIBBON_SIZE);
    UiStyle::Ribbon(ribbon, TutorialMain::PRAISE_TEXT, UiStyle::RED_RIBBON);
    auto& group = praise.GetGameObject().AddComponent<engine::CanvasGroup>();
    group.SetBlocksRaycasts(false);
    group.SetInteractable(false);
    return star;
}

}  // namespace

void TutorialMain::ShowTutAnimation1() {
    if (!TutInstruction) return;
    _tutSequence.Kill();
    // Fades started outside the sequence, such as EndTut's, are not reached through _tutSequence
    // and have to be killed by their target.
    engine::Tweens::KillTarget(*TutInstruction);
    TutInstruction->GetGameObject().SetActive(true);
    // Starting from zero gives a full fade even when an earlier one was cut short.
    TutInstruction->SetAlpha(0.0f);
    if (TextTutInstruction) TextTutInstruction->SetText(TutInstructionContent1);
    engine::DoFade(*TutInstruction, 1.0f, FADE_DURATION);
    AudioSystem::instance.playEffect(SHOW_SOUND, 1.0f);
}

// Does nothing unless both the panel and the praise are set, since the sequence animates the two
// in turn.
void TutorialMain::ShowTutAnimation2() {
    if (!TutInstruction || !Compliment) return;
    _tutSequence.Kill();
    engine::Tweens::KillTarget(*TutInstruction);
    engine::Transform& praise = Compliment->GetTransform();
    // Invisible until its fade starts, so it can wait in place from the start.
    ShowPraise(true);
    // The pop has to grow from nothing; a replay would otherwise begin at the scale the last run
    // left.
    praise.SetLocalScale(engine::Vector3::Zero());
    engine::CanvasGroup* group = Compliment->GetComponent<engine::CanvasGroup>();
    engine::Color color = Compliment->GetColor();
    // With a group the group fades and the image stays opaque inside it.
    color.a = group ? 1.0f : 0.0f;
    Compliment->SetColor(color);
    if (group) group->SetAlpha(0.0f);

    // The steps run for 0.3 s panel out, 0.3 s praise in with the joined pop, 0.2 s dip, 0.1 s
    // settle, 1.0 s hold, 0.3 s praise out and 0.3 s panel in, 2.5 s in total. The praise object
    // stays active at zero alpha afterwards, until ResetTut deactivates it.
    _tutSequence = engine::DoSequence()
                       .Append(engine::DoFade(*TutInstruction, 0.0f, FADE_DURATION))
                       .AppendCallback([] { AudioSystem::instance.playEffect(PRAISE_SOUND, 1.0f); })
                       .Append(FadePraise(1.0f, FADE_DURATION))
                       .Join(engine::DoScale(praise, PRAISE_POP_SCALE, FADE_DURATION))
                       .Append(engine::DoScale(praise, PRAISE_DIP_SCALE, PRAISE_DIP_DURATION))
                       .Append(engine::DoScale(praise, 1.0f, PRAISE_SETTLE_DURATION))
                       .AppendInterval(PRAISE_HOLD)
                       .Append(FadePraise(0.0f, FADE_DURATION))
                       .AppendCallback([this] {
                           AudioSystem::instance.playEffect(SHOW_SOUND, 1.0f);
                           // The text changes while the panel is fully faded out, so the swap is
                           // not seen.
                           if (TextTutInstruction) TextTutInstruction->SetText(TutInstructionContent2);
                       })
                       .Append(engine::DoFade(*TutInstruction, 1.0f, FADE_DURATION))
                       .SetTarget(*this);
}

// Only lowers the alpha; the panel object stays active until ResetTut.
void TutorialMain::EndTut() {
    if (TutInstruction) engine::DoFade(*TutInstruction, 0.0f, FADE_DURATION);
}

void TutorialMain::ResetTut() {
    _tutSequence.Kill();
    if (TutInstruction) {
        // Killed before the alpha is set, as a running fade would overwrite the zero on its next
        // update.
        engine::Tweens::KillTarget(*TutInstruction);
        TutInstruction->SetAlpha(0.0f);
        TutInstruction->GetGameObject().SetActive(false);
    }
    if (Compliment) {
        // The praise can be animated through three targets: the image, its transform for the
        // scale, and the canvas group for the fade. Each is killed separately.
        engine::Tweens::KillTarget(*Compliment);
        engine::Tweens::KillTarget(Compliment->GetTransform());
        if (auto* group = Compliment->GetComponent<engine::CanvasGroup>()) engine::Tweens::KillTarget(*group);
        ShowPraise(false);
    }
}

TutorialMain& TutorialMain::Create(engine::RectTransform& gameCanvas) {
    // Must come before BuildPraise, which looks the star up by name. The icons are installed only
    // when that sprite is not registered yet.
    if (!engine::SpriteRegistry::Find(PRAISE_ICON)) UiIcons::Install();
    RectTransform& root = RectTransform::Create("TutorialMain", gameCanvas.GetTransform());
    root.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    root.SetOffsetMin(Vector2::Zero());
    root.SetOffsetMax(Vector2::Zero());
    auto& tutorial = root.GetGameObject().AddComponent<TutorialMain>();
    tutorial.TutInstruction = &BuildPanel(root, tutorial.TextTutInstruction, tutorial.TutInstructionContent1);
    tutorial.Compliment = &BuildPraise(root);
    // Needs the references assigned above, because ResetTut skips a part whose reference is empty.
    tutorial.ResetTut();
    return tutorial;
}

// Requires Compliment to be set; ShowTutAnimation2 checks it before calling. Fading the image
// alone would leave the ribbon child at full opacity.
engine::Tween TutorialMain::FadePraise(float end, float duration) const {
    if (auto* group = Compliment->GetComponent<engine::CanvasGroup>()) return engine::DoFade(*group, end, duration);
    return engine::DoFade(*Compliment, end, duration);
}

void TutorialMain::ShowPraise(bool visible) const {
    if (Compliment) Compliment->GetGameObject().SetActive(visible);
}
