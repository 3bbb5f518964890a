// The drop shadow goes while a button is held and comes back on release, only while the
// button takes presses.
#include "game/screens/GButtonRealShadowHelper.h"

#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Shape.h"
#include "game/screens/ButtonStage.h"

namespace {

using buttonstage::ButtonStage;

TEST(GButtonRealShadowHelperTest, TheShadowIsOffOnlyWhileAnInteractableButtonIsHeld) {
    ButtonStage stage;
    engine::RectTransform& rect = stage.Rect("Play");
    auto& shape = rect.GetGameObject().AddComponent<engine::Shape>();
    shape.SetShadow({0.0f, -8.0f}, 12.0f, {0.0f, 0.0f, 0.0f, 0.3f});
    auto& button = rect.GetGameObject().AddComponent<engine::Button>();
    auto& helper = rect.GetGameObject().AddComponent<GButtonRealShadowHelper>();
    helper.shadow = &shape;
    stage.Step();

    stage.Down();
    EXPECT_FALSE(shape.Style().shadow);
    stage.Up();
    EXPECT_TRUE(shape.Style().shadow);
    EXPECT_FLOAT_EQ(shape.Style().shadowBlur, 12.0f);

    button.SetInteractable(false);
    stage.Down();
    EXPECT_TRUE(shape.Style().shadow);
    stage.Up();
}

}  // namespace
