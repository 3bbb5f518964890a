// The icon set: every name the game asks for is a registered sprite, every icon keeps its
// shapes (with rim and shadow) inside its box, and each one really draws.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/math/Mathf.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/OffscreenGlContext.h"
#include "engine/ui/SpriteRegistry.h"
#include "engine/ui/UiRenderer.h"
#include "engine/ui/UiTestScene.h"
#include "game/content/ui/UiIcons.h"

namespace {

using engine::IconPrimitive;
using engine::Vector2;

// Kept apart from UiIcons::Names() on purpose of comparison: a name dropped or misspelt there no
// longer matches this list.
const std::vector<std::string> EXPECTED = {
    "coin", "star", "star_sad", "clock", "hint", "freeze", "magnet", "extra_time", "pause", "settings", "sound_on",
    "sound_off", "music_on", "music_off", "vibration_on", "vibration_off", "close", "plus", "lock", "check",
    "chest_level_closed", "chest_level_open", "chest_star_closed", "chest_star_open", "pass_chest_1_closed",
    "pass_chest_1_open", "pass_chest_2_closed", "pass_chest_2_open", "pass_chest_3_closed", "pass_chest_3_open",
    "piggy_bank", "prize_box_blue", "prize_box_red", "no_ads", "hand", "heart", "shuffle", "object", "play",
    "leaderboard", "rate", "mail", "copy"};

struct Extent {
    Vector2 min;
    Vector2 max;
};

// Where a primitive can paint, in icon units: exact for capsules, ellipses and rounded
// rectangles, the turned box for the other kinds.
Extent ExtentOf(const IconPrimitive& p) {
    float radians = p.rotationDegrees * engine::Mathf::DEG2RAD;
    // The box is symmetric about its centre, so only the size of cosine and sine matters, not the
    // sign.
    float c = std::fabs(std::cos(radians));
    float s = std::fabs(std::sin(radians));
    Vector2 half = p.box.Size() * 0.5f;
    float round = 0.0f;
    switch (p.style.kind) {
        case engine::ShapeKind::Capsule: round = std::min(half.x, half.y); break;
        case engine::ShapeKind::RoundedRect:
            // Corners may differ, and the smallest radius gives the largest reach, so the extent
            // errs outwards. The half sides cap it, which keeps the core below from going
            // negative.
            round = std::min({p.style.radii.topLeft, p.style.radii.topRight, p.style.radii.bottomLeft,
                              p.style.radii.bottomRight, half.x, half.y});
            break;
        case engine::ShapeKind::Circle:
        case engine::ShapeKind::Ring: {
            // A ring stays a true circle of the shorter half side, while a circle stretches to an
            // ellipse that fills its box. The reach is that of a turned ellipse: half axes 0.3 and
            // 0.1 turned by 90 degrees reach 0.1 across and 0.3 up.
            Vector2 axes = p.style.kind == engine::ShapeKind::Ring ? Vector2{1, 1} * std::min(half.x, half.y) : half;
            Vector2 reach{std::sqrt(axes.x * axes.x * c * c + axes.y * axes.y * s * s),
                          std::sqrt(axes.x * axes.x * s * s + axes.y * axes.y * c * c)};
            return {p.box.Center() - reach, p.box.Center() + reach};
        }
        default: break;
    }
    // The shape is treated as a smaller box with a round brush run along it; only the box turns,
    // the brush looks the same at any angle. A capsule with half sides 0.3 and 0.1 at 45 degrees
    // has a core of 0.2 by 0, so it reaches 0.2 * 0.707 + 0.1 = 0.241 both ways. Kinds with no
    // rounding get the plain turned box.
    Vector2 core = half - Vector2{round, round};
    Vector2 reach{core.x * c + core.y * s + round, core.x * s + core.y * c + round};
    return {p.box.Center() - reach, p.box.Center() + reach};
}

TEST(UiIconsTest, EveryNameIsRegisteredAsAnIconSprite) {
    engine::HeadlessHarness harness;
    const std::vector<std::string>& names = UiIcons::Names();
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()),
              std::set<std::string>(EXPECTED.begin(), EXPECTED.end()));
    // The set comparison above hides repeats, so the sizes are compared as well.
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size()) << "a name is used twice";
    // Registration has to come before the lookups below.
    UiIcons::Install();
    for (const std::string& name : EXPECTED) {
        std::shared_ptr<engine::Sprite> sprite = engine::SpriteRegistry::Find(name);
        ASSERT_NE(sprite, nullptr) << name;
        EXPECT_TRUE(sprite->IsIcon()) << name;
        EXPECT_FALSE(sprite->Icon().primitives.empty()) << name;
        EXPECT_GE(engine::SpriteRegistry::IndexOf(name), 0) << name << " is not in the default sheet";
    }
    // An unknown name yields an icon without primitives.
    EXPECT_TRUE(UiIcons::Make("no such icon").primitives.empty());
}

TEST(UiIconsTest, ShapesRimsAndShadowsStayInsideTheBox) {
    for (const std::string& name : UiIcons::Names()) {
        for (const IconPrimitive& p : UiIcons::Make(name).primitives) {
            Extent e = ExtentOf(p);
            if (p.style.shadow) {
                // Half of the blur value spreads to each side, so a blur of 0.04 widens the shadow
                // by 0.02 all round.
                float blur = p.style.shadowBlur * 0.5f;
                e.min = e.min + p.style.shadowOffset - Vector2{blur, blur};
                e.max = e.max + p.style.shadowOffset + Vector2{blur, blur};
                // The shape itself is painted too.
                Extent shape = ExtentOf(p);
                // The shifted shadow alone may miss an edge of the shape. With an offset of -0.03
                // in y and a blur of 0.02, the shadow's top lies 0.02 below the shape's top, so
                // the union of both is taken.
                e.min = {std::min(e.min.x, shape.min.x), std::min(e.min.y, shape.min.y)};
                e.max = {std::max(e.max.x, shape.max.x), std::max(e.max.y, shape.max.y)};
            }
            EXPECT_GE(e.min.x, 0.0f) << name;
            EXPECT_GE(e.min.y, 0.0f) << name;
            EXPECT_LE(e.max.x, 1.0f) << name;
            EXPECT_LE(e.max.y, 1.0f) << name;
        }
    }
}

// Every icon drawn in a grid of cells on an offscreen target: each covers a good part of its
// box and leaves the band around the box untouched.
TEST(UiIconsRenderTest, EveryIconDrawsInsideItsBox) {
    // The target holds 6 columns and 8 rows, 48 cells. A 64 pixel icon in a 90 pixel cell leaves
    // 13 pixels free on each side.
    constexpr int WIDTH = 540;
    constexpr int HEIGHT = 720;
    constexpr int CELL = 90;
    constexpr int ICON = 64;
    uitest::UiTestScene scene(WIDTH, HEIGHT);
    uitest::OffscreenGlContext gl(WIDTH, HEIGHT);
    // A machine that cannot provide an offscreen context skips the test instead of failing it.
    if (!gl.Valid()) GTEST_SKIP() << "no offscreen GL context";
    std::string error;
    std::unique_ptr<engine::UiRenderer> renderer = engine::UiRenderer::Create(error);
    ASSERT_NE(renderer, nullptr) << error;
    UiIcons::Install();
    engine::Canvas& canvas = scene.MakeCanvas();
    auto* scaler = canvas.GetGameObject().GetComponent<engine::CanvasScaler>();
    // One canvas unit must be one pixel, or the icons would not land where the cell arithmetic
    // below looks for them.
    scaler->SetUiScaleMode(engine::CanvasScaleMode::ConstantPixelSize);
    const std::vector<std::string>& names = UiIcons::Names();
    constexpr int COLUMNS = WIDTH / CELL;
    ASSERT_LE(static_cast<int>(names.size()), COLUMNS * (HEIGHT / CELL));
    // The row comes from an integer division on purpose: icon 7 is in column 1, row 1, and its
    // centre is (135, 135).
    auto cellCentre = [&](int i) { return Vector2{(i % COLUMNS + 0.5f) * CELL, (i / COLUMNS + 0.5f) * CELL}; };
    for (int i = 0; i < static_cast<int>(names.size()); ++i) {
        const std::string& name = names[static_cast<std::size_t>(i)];
        engine::RectTransform& rect = uitest::UiTestScene::Child(canvas, name, cellCentre(i), {ICON, ICON}, {0, 0});
        rect.GetGameObject().AddComponent<engine::Image>().SetSprite(engine::SpriteRegistry::Find(name));
    }
    // Cleared to fully transparent, so that any alpha above zero afterwards means something was
    // painted.
    gl.Clear(0.0f, 0.0f, 0.0f, 0.0f);
    renderer->Render();
    std::vector<std::uint8_t> pixels = gl.ReadPixels();
    // Four bytes per pixel, row by row, with alpha as the last of the four.
    auto painted = [&](int x, int y) { return pixels[(static_cast<std::size_t>(y) * WIDTH + x) * 4 + 3] > 0; };
    for (int i = 0; i < static_cast<int>(names.size()); ++i) {
        // For icon 7 the box starts at 135 - 32 = 103 in both directions.
        int left = static_cast<int>(cellCentre(i).x) - ICON / 2;
        int bottom = static_cast<int>(cellCentre(i).y) - ICON / 2;
        int inside = 0;
        int outside = 0;
        // The band of 8 pixels is narrower than the free 13, so it neither reaches into a
        // neighbour's band nor leaves the target.
        for (int y = bottom - 8; y < bottom + ICON + 8; ++y) {
            for (int x = left - 8; x < left + ICON + 8; ++x) {
                bool inBox = x >= left && x < left + ICON && y >= bottom && y < bottom + ICON;
                if (painted(x, y)) ++(inBox ? inside : outside);
            }
        }
        // More than a quarter of the box, 1024 of 4096 pixels, has to be painted; a sprite that
        // failed to draw leaves 0.
        EXPECT_GT(inside, ICON * ICON / 4) << names[static_cast<std::size_t>(i)];
        EXPECT_EQ(outside, 0) << names[static_cast<std::size_t>(i)];
    }
}

}  // namespace
