// The seasonal event offer: what the remote text turns on, the packs taken in order under that
// text, the end date read in the device's local time, and the popup's highlight, buttons and
// back key.
#include "game/meta/StateEventOffer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/platform/FakeWallClock.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/TimeFromEventHelper.h"
#include "game/data/GameData.h"
#include "game/screens/ScreenRig.h"
#include "game/screens/StateHome.h"
#include "game/services/FirebaseRemoteConfigMgr.h"

namespace {

using namespace std::chrono_literals;
namespace prefs = engine::PlayerPrefs;
using Event = StateEventOffer;

// The rig's calendar starts at 2026-01-15 12:00 UTC.
constexpr const char* RUNNING = "1/31/2026 11:59:59 PM,Winter sale";
// Ends the day before the rig's calendar begins, so the event is already past.
constexpr const char* OVER = "1/14/2026 11:59:59 PM,Winter sale";

// A reference the scene left null counts as not shown.
bool Shown(const engine::GameObject* object) { return object && object->ActiveSelf(); }

// Each test writes the event text straight into the remote values and asks StateEventOffer's
// static queries or drives the popup. The text holds an end date, optionally followed by a comma
// and a title, and the number of packs taken is remembered for that text.
class StateEventOfferTest : public ::testing::Test {
protected:
    static void SetEvent(const std::string& text) { FirebaseRemoteConfigMgr::values.eventOffer = text; }

    screenrig::ScreenRig rig{&ScreenBuilders::AddShopAndOffers};
    Event& popup = rig.Popup<Event>("StateEventOffer");
};

TEST_F(StateEventOfferTest, NoTextMeansNoEvent) {
    SetEvent("");
    // -1 stands for no event, which keeps it apart from 0, the first pack of a running one.
    EXPECT_EQ(Event::EventOfferIndex(), -1);
    EXPECT_FALSE(Event::HasSomeThingToBuy());
}

// One event text and the number of packs already taken from it, with the expected answer to
// whether something can still be bought.
struct Availability {
    std::string name;
    std::string text;
    int taken = 0;
    bool buyable = false;
};

class StateEventOfferAvailabilityTest : public StateEventOfferTest,
                                        public ::testing::WithParamInterface<Availability> {};

TEST_P(StateEventOfferAvailabilityTest, NeedsADateAheadAndAPackLeft) {
    SetEvent(GetParam().text);
    // The argument is the count taken so far, which is also the index of the next pack: after 2
    // the last of the three packs is left, after 3 none is. The text must be set before this call,
    // because the count is kept under it. Rows with 0 skip the call and so read a count that was
    // never stored.
    if (GetParam().taken > 0) Event::OnBoughtPack(GetParam().taken);
    EXPECT_EQ(Event::EventOfferIndex(), GetParam().taken);
    EXPECT_EQ(Event::HasSomeThingToBuy(), GetParam().buyable);
}

// DateOnly shows that the title may be missing and that the month comes first: 2/1/2026 is 1
// February, still ahead, whereas 2 January would be over. DayFirst fails because 31 is no month. A
// date that cannot be read sells nothing, though the pack index still reads 0.
INSTANTIATE_TEST_SUITE_P(Events, StateEventOfferAvailabilityTest,
                         ::testing::Values(Availability{"Running", RUNNING, 0, true},
                                           Availability{"LastPackLeft", RUNNING, 2, true},
                                           Availability{"AllTaken", RUNNING, 3, false},
                                           Availability{"Over", OVER, 0, false},
                                           Availability{"DateOnly", "2/1/2026", 0, true},
                                           Availability{"Unparsable", "next week,Winter sale", 0, false},
                                           Availability{"DayFirst", "31/01/2026 10:00:00,Winter sale", 0, false}),
                         [](const ::testing::TestParamInfo<Availability>& row) { return row.param.name; });

TEST_F(StateEventOfferTest, TheEndDateIsTheDevicesLocalTime) {
    SetEvent("1/15/2026 1:00:00 PM,Flash sale");
    // The calendar stands at 12:00 UTC, so with no offset an end at 1:00 PM is one hour away.
    rig.play.Harness().Clock().SetLocalOffset(0s);
    EXPECT_TRUE(Event::HasSomeThingToBuy());
    EXPECT_EQ(Event::TimeToEventEnd(), std::optional<std::chrono::seconds>(1h));
    // Two hours ahead of UTC the device's clock shows 2:00 PM, so the same text is already an hour
    // past its end.
    rig.play.Harness().Clock().SetLocalOffset(2h);
    EXPECT_FALSE(Event::HasSomeThingToBuy());
}

TEST_F(StateEventOfferTest, ANewEventTextStartsAgainAtTheFirstPack) {
    SetEvent(RUNNING);
    Event::OnBoughtPack(3);
    // All packs of the old text must be gone first, or the 0 below would not show a fresh start.
    ASSERT_FALSE(Event::HasSomeThingToBuy());
    SetEvent("2/28/2026 11:59:59 PM,Spring sale");
    EXPECT_EQ(Event::EventOfferIndex(), 0);
    EXPECT_TRUE(Event::HasSomeThingToBuy());
}

TEST_F(StateEventOfferTest, ThePacksAreTakenInOrderFromThePopup) {
    SetEvent(RUNNING);
    struct Pack {
        int coins, hints, freezes;
    };
    // What each pack adds to the balances, in the order of sale.
    const Pack packs[] = {{200, 8, 8}, {1200, 20, 20}, {5000, 75, 75}};
    for (int index = 0; index < Event::PACK_COUNT; ++index) {
        rig.Open("StateEventOffer");
        const std::array<engine::GameObject*, 3> highlights{popup.HLPack1.Get(), popup.HLPack2.Get(),
                                                            popup.HLPack3.Get()};
        for (int other = 0; other < Event::PACK_COUNT; ++other) {
            const auto slot = static_cast<std::size_t>(other);
            // At index 1, for example, pack 0 carries the taken mark, pack 1 is highlighted and
            // can be tapped, and pack 2 shows neither sign and takes no tap.
            EXPECT_EQ(Shown(highlights[slot]), other == index) << "pack " << other << " at " << index;
            EXPECT_EQ(popup.BuyButtons[slot]->Interactable(), other == index);
            EXPECT_EQ(Shown(popup.TakenMarks[slot].Get()), other < index);
        }
        // The balances are read before each purchase and compared as differences, because the
        // earlier packs and any starting amount are already in them.
        const int coins = GameData::GetGem();
        const int hints = GameData::GetHint();
        const int freezes = GameData::GetFreeze();
        rig.Tap(*popup.BuyButtons[static_cast<std::size_t>(index)]);
        rig.StepSeconds(screenrig::ScreenRig::SETTLE);
        // A purchase closes the popup by itself, which is why every round opens it again.
        EXPECT_EQ(rig.Top(), "");
        EXPECT_EQ(Event::EventOfferIndex(), index + 1);
        EXPECT_EQ(GameData::GetGem() - coins, packs[index].coins);
        EXPECT_EQ(GameData::GetHint() - hints, packs[index].hints);
        EXPECT_EQ(GameData::GetFreeze() - freezes, packs[index].freezes);
    }
    EXPECT_FALSE(Event::HasSomeThingToBuy());
}

TEST_F(StateEventOfferTest, AnUnofferedPackTakesNoTap) {
    SetEvent(RUNNING);
    rig.Open("StateEventOffer");
    const int coins = GameData::GetGem();
    // Pack 0 is on offer, so the tap lands on a button that is not interactable: nothing is paid,
    // the index stays and the popup remains open.
    rig.Tap(*popup.BuyButtons[2]);
    rig.StepSeconds(screenrig::ScreenRig::SETTLE);
    EXPECT_EQ(rig.Top(), "StateEventOffer");
    EXPECT_EQ(Event::EventOfferIndex(), 0);
    EXPECT_EQ(GameData::GetGem(), coins);
}

TEST_F(StateEventOfferTest, OpeningByItselfSkipsTheFadeAndIsRemembered) {
    SetEvent(RUNNING);
    Event::values.ShouldShowWithoutAnim = true;
    // The alpha is read with no step after the load, so full opacity here means that no fade was
    // started.
    rig.Screens().LoadPopup("StateEventOffer");
    EXPECT_FLOAT_EQ(popup._canvasGroup->Alpha(), 1.0f);
    // The flag is used up by one opening; the next one fades again unless it is set anew.
    EXPECT_FALSE(Event::values.ShouldShowWithoutAnim);
    // The automatic showing leaves its mark in the preference store.
    EXPECT_TRUE(prefs::HasKey(StateHome::AutoShowSpecialOffer));
}

TEST_F(StateEventOfferTest, OpenedByTheFingerItFadesIn) {
    SetEvent(RUNNING);
    rig.Screens().LoadPopup("StateEventOffer");
    // Straight after the load the fade has not advanced, so the panel is still transparent.
    EXPECT_FLOAT_EQ(popup._canvasGroup->Alpha(), 0.0f);
    rig.StepSeconds(screenrig::ScreenRig::SETTLE);
    EXPECT_FLOAT_EQ(popup._canvasGroup->Alpha(), 1.0f);
}

TEST_F(StateEventOfferTest, TheBackKeyLeavesItOpenAndTheCloseButtonClosesIt) {
    SetEvent(RUNNING);
    rig.Open("StateEventOffer");
    rig.Back();
    rig.StepSeconds(screenrig::ScreenRig::SETTLE);
    EXPECT_EQ(rig.Top(), "StateEventOffer");
    engine::Transform* close = popup.moveablePanel->GetTransform().Find("Frame")->Find("Close");
    ASSERT_NE(close, nullptr);
    rig.Tap(engine::RectTransform::Of(close->GetGameObject()));
    rig.StepSeconds(screenrig::ScreenRig::SETTLE);
    EXPECT_EQ(rig.Top(), "");
    // Leaving the stack is not enough: the closed popup must also stop drawing its canvas.
    EXPECT_FALSE(popup.ScreenCanvas()->Enabled());
}

}  // namespace
