// Filled images: the visible region of horizontal, vertical and radial fills, and the mesh an
// image builds from it (vertex positions on screen).
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/math/Mathf.h"
#include "engine/ui/FillGeometry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiMeshBuilder.h"
#include "engine/ui/UiRenderer.h"
#include "engine/ui/UiTestScene.h"

namespace {

using engine::FillGeometry;
using engine::FillMethod;
using engine::FillRegion;
using engine::Vector2;

// Checks fills at two levels. FillGeometry::Compute is tested on its own in a unit box with y
// pointing up, where its pieces are measured by total area, by vertex bounds and by
// point-in-triangle tests. The fixture tests then set the same fills on an Image, have
// UiRenderer::BuildMesh produce triangles, and compare vertex positions or covered points with
// screen pixels. Area takes the absolute value of each piece, so winding does not matter, but
// overlapping pieces would be counted twice.
float Area(const FillRegion& region) {
    float area = 0.0f;
    for (int i = 0; i < region.count; ++i) area += std::fabs(region.At(i).SignedArea2()) * 0.5f;
    return area;
}

// Compares the sides of the three edges on which p lies. Mixed signs mean outside, so either
// winding works, and a zero counts for neither sign, which makes points on an edge count as
// inside.
bool InTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
    auto cross = [](Vector2 o, Vector2 u, Vector2 v) { return (u.x - o.x) * (v.y - o.y) - (u.y - o.y) * (v.x - o.x); };
    float d1 = cross(a, b, p);
    float d2 = cross(b, c, p);
    float d3 = cross(c, a, p);
    bool negative = d1 < 0 || d2 < 0 || d3 < 0;
    bool positive = d1 > 0 || d2 > 0 || d3 > 0;
    return !(negative && positive);
}

// Whether any triangle of the mesh covers the screen point.
bool Covered(const engine::UiMeshBuilder& mesh, Vector2 p) {
    const auto& v = mesh.Vertices();
    const auto& idx = mesh.Indices();
    // Writing i + 2 < size, not i < size - 2, keeps an empty index list from wrapping the unsigned
    // subtraction.
    for (std::size_t i = 0; i + 2 < idx.size(); i += 3) {
        if (InTriangle(p, v[idx[i]].position, v[idx[i + 1]].position, v[idx[i + 2]].position)) return true;
    }
    return false;
}

// Clockwise angle from the top of the box centre, in turns (0..1).
float TurnsFromTop(Vector2 n) {
    // The arguments are swapped from the usual atan2(y, x), so zero points up and angles grow
    // clockwise. The right middle (1, 0.5) gives 90 degrees, or 0.25 turns; the left middle gives
    // -90, which Repeat360 turns into 270, or 0.75.
    float degrees = std::atan2(n.x - 0.5f, n.y - 0.5f) * engine::Mathf::RAD2DEG;
    return engine::Mathf::Repeat360(degrees) / 360.0f;
}

TEST(ImageFillTest, LinearFillsCutTheBoxFromTheirOrigin) {
    // Origin 0 is the left edge for a horizontal fill and origin 1 the right edge; for a vertical
    // fill 1 is the top.
    FillRegion left = FillGeometry::Compute(FillMethod::Horizontal, 0, 0.3f, true);
    ASSERT_EQ(left.count, 1);
    EXPECT_NEAR(Area(left), 0.3f, 1e-5f);
    // With the area already 0.3, no vertex beyond x = 0.3 means the piece is the whole strip from
    // the left edge.
    for (int i = 0; i < left.At(0).count; ++i) EXPECT_LE(left.At(0).At(i).x, 0.3f + 1e-6f);

    FillRegion right = FillGeometry::Compute(FillMethod::Horizontal, 1, 0.3f, true);
    for (int i = 0; i < right.At(0).count; ++i) EXPECT_GE(right.At(0).At(i).x, 0.7f - 1e-6f);

    FillRegion top = FillGeometry::Compute(FillMethod::Vertical, 1, 0.5f, true);
    EXPECT_NEAR(Area(top), 0.5f, 1e-5f);
    for (int i = 0; i < top.At(0).count; ++i) EXPECT_GE(top.At(0).At(i).y, 0.5f - 1e-6f);

    // The two ends of the range are special: nothing visible is a region with no pieces, and
    // everything visible is reported through the full flag.
    EXPECT_EQ(FillGeometry::Compute(FillMethod::Vertical, 0, 0.0f, true).count, 0);
    EXPECT_TRUE(FillGeometry::Compute(FillMethod::Radial360, 0, 1.0f, true).full);
}

TEST(ImageFillTest, RadialFillSweepsClockwiseFromTheTop) {
    FillRegion quarter = FillGeometry::Compute(FillMethod::Radial360, 0, 0.25f, true);
    // Centre, top middle, top-right corner, right middle: two triangles.
    ASSERT_EQ(quarter.count, 2);
    auto expectPoint = [](Vector2 actual, Vector2 expected) {
        EXPECT_NEAR(actual.x, expected.x, 1e-6f);
        EXPECT_NEAR(actual.y, expected.y, 1e-6f);
    };
    // A radial piece starts at the box centre and then follows the outline clockwise. The second
    // piece ends at the right middle, where a quarter turn stops.
    expectPoint(quarter.At(0).At(0), {0.5f, 0.5f});
    expectPoint(quarter.At(0).At(1), {0.5f, 1.0f});
    expectPoint(quarter.At(0).At(2), {1.0f, 1.0f});
    expectPoint(quarter.At(1).At(2), {1.0f, 0.5f});
    EXPECT_NEAR(Area(quarter), 0.25f, 1e-5f);
    // A tenth of a turn ends on the top edge at 36 degrees.
    FillRegion tenth = FillGeometry::Compute(FillMethod::Radial360, 0, 0.1f, true);
    // The single triangle has a height of 0.5 from centre to top edge and a base of 0.5 * tan(36),
    // about 0.363, so its area is about 0.091 and not 0.1. Area follows the angle exactly only at
    // multiples of an eighth of a turn.
    EXPECT_NEAR(Area(tenth), 0.25f * 0.5f * std::tan(36.0f * engine::Mathf::DEG2RAD), 1e-5f);
    // Seven eighths of a turn ends at the top-left corner, and each eighth of the square holds an
    // eighth of its area, so here the area equals the amount.
    EXPECT_NEAR(Area(FillGeometry::Compute(FillMethod::Radial360, 0, 0.875f, true)), 0.875f, 1e-5f);
}

// Both points are centres of quarters of the unit box. The outside point lies in the quarter that
// the opposite direction would fill from the same origin, so a reversed sweep fails both checks.
struct RadialCase {
    int origin;
    bool clockwise;
    Vector2 inside;
    Vector2 outside;
};

TEST(ImageFillTest, RadialOriginAndDirectionChooseTheQuarter) {
    // For example, clockwise from the right goes down, filling the lower-right quarter around
    // (0.75, 0.25), while clockwise from the bottom goes left.
    const std::vector<RadialCase> cases = {
        {static_cast<int>(engine::FillOrigin360::Top), true, {0.75f, 0.75f}, {0.25f, 0.75f}},
        {static_cast<int>(engine::FillOrigin360::Top), false, {0.25f, 0.75f}, {0.75f, 0.75f}},
        {static_cast<int>(engine::FillOrigin360::Right), true, {0.75f, 0.25f}, {0.75f, 0.75f}},
        {static_cast<int>(engine::FillOrigin360::Bottom), true, {0.25f, 0.25f}, {0.75f, 0.25f}},
        {static_cast<int>(engine::FillOrigin360::Left), false, {0.25f, 0.25f}, {0.25f, 0.75f}},
    };
    for (const RadialCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "origin " << c.origin << " clockwise " << c.clockwise);
        FillRegion region = FillGeometry::Compute(FillMethod::Radial360, c.origin, 0.25f, c.clockwise);
        bool inside = false;
        bool outside = false;
        for (int i = 0; i < region.count; ++i) {
            const auto& piece = region.At(i);
            // Reading three points is enough because a quarter fill is made of triangles. The
            // quarter's centre lies on the diagonal the two triangles share, so this relies on
            // InTriangle accepting points on an edge.
            inside = inside || InTriangle(c.inside, piece.At(0), piece.At(1), piece.At(2));
            outside = outside || InTriangle(c.outside, piece.At(0), piece.At(1), piece.At(2));
        }
        EXPECT_TRUE(inside);
        EXPECT_FALSE(outside);
    }
}

class ImageMeshTest : public ::testing::Test {
protected:
    // The image is 200 x 100 at the canvas centre. Fill method, origin and amount are left for
    // each test to set.
    engine::Image& MakeImage() {
        engine::Image& image = uitest::UiTestScene::ImageAt(canvas_, "Bar", {0, 0}, {200, 100});
        image.SetType(engine::ImageType::Filled);
        return image;
    }

    uitest::UiTestScene scene_;
    // Must stay below scene_: members are initialised in declaration order and the canvas is made
    // by the scene.
    engine::Canvas& canvas_ = scene_.MakeCanvas();
    engine::UiRenderer ui_;
};

TEST_F(ImageMeshTest, FilledImageVerticesCoverExactlyTheFilledPart) {
    engine::Image& image = MakeImage();
    // The box spans x 440..640, y 910..1010 on screen.
    image.SetFillMethod(FillMethod::Horizontal);
    image.SetFillAmount(0.5f);
    const engine::UiMeshBuilder& mesh = ui_.BuildMesh();
    // Half a horizontal fill is still one rectangle, so four vertices are enough; the cut moves
    // the right edge from 640 to 540.
    ASSERT_EQ(mesh.Vertices().size(), 4u);
    float maxX = 0.0f;
    float minX = 1e9f;
    for (const auto& v : mesh.Vertices()) {
        maxX = std::max(maxX, v.position.x);
        minX = std::min(minX, v.position.x);
    }
    EXPECT_NEAR(minX, 440.0f, 1e-3f);
    EXPECT_NEAR(maxX, 540.0f, 1e-3f);

    image.SetFillMethod(FillMethod::Vertical);
    image.SetFillOrigin(static_cast<int>(engine::FillOriginVertical::Top));
    image.SetFillAmount(0.25f);
    const engine::UiMeshBuilder& vertical = ui_.BuildMesh();
    // A quarter of the 100 px height is 25 px, and filling from the top keeps y 985..1010.
    for (const auto& v : vertical.Vertices()) EXPECT_GE(v.position.y, 1010.0f - 25.0f - 1e-3f);

    for (float amount : {0.1f, 0.3f, 0.5f, 0.62f, 0.9f}) {
        SCOPED_TRACE(testing::Message() << "radial " << amount);
        image.SetFillMethod(FillMethod::Radial360);
        image.SetFillOrigin(static_cast<int>(engine::FillOrigin360::Top));
        image.SetFillAmount(amount);
        const engine::UiMeshBuilder& radial = ui_.BuildMesh();
        // The grid gives 19 x 19 sample points, all inside the box, for each amount.
        for (int gx = 1; gx < 20; ++gx) {
            for (int gy = 1; gy < 20; ++gy) {
                // The uneven offsets keep samples off the box's centre lines and diagonals, where
                // fill boundaries and triangle edges can run and rounding could decide the result.
                Vector2 n{static_cast<float>(gx) / 20.0f + 0.013f, static_cast<float>(gy) / 20.0f + 0.007f};
                Vector2 screen{440.0f + n.x * 200.0f, 910.0f + n.y * 100.0f};
                // The angle is taken in box fractions, not pixels, so on this 2:1 image the sweep
                // is stretched with the box. For gx 12 and gy 16, n is (0.613, 0.807), the screen
                // point is (562.6, 990.7) and the angle is about 0.056 turns, so it must be
                // covered at every amount tested.
                EXPECT_EQ(Covered(radial, screen), TurnsFromTop(n) < amount) << n.x << "," << n.y;
            }
        }
    }
}

TEST_F(ImageMeshTest, FilledIconIsCutToTheFilledPart) {
    engine::CompoundIcon icon;
    icon.size = {100, 100};
    engine::IconPrimitive disc;
    disc.style.kind = engine::ShapeKind::Circle;
    icon.primitives.push_back(disc);
    engine::Image& image = MakeImage();
    image.SetSprite(engine::Sprite::FromIcon("Disc", icon));
    image.SetFillMethod(FillMethod::Horizontal);
    image.SetFillAmount(0.4f);
    const engine::UiMeshBuilder& mesh = ui_.BuildMesh();
    // Without this check an empty mesh would pass the loop below without testing anything.
    ASSERT_FALSE(mesh.Vertices().empty());
    for (const auto& v : mesh.Vertices()) {
        // The cut is 40% of the image's 200 px width, which is 80 px, and not 40% of the icon's
        // own 100 units.
        EXPECT_LE(v.position.x, 440.0f + 80.0f + 1e-3f);
        // Cutting must leave the vertices in shape mode, the mode the icon is drawn in.
        EXPECT_EQ(v.params0[0], engine::UiModeValue(engine::UiDrawMode::Shape));
    }
    // A zero amount must produce no geometry at all, not triangles of zero width.
    image.SetFillAmount(0.0f);
    EXPECT_TRUE(ui_.BuildMesh().Vertices().empty());
}

// The icon has no primitives because only its size matters here. Fitting 50 x 100 into 200 x 100
// is limited by the height, so the scale is min(4, 1) = 1 and the width shrinks to 50.
TEST_F(ImageMeshTest, PreserveAspectFitsTheSpriteAboutThePivot) {
    engine::CompoundIcon icon;
    icon.size = {50, 100};
    engine::Image& image = MakeImage();
    image.SetSprite(engine::Sprite::FromIcon("Tall", icon));
    image.SetPreserveAspect(true);
    engine::Rect box = image.DrawRect(image.GetRectTransform().GetRect());
    EXPECT_FLOAT_EQ(box.width, 50.0f);
    EXPECT_FLOAT_EQ(box.height, 100.0f);
    // The rect is relative to the pivot, so a centre of 0 shows that the narrowed box did not
    // slide towards one side.
    EXPECT_FLOAT_EQ(box.Center().x, 0.0f);
    // Unlike the aspect fit, which only changes the drawn box, this changes the rect's own size
    // delta.
    image.SetNativeSize();
    EXPECT_EQ(image.GetRectTransform().SizeDelta(), (Vector2{50, 100}));
}

}  // namespace
