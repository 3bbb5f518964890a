// The not-enough-level frame: the panel's hooks, the entry with and without animation, the
// buttons and the back key.
#include "game/screens/StateNotEnoughLevel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/screens/ScreenRig.h"

namespace {

constexpr const char* POPUP = "PanelNotEnoughLevel";

// The frame belongs to the rig, so rig_ must stay declared before frame_, whose initialiser asks
// the rig for it. The hooks append to calls_, which lets the tests check both how often and in
// what order they ran.
class StateNotEnoughLevelTest : public ::testing::Test {
protected:
    StateNotEnoughLevelTest() : frame_(rig_.Popup<StateNotEnoughLevel>(POPUP)) {
        // The flag is static, so it is cleared both before and after each test.
        StateNotEnoughLevel::values.ShouldShowWithoutAnim = false;
        frame_.PanelEnter = [this] { calls_.push_back("enter"); };
        frame_.PanelExit = [this] { calls_.push_back("exit"); };
    }
    ~StateNotEnoughLevelTest() override { StateNotEnoughLevel::values.ShouldShowWithoutAnim = false; }

    engine::RectTransform& Find(const std::string& name) {
        return engine::RectTransform::Of(frame_.moveablePanel->GetTransform().Find(name)->GetGameObject());
    }

    screenrig::ScreenRig rig_{&ScreenBuilders::AddChestAndBreakPopups};
    StateNotEnoughLevel& frame_;
    std::vector<std::string> calls_;
};

TEST_F(StateNotEnoughLevelTest, ItFadesInUnlessToldOtherwiseAndForwardsEnteringAndLeaving) {
    // Both passes use the same popup, so the second one also shows that closing left it ready to
    // be opened again.
    for (const bool withoutAnim : {false, true}) {
        SCOPED_TRACE(withoutAnim);
        calls_.clear();
        StateNotEnoughLevel::values.ShouldShowWithoutAnim = withoutAnim;
        rig_.Screens().LoadPopup(POPUP);
        // Read before any time is stepped: without animation the alpha is already 1, otherwise the
        // fade has yet to get there.
        EXPECT_EQ(frame_._canvasGroup->Alpha() == 1.0f, withoutAnim);
        EXPECT_FALSE(StateNotEnoughLevel::values.ShouldShowWithoutAnim) << "the flag serves one entry";
        EXPECT_EQ(calls_, std::vector<std::string>{"enter"});
        // The extra 0.05 seconds carry the clock past the end of the fade, so the final value is
        // read and not one just short of it.
        rig_.StepSeconds(frame_.durationIn + 0.05);
        EXPECT_FLOAT_EQ(frame_._canvasGroup->Alpha(), 1.0f);
        rig_.Back();
        EXPECT_EQ(rig_.Top(), POPUP) << "the back key does nothing";
        rig_.Tap(Find("Close"));
        rig_.StepSeconds(frame_.durationOut + 0.05);
        // Still a single "enter": neither the fade nor the ignored back key called the hook again.
        EXPECT_EQ(calls_, (std::vector<std::string>{"enter", "exit"}));
        EXPECT_FLOAT_EQ(frame_._canvasGroup->Alpha(), 0.0f);
        EXPECT_EQ(rig_.Top(), "");
    }
}

// With both hooks empty the popup must get through entry and exit without calling them. This also
// covers the second way out, the button inside Content, where the test above uses the cross
// directly under the panel.
TEST_F(StateNotEnoughLevelTest, OkClosesItWithoutAnyHookSet) {
    frame_.PanelEnter = nullptr;
    frame_.PanelExit = nullptr;
    rig_.Open(POPUP);
    rig_.Tap(engine::RectTransform::Of(frame_.moveablePanel->GetTransform().Find("Content")->Find("ButtonOk")->GetGameObject()));
    rig_.StepSeconds(screenrig::ScreenRig::SETTLE);
    EXPECT_EQ(rig_.Top(), "");
}

}  // namespace
