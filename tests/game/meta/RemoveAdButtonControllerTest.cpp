// The no-ads offer buttons: each screen in front leaves only its own active, and touches only
// the buttons the scene set; once the no-ads entitlement is held none of them shows again,
// whichever popup closes over the home screen.
#include "game/meta/RemoveAdButtonController.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>

#include "engine/app/HeadlessHarness.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/ads/AdsManager.h"
#include "game/scenes/ScreenBuilders.h"
#include "game/screens/ScreenRig.h"
#include "game/screens/StateHome.h"

namespace {

// The order of the controller's references.
constexpr std::size_t BUTTONS = 6;
using States = std::array<bool, BUTTONS>;
// Not changed by the operation: keeps whatever it showed before.
constexpr int KEEP = -1;

// One row per controller operation, held as a member function pointer so that the same test bodies
// can run all three. An expected entry is 1 for shown, 0 for hidden or KEEP for untouched, and its
// position must match the order in which the fixture assigns the buttons.
struct Case {
    std::string name;
    void (RemoveAdButtonController::*operation)();
    // removeHome, removeShop, removeShopSpecial, removeSpecialState, specialShop, specialSpecialState.
    std::array<int, BUTTONS> expected;
};

// Wires a bare controller to six plain game objects, without any real screen. The array keeps its
// own pointers to the objects, so a test can still inspect a button after clearing the
// controller's reference to it.
class RemoveAdButtonControllerTest : public ::testing::TestWithParam<Case> {
protected:
    RemoveAdButtonControllerTest() {
        controller = &engine::GameObject::Create("RemoveAdButtonController").AddComponent<RemoveAdButtonController>();
        for (std::size_t i = 0; i < BUTTONS; ++i) buttons[i] = &engine::GameObject::Create("Button" + std::to_string(i));
        controller->removeHome = buttons[0];
        controller->removeShop = buttons[1];
        controller->removeShopSpecial = buttons[2];
        controller->removeSpecialState = buttons[3];
        controller->specialShop = buttons[4];
        controller->specialSpecialState = buttons[5];
    }

    void Operate() { std::invoke(GetParam().operation, *controller); }

    // Puts all six buttons into one known state, runs the operation and returns what each of them
    // shows afterwards.
    States Run(bool startActive) {
        for (engine::GameObject* button : buttons) button->SetActive(startActive);
        Operate();
        States shown{};
        for (std::size_t i = 0; i < BUTTONS; ++i) shown[i] = buttons[i]->ActiveSelf();
        return shown;
    }

    engine::HeadlessHarness harness;
    RemoveAdButtonController* controller = nullptr;
    std::array<engine::GameObject*, BUTTONS> buttons{};
};

TEST_P(RemoveAdButtonControllerTest, ShowsOnlyTheButtonsOfTheScreenInFront) {
    // Both starting states are needed to tell a button that was set from one that was left alone.
    // EnterHome must leave button 4 inactive when it started inactive and active when it started
    // active, while button 0 ends active either way.
    for (bool startActive : {false, true}) {
        const States shown = Run(startActive);
        for (std::size_t i = 0; i < BUTTONS; ++i) {
            const int expected = GetParam().expected[i];
            const bool wanted = expected == KEEP ? startActive : expected == 1;
            EXPECT_EQ(shown[i], wanted) << "button " << i << " starting " << (startActive ? "active" : "inactive");
        }
    }
}

TEST_P(RemoveAdButtonControllerTest, SkipsTheButtonsTheSceneLeftUnset) {
    // These two are buttons that OnOpenShop would otherwise switch on. Their objects start
    // inactive and must remain so, and the operation has to get past the null references to
    // finish.
    controller->removeShop = nullptr;
    controller->specialShop = nullptr;
    buttons[1]->SetActive(false);
    buttons[4]->SetActive(false);
    Operate();
    EXPECT_FALSE(buttons[1]->ActiveSelf());
    EXPECT_FALSE(buttons[4]->ActiveSelf());
}

// The row's name becomes the suffix of the test name, so it has to be unique and made of
// characters allowed in an identifier.
INSTANTIATE_TEST_SUITE_P(
    Screens, RemoveAdButtonControllerTest,
    ::testing::Values(Case{"Home", &RemoveAdButtonController::EnterHome, {1, 0, 0, 0, KEEP, KEEP}},
                      Case{"Shop", &RemoveAdButtonController::OnOpenShop, {0, 1, 1, 0, 1, 0}},
                      Case{"SpecialOffer", &RemoveAdButtonController::OnOpenSpecialOffer, {0, 0, 0, 1, 0, 1}}),
    [](const ::testing::TestParamInfo<Case>& row) { return row.param.name; });

// The home screen and the shop and offer popups, as the game builds them.
class NoAdsHeldTest : public ::testing::Test {
protected:
    // Asks for activity in the hierarchy, so the button counts as hidden when a parent is inactive
    // too.
    bool HomeButtonShown() const { return home.ButtonRemoveAd->ActiveInHierarchy(); }
    // Opens the popup over the home screen and closes it again.
    void OpenAndClose(const std::string& popup) {
        rig.Open(popup);
        rig.Screens().ExitPopUp();
        rig.StepSeconds(screenrig::ScreenRig::SETTLE);
    }

    // The rig must be declared first: members are initialised in declaration order, and the two
    // references below are looked up among the screens it builds.
    screenrig::ScreenRig rig{{&ScreenBuilders::AddHome, &ScreenBuilders::AddShopAndOffers}};
    StateHome& home = rig.State<StateHome>("Home");
    RemoveAdButtonController& controller = *RemoveAdButtonController::I();
};

TEST_F(NoAdsHeldTest, TheHomeButtonStaysHiddenWhicheverPopupClosesOverHome) {
    rig.StepSeconds(screenrig::ScreenRig::SETTLE);
    // Without this check the later ones could pass on a button that had never been visible.
    ASSERT_TRUE(HomeButtonShown());
    // The entitlement is gained by tapping the real button, so the purchase path and the hiding
    // that follows are covered together.
    rig.Tap(*home.ButtonRemoveAd->GetComponent<engine::Button>());
    ASSERT_TRUE(VUzizuzezo::Ads::AdsManager::I()->IsAdsRemoved());
    ASSERT_FALSE(HomeButtonShown());
    // The shop comes round a second time to check that closing the offer in between has not
    // brought the button back.
    for (const char* popup : {"Shop", "StateSpecialOffer", "Shop"}) {
        OpenAndClose(popup);
        EXPECT_FALSE(HomeButtonShown()) << "after " << popup;
    }
}

TEST_F(NoAdsHeldTest, NoNoAdsButtonShowsWhicheverScreenComesInFront) {
    VUzizuzezo::Ads::AdsManager::I()->PurchaseRemoveAds();
    // The four buttons that sell no-ads. The controller's two other references, specialShop and
    // specialSpecialState, are left out because this rule does not cover them.
    const std::array<engine::GameObject*, 4> noAds{controller.removeHome.Get(), controller.removeShop.Get(),
                                                   controller.removeShopSpecial.Get(),
                                                   controller.removeSpecialState.Get()};
    for (auto operation : {&RemoveAdButtonController::OnOpenShop, &RemoveAdButtonController::OnOpenSpecialOffer,
                           &RemoveAdButtonController::EnterHome}) {
        // Switching them off first means that a button found active afterwards was turned on by
        // the operation just run.
        for (engine::GameObject* button : noAds) button->SetActive(false);
        std::invoke(operation, controller);
        for (engine::GameObject* button : noAds) EXPECT_FALSE(button->ActiveSelf()) << button->Name();
    }
}

}  // namespace
