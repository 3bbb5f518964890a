// The UI drawn for real into an offscreen GL target: shapes, a ring, a texture and a text land
// where they should in their colours, in one draw call. Skips where no GL context can be made.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/GpuMemory.h"
#include "engine/render/RenderStats.h"
#include "engine/render/Texture.h"
#include "engine/ui/Font.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Shape.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiColor.h"
#include "engine/ui/UiRenderer.h"
#include "engine/ui/OffscreenGlContext.h"
#include "engine/ui/UiTestScene.h"

namespace {

using engine::Color;
using engine::Vector2;

// A quarter of the 1080 x 1920 reference in both directions, so the canvas scale is 0.25 whether
// width or height is matched.
constexpr int WIDTH = 270;
constexpr int HEIGHT = 480;

struct Pixel {
    int r = 0;
    int g = 0;
    int b = 0;
    int a = 0;
};

// Draws a scene into an offscreen target and reads the pixels back. A machine without a GL context
// skips the tests, but a renderer that cannot be created where there is a context is a failure.
class UiRenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!gl_.Valid()) GTEST_SKIP() << "no offscreen GL context";
        renderer_ = engine::UiRenderer::Create(error_);
        ASSERT_NE(renderer_, nullptr) << error_;
    }

    void TearDown() override {
        // GL objects go while the context is current.
        texture_.reset();
        // TearDown runs after a skip as well. The pointers are null then, and resetting them does
        // nothing.
        renderer_.reset();
    }

    // Four bytes a pixel, rows counted from the bottom, so y grows upwards as it does on the
    // canvas.
    Pixel At(int x, int y) const {
        std::size_t i = (static_cast<std::size_t>(y) * WIDTH + static_cast<std::size_t>(x)) * 4;
        return {pixels_[i], pixels_[i + 1], pixels_[i + 2], pixels_[i + 3]};
    }

    void Draw() {
        gl_.Clear(0.1f, 0.1f, 0.1f, 1.0f);
        // Reset before each render, so drawCalls counts this Draw alone.
        engine::CurrentRenderStats().Reset();
        renderer_->Render();
        pixels_ = gl_.ReadPixels();
    }

    uitest::UiTestScene scene_{WIDTH, HEIGHT};
    uitest::OffscreenGlContext gl_{WIDTH, HEIGHT};
    std::unique_ptr<engine::UiRenderer> renderer_;
    std::unique_ptr<engine::Texture> texture_;
    std::vector<std::uint8_t> pixels_;
    std::string error_;
};

// The clear colour 0.1 * 255 = 25.5 is stored as 26. The match is exact, so a pixel even faintly
// covered by an antialiased edge does not count as background.
bool IsBackground(Pixel p) { return p.r == 26 && p.g == 26 && p.b == 26; }

TEST_F(UiRenderTest, ShapesTextureAndTextAppearWhereExpectedInOneDrawCall) {
    // The canvas is 1080 x 1920 units on 270 x 480 pixels: four units a pixel.
    engine::Canvas& canvas = scene_.MakeCanvas();
    // 16 bytes of 255 are four opaque white RGBA texels, so the picture shows its tint unchanged.
    texture_ = std::make_unique<engine::Texture>(2, 2, std::vector<std::uint8_t>(16, 255), false);
    // Positions are offsets from the canvas centre, which is pixel (135, 240): (0, -700) / 4 gives
    // (0, -175) and so the centre (135, 65).
    auto& raw = uitest::UiTestScene::Child(canvas, "Picture", {0, -700}, {200, 200}).GetGameObject().AddComponent<engine::RawImage>();
    raw.SetTexture(texture_.get());
    raw.SetColor({1, 1, 0, 1});

    auto& panel = uitest::UiTestScene::Child(canvas, "Panel", {-270, 600}, {400, 300}).GetGameObject().AddComponent<engine::Shape>();
    panel.SetColor({1, 0, 0, 1});
    panel.SetCornerRadius(80);

    auto& ring = uitest::UiTestScene::Child(canvas, "Ring", {270, 600}, {300, 300}).GetGameObject().AddComponent<engine::Shape>();
    ring.SetKind(engine::ShapeKind::Ring);
    ring.SetColor({0, 1, 0, 1});

    auto& text = uitest::UiTestScene::Child(canvas, "Title", {0, -200}, {1000, 300}).GetGameObject().AddComponent<engine::Text>();
    text.SetText("HELLO");
    text.SetFontSize(180);
    text.SetColor({0, 0, 1, 1});
    text.SetAlignment(engine::TextAnchor::MiddleCenter);
    text.SetWordWrap(false);
    // Only noted here, so that the shapes and the picture are still checked where there is no
    // font.
    bool haveFont = text.GetFont() != nullptr;

    Draw();
    // Two shapes, a texture and a text share the call; each kind of its own would make it more.
    EXPECT_EQ(engine::CurrentRenderStats().drawCalls, 1);
    EXPECT_EQ(renderer_->LastDrawCalls(), 1);

    // Panel: centre (67.5, 390), 100 x 75 px, corners rounded by 20 px.
    Pixel centre = At(67, 390);
    EXPECT_GT(centre.r, 250);
    EXPECT_LT(centre.g, 5);
    // The panel's lower left corner is at (17.5, 352.5). This pixel is inside the rectangle but
    // cut off by the 20 px rounding, while the next one checked, midway along the same edge, is
    // filled.
    EXPECT_TRUE(IsBackground(At(18, 353)));
    EXPECT_GT(At(67, 354).r, 250);

    // Ring: centre (202.5, 390), radii 18.75 and 37.5 px.
    EXPECT_TRUE(IsBackground(At(202, 390)));
    // 28 px from the centre is the middle of the band between 18.75 and 37.5; 42 px, checked
    // below, is past its outer edge.
    Pixel band = At(202 + 28, 390);
    EXPECT_GT(band.g, 250);
    EXPECT_LT(band.r, 5);
    EXPECT_TRUE(IsBackground(At(202 + 42, 390)));

    // Picture: centre (135, 65), 50 px square, the white texture tinted yellow.
    Pixel picture = At(135, 65);
    EXPECT_GT(picture.r, 250);
    EXPECT_GT(picture.g, 250);
    EXPECT_LT(picture.b, 5);

    if (!haveFont) GTEST_SKIP() << "no font: the text part is not checked";
    // Text: blue pixels inside its rect (centre (135, 190)), none in the empty band below it.
    int blue = 0;
    // The text's rect covers x 10..260 and y 152.5..227.5, and the scan stays inside it.
    for (int y = 160; y < 220; ++y) {
        for (int x = 20; x < 250; ++x) {
            Pixel p = At(x, y);
            if (p.b > 200 && p.r < 60 && p.g < 60) ++blue;
        }
    }
    EXPECT_GT(blue, 200);
    // Row 130 lies between the picture's top edge at 90 and the text rect's bottom at 152.5.
    for (int x = 0; x < WIDTH; ++x) EXPECT_TRUE(IsBackground(At(x, 130))) << x;
}

TEST_F(UiRenderTest, TheFontAtlasIsOneChannelAndTheGpuBytesAreCountedUntilReleased) {
    namespace GpuMemory = engine::GpuMemory;
    using engine::GpuUse;
    engine::Canvas& canvas = scene_.MakeCanvas();
    auto& text = uitest::UiTestScene::Child(canvas, "Title", {0, 0}, {1000, 300}).GetGameObject().AddComponent<engine::Text>();
    text.SetText("Bytes");
    text.SetFontSize(120);
    if (!text.GetFont()) GTEST_SKIP() << "no font";
    // Taken after SetUp created the renderer, so it already includes the renderer's white texture.
    // That is why the count ends 4 bytes below it after the release.
    const std::int64_t texturesBefore = GpuMemory::Of(GpuUse::Textures);
    const std::int64_t buffersBefore = GpuMemory::Of(GpuUse::UiBuffers);

    Draw();
    const engine::GlyphAtlas& atlas = text.GetFont()->Atlas();
    EXPECT_EQ(GpuMemory::Of(GpuUse::Textures) - texturesBefore, std::int64_t{atlas.Width()} * atlas.Height())
        << "one byte a texel";
    EXPECT_GT(GpuMemory::Of(GpuUse::UiBuffers), buffersBefore);
    // Drawing again reuses both.
    Draw();
    EXPECT_EQ(GpuMemory::Of(GpuUse::Textures) - texturesBefore, std::int64_t{atlas.Width()} * atlas.Height());

    renderer_->ReleaseGl();
    // The white texture of one RGBA texel went with the atlas and the buffers.
    EXPECT_EQ(GpuMemory::Of(GpuUse::Textures), texturesBefore - 4);
    // Zero and not buffersBefore: the release also frees what was counted before the first Draw.
    EXPECT_EQ(GpuMemory::Of(GpuUse::UiBuffers), 0);
}

TEST_F(UiRenderTest, TheAtlasTextureHoldsTheAtlasAfterGlyphsAreAddedToIt) {
    engine::Canvas& canvas = scene_.MakeCanvas();
    auto& text = uitest::UiTestScene::Child(canvas, "Title", {0, 0}, {1000, 300}).GetGameObject().AddComponent<engine::Text>();
    text.SetText("abc");
    text.SetFontSize(120);
    if (!text.GetFont()) GTEST_SKIP() << "no font";
    Draw();
    // New characters go in beside the first: only their rectangle is uploaded.
    text.SetText("abc {xyz} 0123 QRST");
    Draw();
    const engine::GlyphAtlas& atlas = text.GetFont()->Atlas();
    // The renderer marks the atlas clean once it has uploaded the changed part.
    EXPECT_FALSE(atlas.Dirty());
    // The renderer leaves the atlas bound on unit 1.
    glActiveTexture(GL_TEXTURE1);
    GLint id = 0;
    // The binding query answers for the active texture unit, so unit 1 has to be selected first.
    // The id is then bound on unit 0 to be read there.
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &id);
    glActiveTexture(GL_TEXTURE0);
    ASSERT_NE(id, 0);
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(id));
    GLint redBits = 0;
    GLint greenBits = 0;
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_RED_SIZE, &redBits);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_GREEN_SIZE, &greenBits);
    EXPECT_EQ(redBits, 8);
    EXPECT_EQ(greenBits, 0) << "one channel";
    std::vector<std::uint8_t> texels(static_cast<std::size_t>(atlas.Width()) * static_cast<std::size_t>(atlas.Height()));
    // GL pads each row it packs to a multiple of 4 bytes by default. With 1 the rows are tight, as
    // they are in atlas.Pixels().
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RED, GL_UNSIGNED_BYTE, texels.data());
    glBindTexture(GL_TEXTURE_2D, 0);
    // The whole texture is compared, so this also shows that the second, partial upload left the
    // first glyphs intact. As a single bool, a failure prints the message and not every byte.
    EXPECT_TRUE(texels == atlas.Pixels()) << "the texture differs from the atlas it was uploaded from";
}

TEST_F(UiRenderTest, GroupAlphaBlendsPremultipliedAndMasksClip) {
    engine::Canvas& canvas = scene_.MakeCanvas();
    auto& hidden = uitest::UiTestScene::Child(canvas, "Hidden", {0, 0}, {400, 400}).GetGameObject().AddComponent<engine::Shape>();
    hidden.SetColor({1, 1, 1, 1});
    hidden.GetGameObject().AddComponent<engine::CanvasGroup>().SetAlpha(0.0f);
    Draw();
    // At zero alpha the shape adds no geometry at all, so there is not even an invisible draw.
    EXPECT_EQ(engine::CurrentRenderStats().drawCalls, 0);
    EXPECT_TRUE(IsBackground(At(135, 240)));

    hidden.GetGameObject().GetComponent<engine::CanvasGroup>()->SetAlpha(0.5f);
    Draw();
    // Half white over the grey background, premultiplied: 26 + (255 - 26) / 2.
    EXPECT_NEAR(At(135, 240).r, 140, 3);

    // A 400-unit (100 px) wide mask around the screen centre clips a wider bar.
    hidden.GetGameObject().SetActive(false);
    engine::RectTransform& mask = uitest::UiTestScene::Child(canvas, "Mask", {0, 0}, {400, 400});
    mask.GetGameObject().AddComponent<engine::RectMask2D>();
    // 1000 units are 250 px, x 10..260 on the screen, while the mask lets through only 85..185.
    auto& bar = uitest::UiTestScene::Child(mask, "Bar", {0, 0}, {1000, 100}).GetGameObject().AddComponent<engine::Shape>();
    bar.SetColor({0, 1, 0, 1});
    Draw();
    // 45 px is inside the mask's half width of 50 px, and 55 px on either side is outside it
    // though still within the bar.
    EXPECT_GT(At(135 + 45, 240).g, 250);
    EXPECT_TRUE(IsBackground(At(135 + 55, 240)));
    EXPECT_TRUE(IsBackground(At(135 - 55, 240)));
}

}  // namespace

namespace {

// Geometry only, no GL: how a HUD batches and in which order canvases draw.
class UiBatchTest : public ::testing::Test {
protected:
    uitest::UiTestScene scene_;
    // Initialised from scene_, which therefore has to be declared before it.
    engine::Canvas& canvas_ = scene_.MakeCanvas();
    // Built without Create, as BuildMesh needs no GL context.
    engine::UiRenderer ui_;
};

TEST_F(UiBatchTest, AHudOfShapesImagesAndTextsIsOneBatch) {
    for (int i = 0; i < 100; ++i) {
        auto& rect = uitest::UiTestScene::Child(canvas_, "Item", {static_cast<float>(i * 5 - 250), 0}, {40, 40});
        if (i % 2 == 0) {
            rect.GetGameObject().AddComponent<engine::Shape>().SetCornerRadius(8);
        } else {
            rect.GetGameObject().AddComponent<engine::Image>();
        }
        // Labels go on items 0, 30, 60 and 90, so texts fall between shapes and images in drawing
        // order and would split the batch if they needed one of their own.
        if (i % 30 == 0) {
            auto& label = uitest::UiTestScene::Child(rect, "Label", {0, 0}, {200, 60}).GetGameObject().AddComponent<engine::Text>();
            label.SetText("x" + std::to_string(i));
        }
    }
    const engine::UiMeshBuilder& mesh = ui_.BuildMesh();
    EXPECT_EQ(mesh.Batches().size(), 1u);
    // 100 items of 4 vertices each. The labels' glyphs come on top, so this is a lower bound.
    EXPECT_GE(mesh.Vertices().size(), 400u);

    // An image texture starts a batch only where it differs from the one before.
    auto& raw = uitest::UiTestScene::Child(canvas_, "Raw", {0, 0}, {40, 40}).GetGameObject().AddComponent<engine::RawImage>();
    // 7 and 9 are made-up texture ids; building the mesh only compares them.
    raw.SetTextureSource([] { return engine::RawImage::TextureView{7, 2, 2}; });
    auto& raw2 = uitest::UiTestScene::Child(canvas_, "Raw2", {0, 0}, {40, 40}).GetGameObject().AddComponent<engine::RawImage>();
    raw2.SetTextureSource([] { return engine::RawImage::TextureView{9, 2, 2}; });
    const engine::UiMeshBuilder& broken = ui_.BuildMesh();
    // Two and not three: the items before use no image texture and share the batch with texture 7,
    // and only the change from 7 to 9 starts another.
    ASSERT_EQ(broken.Batches().size(), 2u);
    EXPECT_EQ(broken.Batches()[0].texture, 7u);
    EXPECT_EQ(broken.Batches()[1].texture, 9u);
}

TEST_F(UiBatchTest, CanvasesDrawBySortingOrderAndNestedOverridesDrawOnTheirOwn) {
    auto& back = uitest::UiTestScene::Child(canvas_, "Back", {0, 0}, {10, 10}).GetGameObject().AddComponent<engine::Image>();
    back.SetColor({1, 0, 0, 1});
    engine::RectTransform& nested = uitest::UiTestScene::Child(canvas_, "Popup", {0, 0}, {10, 10});
    auto& popupCanvas = nested.GetGameObject().AddComponent<engine::Canvas>();
    // Without the override the popup would draw in its place in the hierarchy, between Back and
    // Front.
    popupCanvas.SetOverrideSorting(true);
    popupCanvas.SetSortingOrder(10);
    nested.GetGameObject().AddComponent<engine::Image>().SetColor({0, 0, 1, 1});
    auto& front = uitest::UiTestScene::Child(canvas_, "Front", {0, 0}, {10, 10}).GetGameObject().AddComponent<engine::Image>();
    front.SetColor({0, 1, 0, 1});
    engine::Canvas& other = scene_.MakeCanvas("Other", 5);
    uitest::UiTestScene::Child(other, "Middle", {0, 0}, {10, 10}).GetGameObject().AddComponent<engine::Image>().SetColor({1, 1, 1, 1});

    const engine::UiMeshBuilder& mesh = ui_.BuildMesh();
    // Four images of 4 vertices each.
    ASSERT_EQ(mesh.Vertices().size(), 16u);
    // Red, green (canvas 0), white (canvas 5), blue (nested, 10).
    std::vector<std::uint32_t> order;
    for (std::size_t i = 0; i < mesh.Vertices().size(); i += 4) order.push_back(mesh.Vertices()[i].color);
    // Red is in the lowest byte and alpha in the highest, so 0xFF0000FF is opaque red and
    // 0xFFFF0000 opaque blue.
    EXPECT_EQ(order, (std::vector<std::uint32_t>{0xFF0000FFu, 0xFF00FF00u, 0xFFFFFFFFu, 0xFFFF0000u}));

    // Disabling the nested canvas hides the image on it as well and does not hand it back to the
    // parent canvas, which leaves 3 images.
    popupCanvas.SetEnabled(false);
    EXPECT_EQ(ui_.BuildMesh().Vertices().size(), 12u);
}

}  // namespace

namespace {

TEST_F(UiBatchTest, ShapeAlphaFadesFillBorderAndShadowTogether) {
    auto& shape = uitest::UiTestScene::Child(canvas_, "Outline", {0, 0}, {100, 100}).GetGameObject().AddComponent<engine::Shape>();
    engine::ShapeStyle style = engine::ShapeStyle::RoundedRect(10);
    // A clear fill with an opaque border and a shadow: an outline that must not be skipped as
    // invisible.
    style.fillColor = {1, 1, 1, 0};
    style.borderWidth = 4;
    style.borderColor = {0, 0, 0, 1};
    style.shadow = true;
    shape.SetStyle(style);
    const engine::UiMeshBuilder& outline = ui_.BuildMesh();
    // Shadow and body are drawn although the fill is clear.
    ASSERT_EQ(outline.Vertices().size(), 8u);
    // Vertices 0 to 3 are the shadow, drawn first, and 4 to 7 the body, whose color2 holds the
    // border colour.
    EXPECT_EQ(engine::UnpackRgba8(outline.Vertices()[4].color2).a, 1.0f);

    // The shape's colour multiplies the style's colours and does not replace them: the border goes
    // from 1 to 0.5 and the shadow from 0.25 to 0.125.
    shape.SetColor({1, 1, 1, 0.5f});
    const engine::UiMeshBuilder& half = ui_.BuildMesh();
    EXPECT_NEAR(engine::UnpackRgba8(half.Vertices()[4].color2).a, 0.5f, 0.01f);
    EXPECT_NEAR(engine::UnpackRgba8(half.Vertices()[0].color).a, 0.25f * 0.5f, 0.01f);
    // Fill, border and shadow are all clear now, so nothing is added to the mesh.
    shape.SetColor({1, 1, 1, 0});
    EXPECT_TRUE(ui_.BuildMesh().Vertices().empty());
}

}  // namespace
