// The play area's walls: measured from the camera and the safe area, placed at the edges, and
// the random spawn and rescue points inside them.
#include "game/gameplay/WallManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SafeAreaPanel.h"
#include "game/gameplay/WalledFloorRig.h"
#include "game/services/FirebaseRemoteConfigMgr.h"

namespace {

// Checks WallManager's limits, wall bodies and random points against figures worked out from the
// lens, so a mistake in the camera code can't hide itself. Each test builds a WalledFloorRig,
// whose constructor sets the screen size, creates camera and walls, then calls Init and
// UpdateBoundsObject. Init takes the screen measurements, the limit getters derive positions from
// them, and UpdateBoundsObject moves the bodies to those positions, so a changed setting needs
// another call before a body shows it. The screen size is static state shared by all rigs, which
// is why expected widths are read while the matching rig is the newest.
constexpr float EPS = 1e-3f;

TEST(WallManagerTest, SideWallsStandTheOffsetOutsideTheVisibleEdges) {
    walled::WalledFloorRig rig;
    const float halfWidth = walled::HalfVisibleWidth();
    EXPECT_NEAR(rig.walls->RightLimit(), halfWidth + 2.55f, EPS);
    EXPECT_NEAR(rig.walls->LeftLimit(), -halfWidth - 2.55f, EPS);
    EXPECT_NEAR(rig.walls->RightBoundary->Position().x, rig.walls->RightLimit(), EPS);
    EXPECT_NEAR(rig.walls->LeftBoundary->Position().x, rig.walls->LeftLimit(), EPS);
    EXPECT_NEAR(rig.walls->TopBoundary->Position().z, rig.walls->TopLimit(), EPS);
    EXPECT_NEAR(rig.walls->BotBoundary->Position().z, rig.walls->BotLimit(), EPS);

    // Scene values replace the defaults on the next refit.
    rig.walls->leftOffset = 0.5f;
    // The offset is signed along x and added to the left edge: 0.5 puts the wall half a unit
    // inside the view, where the default result lay 2.55 outside it.
    rig.walls->UpdateBoundsObject();
    EXPECT_NEAR(rig.walls->LeftBoundary->Position().x, 0.5f - halfWidth, EPS);
}

TEST(WallManagerTest, TheBottomWallFollowsTheScreenShape) {
    struct Case {
        int width;
        int height;
        float ratioScale;
    };
    // 9:16; a taller phone lowers the wall in proportion; a wider tablet is capped at 1.
    const Case cases[] = {{1080, 1920, 1.0f}, {1080, 2340, (1080.0f / 2340.0f) / 0.5625f}, {1536, 2048, 1.0f}};
    // The scale is (width / height) / 0.5625, at most 1. For 1080x2340 that is 0.4615 / 0.5625 =
    // 0.8205, so the wall stands 0.738 above the bottom edge instead of 0.9; 1536x2048 would give
    // 1.333 and is cut to 1.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        walled::WalledFloorRig rig(c.width, c.height);
        EXPECT_NEAR(rig.walls->RatioScale(), c.ratioScale, EPS);
        EXPECT_NEAR(rig.walls->BotLimit(), 0.9f * c.ratioScale - walled::HalfVisibleDepth(), EPS);
    }
}

TEST(WallManagerTest, TheTopWallLeavesRoomForTheTrayOnlyWhileTheTrayIsOn) {
    walled::WalledFloorRig rig(1080, 2340);
    const float safeTop = walled::HalfVisibleDepth();
    const float ratio = rig.walls->RatioScale();
    // With a ratio of 1, dividing by it would change nothing and the next check could not tell.
    // Here 0.1 / 0.8205 is about 0.122, a gap from 0.1 well above EPS.
    ASSERT_LT(ratio, 1.0f);
    EXPECT_NEAR(rig.walls->TopLimit(), safeTop - 0.1f / ratio, EPS);
    FirebaseRemoteConfigMgr::values.enableCollection = false;
    // TopLimit follows the flag at once, without a refit, while the wall body needs the
    // UpdateBoundsObject call below.
    EXPECT_NEAR(rig.walls->TopLimit(), safeTop + 1.0f, EPS);
    rig.walls->UpdateBoundsObject();
    EXPECT_NEAR(rig.walls->TopBoundary->Position().z, safeTop + 1.0f, EPS);
}

TEST(WallManagerTest, TheTopIsMeasuredAtTheTopOfTheSafeAreaPanel) {
    walled::WalledFloorRig rig;
    engine::Screen::SetSafeAreaInsets(120, 0);
    engine::GameObject& canvas = engine::GameObject::Create("Canvas");
    canvas.AddComponent<engine::Canvas>();
    engine::RectTransform& panel = engine::RectTransform::Create("SafeArea", canvas.GetTransform());
    // Full-stretch anchors with no size delta make the panel cover the canvas, so any shrinking
    // comes from the safe area.
    panel.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    panel.SetSizeDelta({0.0f, 0.0f});
    panel.GetGameObject().AddComponent<engine::SafeAreaPanel>();
    // The rig's own Init ran before the panel and the inset existed, so the measurement has to be
    // taken again.
    rig.walls->Init();
    // Insets are static and the rig's destructor restores just the size, so they are put back
    // here. The bounds below must still show the inset that held during Init.
    engine::Screen::SetSafeAreaInsets(0, 0);

    const float halfDepth = walled::HalfVisibleDepth();
    EXPECT_NEAR(rig.walls->ScreenBounds().z, halfDepth, EPS);
    // A 120 pixel top inset leaves 1800 of 1920 pixels. Mapped from 0..1 to -1..1, the height
    // 0.9375 becomes 0.875, so the safe top lies at 0.875 of the half depth.
    EXPECT_NEAR(rig.walls->ScreenBoundsSafeArea().z, halfDepth * (2.0f * 1800.0f / 1920.0f - 1.0f), EPS);
    EXPECT_NEAR(rig.walls->TopLimit(), rig.walls->ScreenBoundsSafeArea().z - 0.1f, EPS);
}

TEST(WallManagerTest, RandomPointsStayInTheirBands) {
    walled::WalledFloorRig rig;
    const WallManager& walls = *rig.walls;
    struct Band {
        float minX, maxX, minZ, maxZ;
    };
    const auto sample = [](auto draw, float expectedY) {
        // Starts inside out, so the first draw replaces all four extremes.
        Band seen{1e9f, -1e9f, 1e9f, -1e9f};
        // Enough draws to make a miss at an edge negligible: in a band 10 wide, the chance that
        // none of 2000 lands within 0.1 of one edge is 0.99^2000, about 2 in a billion.
        for (int i = 0; i < 2000; ++i) {
            const engine::Vector3 p = draw();
            EXPECT_FLOAT_EQ(p.y, expectedY);
            seen = {std::min(seen.minX, p.x), std::max(seen.maxX, p.x), std::min(seen.minZ, p.z),
                    std::max(seen.maxZ, p.z)};
        }
        return seen;
    };
    // Checks both directions: no point leaves the band, and the points reach its edges. Without
    // the second half, a range that is too narrow would pass.
    const auto expectFills = [](const Band& seen, const Band& band) {
        EXPECT_GE(seen.minX, band.minX);
        EXPECT_LE(seen.maxX, band.maxX);
        EXPECT_GE(seen.minZ, band.minZ);
        EXPECT_LE(seen.maxZ, band.maxZ);
        // Uniform draws come close to every edge.
        EXPECT_LT(seen.minX - band.minX, 0.1f);
        EXPECT_LT(band.maxX - seen.maxX, 0.1f);
        EXPECT_LT(seen.minZ - band.minZ, 0.1f);
        EXPECT_LT(band.maxZ - seen.maxZ, 0.1f);
    };

    for (int idx : {0, 143}) {
        SCOPED_TRACE("spawn point of object " + std::to_string(idx));
        // The inset grows with the index, from 3.25 for 0 to 3.4359 for 143. As the limits lie
        // 2.55 outside the view, the spawn points stay 0.7 to 0.886 inside the visible sides.
        const float inset = 3.25f + 0.0013f * static_cast<float>(idx);
        const Band band{walls.LeftLimit() + inset, walls.RightLimit() - inset, walls.BotLimit() + 3.2f,
                        walls.TopLimit() - 3.7f};
        expectFills(sample([&] { return walls.RandomPosInBounce(idx); }, 0.0f), band);
    }
    SCOPED_TRACE("rescue point");
    const Band rescue{-5.0f, 5.0f, walls.BotLimit() + 5.0f, walls.TopLimit() - 3.0f};
    expectFills(sample([&] { return walls.GetRandomPosInBound(100); }, 4.0f), rescue);

    // A taller phone shows less width: the rescue keeps clear of its closer walls.
    walled::WalledFloorRig tall(1080, 2340);
    // Both rigs are alive from here, but the static screen is now 1080x2340, so sampling of the
    // first one is finished before this point.
    const WallManager& tallWalls = *tall.walls;
    // Makes sure the wall inset is the tighter bound on this screen; otherwise the fixed -5 to 5
    // range would apply and the case would repeat the one above.
    ASSERT_GT(tallWalls.LeftLimit() + 3.25f, -5.0f);
    const Band tallRescue{tallWalls.LeftLimit() + 3.25f, tallWalls.RightLimit() - 3.25f,
                          tallWalls.BotLimit() + 5.0f, tallWalls.TopLimit() - 3.0f};
    expectFills(sample([&] { return tallWalls.GetRandomPosInBound(100); }, 4.0f), tallRescue);
}

TEST(WallManagerTest, ObjectsShotAtTheFittedWallsStayInside) {
    walled::WalledFloorRig rig;
    struct Shot {
        const char* wall;
        engine::Vector3 velocity;
    };
    // Four times the fastest push an object ever gets.
    const Shot shots[] = {{"right", {40.0f, 0.0f, 0.0f}},
                          {"left", {-40.0f, 0.0f, 0.0f}},
                          {"top", {0.0f, 0.0f, 40.0f}},
                          {"bottom", {0.0f, 0.0f, -40.0f}}};
    for (const Shot& shot : shots) {
        SCOPED_TRACE(shot.wall);
        DragableObject& object = rig.ObjectAt(0.0f, 0.0f);
        object.Rig()->SetVelocity(shot.velocity);
        // Unhindered, 40 units a second for two seconds is 80 units, far beyond the floor's edge
        // at 30. A cube that got through a wall would end up outside the limits or below the
        // floor.
        rig.StepSeconds(2.0);
        const engine::Vector3 p = object.GetTransform().Position();
        EXPECT_FALSE(object.IsOut());
        EXPECT_GT(p.y, 0.0f);
        // Compares the cube's centre with the wall's inner face, which leaves half a cube of slack
        // for contact overlap.
        EXPECT_GE(p.x, rig.InnerLeft());
        EXPECT_LE(p.x, rig.InnerRight());
        EXPECT_GE(p.z, rig.InnerBottom());
        EXPECT_LE(p.z, rig.InnerTop());
        // The shots share one starting spot, so the old cube is destroyed and a frame is run
        // before the next is placed there.
        engine::Destroy(object.GetGameObject());
        rig.Step();
    }
}

}  // namespace
