// UI tween shortcuts: anchored position, size, anchors, fades of canvas groups and graphics,
// colours and fill amounts; kill by the object's Transform; death with the target.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Shape.h"
#include "engine/ui/UiTestScene.h"
#include "engine/ui/UiTweens.h"

namespace {

using engine::Ease;
using engine::Vector2;

class UiTweensTest : public ::testing::Test {
protected:
    // Frames of 0.1 s.
    void Run(float seconds) { scene_.Harness().StepSeconds(seconds); }

    uitest::UiTestScene scene_;
    // Member order matters: scene_ is built first because these initialisers need its running
    // engine, and image_ and rect_ build on the canvas. The references own nothing; the objects
    // live in the scene.
    engine::Canvas& canvas_ = scene_.MakeCanvas();
    engine::Image& image_ = uitest::UiTestScene::ImageAt(canvas_, "Panel", {0, 0}, {100, 100});
    engine::RectTransform& rect_ = image_.GetRectTransform();
};

TEST_F(UiTweensTest, RectTransformTweensReachTheirEndValues) {
    engine::DoAnchorPos(rect_, {200, -100}, 0.5f).SetEase(Ease::Linear);
    engine::DoSizeDelta(rect_, {300, 50}, 0.5f).SetEase(Ease::Linear);
    engine::DoAnchorMax(rect_, {1, 1}, 0.5f).SetEase(Ease::Linear);
    // Half way through a linear 0.5 s tween x should be near 200 * 0.5 = 100 and the width near
    // 200, half way from 100 to 300. x moves 400 units a second, so the tolerance of 8 allows 0.02
    // s of frame rounding.
    Run(0.25);
    EXPECT_NEAR(rect_.AnchoredPosition().x, 100.0f, 8.0f);
    EXPECT_GT(rect_.SizeDelta().x, 150.0f);
    EXPECT_LT(rect_.SizeDelta().x, 250.0f);
    // 0.65 s have now passed, more than the 0.5 s duration, so the end values must match exactly.
    Run(0.4);
    EXPECT_EQ(rect_.AnchoredPosition(), (Vector2{200, -100}));
    EXPECT_EQ(rect_.SizeDelta(), (Vector2{300, 50}));
    EXPECT_EQ(rect_.AnchorMax(), (Vector2{1, 1}));

    // Moves y alone: x must keep the 200 left by the first tween.
    engine::DoAnchorPosY(rect_, 40, 0.2f);
    Run(0.3);
    EXPECT_EQ(rect_.AnchoredPosition(), (Vector2{200, 40}));
}

TEST_F(UiTweensTest, FadesColoursAndFills) {
    image_.SetColor({0.2f, 0.4f, 0.6f, 1.0f});
    auto& group = canvas_.GetGameObject().AddComponent<engine::CanvasGroup>();
    group.SetAlpha(0.0f);
    engine::DoFade(group, 1.0f, 0.3f);
    // Touches alpha alone, so green is still 0.4 afterwards.
    engine::DoFade(image_, 0.25f, 0.3f);
    image_.SetType(engine::ImageType::Filled);
    image_.SetFillAmount(0.0f);
    engine::DoFillAmount(image_, 0.8f, 0.3f);
    Run(0.5);
    EXPECT_FLOAT_EQ(group.Alpha(), 1.0f);
    EXPECT_FLOAT_EQ(image_.GetColor().a, 0.25f);
    EXPECT_FLOAT_EQ(image_.GetColor().g, 0.4f);
    EXPECT_FLOAT_EQ(image_.FillAmount(), 0.8f);

    engine::DoColor(image_, {1, 0, 0, 1}, 0.2f);
    auto& ring = uitest::UiTestScene::Child(canvas_, "Ring", {0, 0}, {50, 50}).GetGameObject().AddComponent<engine::Shape>();
    ring.SetKind(engine::ShapeKind::Ring);
    engine::DoArcFill(ring, 0.3f, 0.2f);
    Run(0.3);
    EXPECT_EQ(image_.GetColor(), (engine::Color{1, 0, 0, 1}));
    EXPECT_FLOAT_EQ(ring.ArcFill(), 0.3f);
}

TEST_F(UiTweensTest, RectTweensAnswerToTheTransformAndDieWithTheObject) {
    engine::DoAnchorPos(rect_, {500, 0}, 1.0f);
    Run(0.2);
    Vector2 stopped = rect_.AnchoredPosition();
    // The tween was started on the RectTransform, yet it is found through the object's Transform;
    // the result is the number of tweens killed.
    EXPECT_EQ(engine::Engine::Current().Tweens().KillTarget(rect_.GetTransform()), 1);
    Run(1.0);
    EXPECT_EQ(rect_.AnchoredPosition(), stopped);

    engine::DoFade(image_, 0.0f, 1.0f);
    engine::DoSizeDelta(rect_, {10, 10}, 1.0f);
    engine::Destroy(image_.GetGameObject());
    // After the destroy, image_ and rect_ no longer refer to live components, so the check reads
    // just the tween manager.
    Run(1.5);
    EXPECT_EQ(engine::Engine::Current().Tweens().ActiveCount(), 0);
}

}  // namespace
