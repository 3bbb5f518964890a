// The base screen's panel between an animated exit and an entry shown at once.
#include "game/screens/GameState.h"

#include <gtest/gtest.h>

#include "engine/app/HeadlessHarness.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace {

// Runs the exit and entry of a base screen and checks that entering without animation leaves the
// panel at full size, whether the animated exit before it has finished or is still running. The
// screen shares its object with the canvas, which the exit turns off at its end, and the panel is
// a child with its own anchors.
class GameStateTest : public ::testing::Test {
protected:
    GameStateTest() {
        engine::GameObject& object = engine::GameObject::Create("Popup");
        canvas_ = &object.AddComponent<engine::Canvas>();
        screen_ = &object.AddComponent<GameState>();
        panel_ = &engine::RectTransform::Create("Panel", object.GetTransform());
        // Inset anchors differ from a full stretch, so an entry that fails to restore them shows
        // up.
        panel_->SetAnchors({0.1f, 0.2f}, {0.9f, 0.8f});
        screen_->moveablePanel = panel_;
        screen_->Init();
        harness_.Step();
    }

    float PanelScale() const { return panel_->GetTransform().LocalScale().x; }

    engine::HeadlessHarness harness_;
    engine::Canvas* canvas_ = nullptr;
    GameState* screen_ = nullptr;
    engine::RectTransform* panel_ = nullptr;
};

TEST_F(GameStateTest, AnEntryWithoutAnimationShowsThePanelAtFullSizeAfterAnAnimatedExit) {
    screen_->OnExit(true);
    harness_.StepSeconds(screen_->durationOut + 0.05);
    // Confirms that the exit really left the panel shrunk; without this the later check for scale
    // 1 could pass on an untouched panel.
    ASSERT_FLOAT_EQ(PanelScale(), GameState::PANEL_START_SCALE);

    canvas_->SetEnabled(true);
    screen_->OnEnter(false);
    EXPECT_FLOAT_EQ(PanelScale(), 1.0f);
    EXPECT_EQ(panel_->AnchorMin(), (engine::Vector2{0.1f, 0.2f}));
    EXPECT_EQ(panel_->AnchorMax(), (engine::Vector2{0.9f, 0.8f}));
}

TEST_F(GameStateTest, AnEntryWithoutAnimationStopsAnExitStillRunning) {
    screen_->OnExit(true);
    harness_.StepSeconds(screen_->durationOut * 0.5);
    screen_->OnEnter(false);
    // Waits longer than a whole exit, so one that was still running would have shrunk the panel
    // and disabled the canvas by now.
    harness_.StepSeconds(screen_->durationOut + 0.05);
    EXPECT_FLOAT_EQ(PanelScale(), 1.0f);
    EXPECT_TRUE(canvas_->Enabled()) << "the stopped exit must not turn the canvas off";
}

}  // namespace
