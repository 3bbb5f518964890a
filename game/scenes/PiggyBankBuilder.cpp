/*
 * Builds the two piggy bank popups: the bank itself, with its amount, progress bar and break
 * button, and the deposit scene in which coins drop into the pig. PopupKit::AddPopup makes each
 * screen component and its moveablePanel, so it has to run before anything is hung on that panel.
 * The helpers then create the widgets and store pointers to them in the component's fields,
 * through which the screen drives them later. Offsets from the top are negative and those from the
 * bottom positive, as y points up.
 */
#include "game/core/ScreenNames.h"
#include "game/scenes/ScreenBuilders.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Shape.h"
#include "engine/ui/Text.h"
#include "game/content/ui/UiStyle.h"
#include "game/meta/ButtonGrayScale.h"
#include "game/meta/PiggyBankController.h"
#include "game/meta/StatePiggyBank.h"
#include "game/meta/StatePiggyBankAnimation.h"
#include "game/scenes/PopupKit.h"
#include "game/scenes/SceneUi.h"
#include "game/screens/CoinBurst.h"
#include "game/screens/GButton.h"

namespace {

using engine::Color;
using engine::RectTransform;
using engine::Vector2;

constexpr Color GLOW{1.0f, 0.95f, 0.62f, 0.5f};
constexpr Color HALO{1.0f, 0.88f, 0.45f, 0.35f};
constexpr Color TEXT_OUTLINE{0.12f, 0.06f, 0.24f, 1.0f};
constexpr Color HINT_COLOUR{1.0f, 0.84f, 0.30f, 1.0f};
// Four shades from light to dark, shared by the ribbons of both popups.
constexpr RibbonLook PINK_RIBBON{
    {1.0f, 0.62f, 0.78f}, {0.93f, 0.34f, 0.58f}, {0.78f, 0.24f, 0.46f}, {0.52f, 0.08f, 0.28f}};

constexpr Vector2 BANK_PANEL{940.0f, 1300.0f};
constexpr float BANK_PANEL_Y = 40.0f;
constexpr float BANK_ICON = 400.0f;
constexpr float BANK_ICON_Y = -230.0f;
constexpr Vector2 AMOUNT{380.0f, 100.0f};
constexpr float AMOUNT_Y = -480.0f;
constexpr Vector2 BAR{720.0f, 66.0f};
constexpr float BAR_Y = -600.0f;
constexpr Vector2 MESSAGE{820.0f, 150.0f};
constexpr float MESSAGE_Y = -760.0f;
// The break button and the overlay that covers it both use this size and the offset below, so they
// stay aligned when either value changes.
constexpr Vector2 BREAK_BUTTON{560.0f, 170.0f};
constexpr float BREAK_BUTTON_Y = 110.0f;
constexpr Vector2 INSTRUCTION{780.0f, 70.0f};
constexpr float INSTRUCTION_Y = 240.0f;

constexpr Vector2 DEPOSIT_PANEL{1000.0f, 1200.0f};
constexpr Vector2 DEPOSIT_RIBBON{660.0f, 124.0f};
constexpr float DEPOSIT_RIBBON_Y = -70.0f;
constexpr float DEPOSIT_AMOUNT_Y = -240.0f;
constexpr float PIG = 600.0f;
constexpr float PIG_Y = -80.0f;
// The pig's back, as a part of the icon's height from its bottom: coins sink in below it. The
// icon's slot sits a little left of its middle.
constexpr float PIG_BACK = 0.8f;
constexpr float SLOT_X = -18.0f;
constexpr float SLOT_DEPTH = 70.0f;
constexpr float DEPOSIT_CAPTION_Y = -470.0f;
// Where coins come from and where bounced ones go, from the pig's centre; where they bounce,
// from the slot.
constexpr Vector2 RIGHT_BORDER{640.0f, 360.0f};
constexpr Vector2 LEFT_BORDER{-680.0f, -60.0f};
constexpr Vector2 OUTSIDE_PB{40.0f, 30.0f};

// A soft halo and rays behind a prize, filling the rect.
void Glow(RectTransform& rect) {
    // The halo takes 62% of the rect: behind the bank icon the rect is 600 a side and the circle
    // 372.
    SceneUi::AddShape(SceneUi::Centred(rect, "Halo", {}, rect.SizeDelta() * 0.62f), engine::ShapeKind::Circle, HALO);
    engine::Shape& rays =
        SceneUi::AddShape(SceneUi::Stretch(rect.GetTransform(), "Rays"), engine::ShapeKind::Star, GLOW);
    // This is a copy of the shape's style, so the changes take effect only through SetStyle at the
    // end. Fields not touched here keep their values.
    engine::ShapeStyle style = rays.Style();
    style.points = 12;
    style.innerRatio = 0.5f;
    style.rounding = 0.05f;
    rays.SetStyle(style);
}

void BuildBankTop(StatePiggyBank& screen, RectTransform& content) {
    // Made before the icon so that it lies behind it, and half as large again so the rays show
    // around it.
    Glow(SceneUi::FromTop(content, "Glow", BANK_ICON_Y, {BANK_ICON * 1.5f, BANK_ICON * 1.5f}));
    SceneUi::Icon(SceneUi::FromTop(content, "Bank", BANK_ICON_Y, {BANK_ICON, BANK_ICON}), "piggy_bank");

    RectTransform& amount = SceneUi::FromTop(content, "Amount", AMOUNT_Y, AMOUNT);
    screen.QuantityText = &UiStyle::Counter(amount, "coin", "0", false);

    RectTransform& bar = SceneUi::FromTop(content, "Progress", BAR_Y, BAR);
    // The bar starts empty and the counter above at 0; the pointers are kept so the screen can put
    // in the real values.
    screen.ProgressImage = &UiStyle::ProgressBar(bar, 0.0f, UiStyle::GOLD_BAR);
    // The label is a child of the bar and its size follows the bar's height: 66 * 0.56 is about
    // 37.
    screen.ProgressLabel = &UiStyle::Caption(bar, PiggyBankController::ProgressText(), BAR.y * 0.56f,
                                             UiStyle::WHITE, TEXT_OUTLINE, 0.5f);

    RectTransform& message = SceneUi::FromTop(content, "Content", MESSAGE_Y, MESSAGE);
    screen.Content = &PopupKit::Message(message, StatePiggyBank::MESSAGE_SAVE_MORE, 44.0f);
}

void BuildBreakButton(StatePiggyBank& screen, RectTransform& content) {
    RectTransform& rect = SceneUi::FromBottom(content, "IAPPiggyBank", BREAK_BUTTON_Y, BREAK_BUTTON);
    StyledButton& button = PopupKit::Button(rect, ButtonKind::Primary, "Break", "coin");
    button.onClick.AddListener([&screen] { screen.OnPurchasePiggyBank(); });
    screen.IAPPiggyBank = &button;
    screen._ButtonGrayScale = &rect.GetGameObject().AddComponent<ButtonGrayScale>();
    // The price has no label of its own: it takes over the button's caption, which starts as
    // "Break". The lookup requires PopupKit::Button to make a Face with a Caption child, since
    // neither result is tested, so those names must stay in step.
    engine::Transform* caption = rect.GetTransform().Find("Face")->Find("Caption");
    screen._TextPrice = caption->GetGameObject().GetComponent<engine::Text>();

    // Over the break button, catching the taps it refuses while the bank cannot be broken.
    RectTransform& fake = SceneUi::FromBottom(content, "FakeButton", BREAK_BUTTON_Y, BREAK_BUTTON);
    // A clear fill draws nothing but is still a raycast target, which is what lets the overlay
    // receive taps. It is made after the break button so that it lies on top of it.
    SceneUi::Fill(fake, Color::Clear()).SetRaycastTarget(true);
    auto& fakeButton = fake.GetGameObject().AddComponent<engine::Button>();
    // The greyed button below is what shows; the overlay itself has nothing to move.
    fake.GetGameObject().AddComponent<GButton>().isShadowLike = false;
    fakeButton.onClick.AddListener([&screen] { screen.OnFakeButtonClicked(); });
    // Stored as an object, not as a button, so the screen can switch the whole overlay on or off.
    screen.FakeButton = &fake.GetGameObject();

    RectTransform& hint = SceneUi::FromBottom(content, "Instruction", INSTRUCTION_Y, INSTRUCTION);
    screen.InstructionRect = &hint;
    screen.InstructionText = &UiStyle::Caption(hint, "Save 300 golds to break it!", 48.0f, HINT_COLOUR, TEXT_OUTLINE, 0.5f);
    // The resting place is read back from the rect just laid out, so it follows INSTRUCTION_Y, and
    // it must be taken before anything moves the hint.
    screen.instructionTextOriginalAnchorPos = {hint.AnchoredPosition().x, hint.AnchoredPosition().y, 0.0f};
    // The hint starts invisible. Only alpha differs from HINT_COLOUR, so raising it to 1 brings
    // back the full colour with no shift in hue.
    engine::Color transparent = HINT_COLOUR;
    transparent.a = 0.0f;
    screen.InstructionText->SetColor(transparent);
}

StatePiggyBank& AddBankPopup(engine::Scene& scene) {
    auto& screen = PopupKit::AddPopup<StatePiggyBank>(scene, ScreenNames::PIGGY_BANK, {0.0f, BANK_PANEL_Y}, BANK_PANEL);
    // Set by AddPopup; the close cross is wired on this outer panel, while the widgets go into the
    // content rect inside it.
    RectTransform& panel = *screen.moveablePanel;
    RectTransform& content = UiStyle::Popup(panel, "Piggy Bank", PINK_RIBBON);
    PopupKit::WireClose(panel, [&screen] { screen.OnCloseClicked(); });
    BuildBankTop(screen, content);
    BuildBreakButton(screen, content);
    return screen;
}

// The pig: its back image, the coins' layer, and its front, the same image cut below its
// back, so coins vanish into it. Both pulse about the pig's centre.
void BuildPig(StatePiggyBankAnimation& screen, RectTransform& panel) {
    RectTransform& pig = SceneUi::Centred(panel, "Pig", {0.0f, PIG_Y}, {PIG, PIG});
    Glow(SceneUi::Centred(pig, "Glow", {}, {PIG * 1.25f, PIG * 1.25f}));
    RectTransform& back = SceneUi::Centred(pig, "Back", {}, {PIG, PIG});
    SceneUi::Icon(back, "piggy_bank");
    screen.Back = &back;

    // Made between the back and the front, as the order of the siblings is the order of the
    // layers; moving it would put coins behind the whole pig or over all of it.
    RectTransform& coins = SceneUi::Stretch(pig.GetTransform(), "Coins");
    screen.CoinEffectParent = &coins.GetTransform();

    // 600 * 0.8 = 480, so the front covers the pig from its bottom up to 180 above its centre.
    const float frontHeight = PIG * PIG_BACK;
    RectTransform& front = SceneUi::Centred(pig, "Front", {}, {PIG, frontHeight});
    // Puts the pivot at the pig's centre, not at the front's own: 300 / 480 = 0.625 of the way up.
    // The position is then zeroed so that this pivot lands on the centre, with the bottom edge 300
    // below it, level with the back's.
    front.SetPivot({0.5f, PIG * 0.5f / frontHeight});
    front.SetAnchoredPosition({0.0f, 0.0f});
    front.GetGameObject().AddComponent<engine::RectMask2D>();
    // The body keeps the full 600 size and is pinned at the front's pivot, so it matches the back
    // image exactly; the mask hides its top 120 units.
    SceneUi::Icon(SceneUi::Pin(front.GetTransform(), "Body", front.Pivot(), {0.0f, 0.0f}, {PIG, PIG}), "piggy_bank");
    screen.Front = &front;

    // The slot's height above the pig's centre, 600 * 0.3 = 180, which is also the top edge of the
    // front. Coins end 70 lower, at (-18, 110), behind the front image.
    const float slotY = PIG * (PIG_BACK - 0.5f);
    screen.InsidePB = &SceneUi::Centred(pig, "InsidePB", {SLOT_X, slotY - SLOT_DEPTH}, {10.0f, 10.0f}).GetTransform();
    // Only the height counts from the slot; x counts from the pig's centre, which gives (40, 210).
    // The markers' size of 10 draws nothing: they serve as positions, and as children of the pig
    // they move with it.
    screen.OutsidePB =
        &SceneUi::Centred(pig, "OutsidePB", {OUTSIDE_PB.x, slotY + OUTSIDE_PB.y}, {10.0f, 10.0f}).GetTransform();
    screen.RightBorder = &SceneUi::Centred(pig, "RightBorder", RIGHT_BORDER, {10.0f, 10.0f}).GetTransform();
    screen.LeftBorder = &SceneUi::Centred(pig, "LeftBorder", LEFT_BORDER, {10.0f, 10.0f}).GetTransform();
}

StatePiggyBankAnimation& AddDepositPopup(engine::Scene& scene) {
    auto& screen =
        PopupKit::AddPopup<StatePiggyBankAnimation>(scene, ScreenNames::PIGGY_BANK_ANIMATION, {}, DEPOSIT_PANEL);
    RectTransform& panel = *screen.moveablePanel;
    // This popup has no UiStyle::Popup body and wires no close cross, so its ribbon and widgets
    // hang on the panel directly.
    UiStyle::Ribbon(SceneUi::FromTop(panel, "Ribbon", DEPOSIT_RIBBON_Y, DEPOSIT_RIBBON), "Piggy Bank", PINK_RIBBON);
    RectTransform& amount = SceneUi::FromTop(panel, "CoinTextHolder", DEPOSIT_AMOUNT_Y, AMOUNT);
    screen.CoinTextHolder = &amount;
    screen.PiggyQuantity = &UiStyle::Counter(amount, "coin", "0", false);
    BuildPig(screen, panel);
    // The pig's lower edge is at -80 - 300 = -380 and the caption's upper edge at -470 + 70 =
    // -400, so 20 units keep them apart.
    RectTransform& caption = SceneUi::Centred(panel, "Caption", {0.0f, DEPOSIT_CAPTION_Y}, {900.0f, 140.0f});
    screen.CaptionText = &UiStyle::Caption(caption, StatePiggyBankAnimation::DEPOSIT_CAPTION, 56.0f, UiStyle::WHITE,
                                           TEXT_OUTLINE, 0.5f);
    screen.Coin = CoinBurst::IconTemplate("coin");
    return screen;
}

}  // namespace

void ScreenBuilders::AddPiggyBank(ScreenSet& set) {
    // AddPopup gets the scene but not the set, so these two pushes are what list the popups in it.
    // The set holds plain pointers to components that live in the scene.
    set.popups.push_back(&AddBankPopup(set.scene));
    set.popups.push_back(&AddDepositPopup(set.scene));
}
