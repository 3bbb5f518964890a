// Text layout with the real font: measuring, word wrapping, line breaks, alignment, overflow,
// inline sprites and the character queries the screens use; a missing font draws nothing.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/ui/Font.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteRegistry.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UiRenderer.h"
#include "support/LogCapture.h"
#include "engine/ui/UiTestScene.h"

namespace {

using engine::Rect;
using engine::RichTextItem;
using engine::TextAnchor;
using engine::TextLayout;
using engine::TextLayoutResult;
using engine::TextLayoutSettings;
using engine::TextOverflow;

// Expected values are worked out from the font's own metrics instead of fixed numbers, so the
// tests hold for whichever font is the default. Without one, each test of this fixture is skipped
// before its body runs.
class TextLayoutTest : public ::testing::Test {
protected:
    void SetUp() override {
        font_ = engine::Font::Default();
        if (!font_) GTEST_SKIP() << "the UI font is not installed";
    }

    // Parsing yields sprite names only; the sprites themselves are looked up here. A test
    // therefore has to register a sprite before it calls this or `Lay`.
    std::vector<RichTextItem> Items(const std::string& text) {
        std::vector<RichTextItem> items;
        engine::RichText::Parse(text, true, items);
        for (RichTextItem& item : items) {
            if (item.kind == engine::RichItemKind::Sprite) item.sprite = engine::SpriteRegistry::Find(item.spriteName);
        }
        return items;
    }

    // The natural width of the text with no rect to limit it. Tests build their rects from it, so
    // that a line fits or fails to fit by a known margin.
    float Width(const std::string& text, float size = 40.0f) {
        TextLayoutSettings settings;
        settings.fontSize = size;
        return TextLayout::Measure(*font_, Items(text), settings).x;
    }

    // The settings are taken by value, so a test can go on changing its own copy between calls.
    TextLayoutResult Lay(const std::string& text, Rect rect, TextLayoutSettings settings) {
        TextLayoutResult result;
        TextLayout::Build(*font_, Items(text), settings, rect, result);
        return result;
    }

    // The text of one laid-out line.
    std::string LineText(const TextLayoutResult& result, const std::vector<RichTextItem>& items, int line) {
        // A laid-out character holds the index of its parsed item, not the codepoint, so the items
        // must come from the same text as the result. The cast to char limits this to ASCII.
        std::string out;
        const engine::TextLine& l = result.lines[static_cast<std::size_t>(line)];
        for (int i = l.firstCharacter; i < l.firstCharacter + l.characterCount; ++i) {
            out += static_cast<char>(items[static_cast<std::size_t>(result.characters[static_cast<std::size_t>(i)].item)].codepoint);
        }
        return out;
    }

    uitest::UiTestScene scene_;
    std::shared_ptr<engine::Font> font_;
};

TEST_F(TextLayoutTest, MeasuresWithAdvancesAndKerningScalingWithSize) {
    float a = font_->Advance(U'A', 40.0f);
    float v = font_->Advance(U'V', 40.0f);
    EXPECT_GT(a, 0.0f);
    // The kerning of the pair belongs in the sum: two bare advances would be off by that amount in
    // a font that kerns A and V.
    EXPECT_NEAR(Width("AV"), a + font_->Kerning(U'A', U'V', 40.0f) + v, 1e-3f);
    EXPECT_NEAR(Width("Brimvale", 80.0f), 2.0f * Width("Brimvale", 40.0f), 1e-2f);
    EXPECT_NEAR(font_->Ascent(40.0f) - font_->Descent(40.0f), 2.0f * (font_->Ascent(20.0f) - font_->Descent(20.0f)), 1e-3f);
    // Trailing spaces do not count.
    EXPECT_NEAR(Width("ab  "), Width("ab"), 1e-3f);
}

TEST_F(TextLayoutTest, WrapsAtSpacesAndBreaksOverlongWords) {
    TextLayoutSettings settings;
    settings.fontSize = 40.0f;
    std::string text = "one two three";
    // The slack of 5 lets "one two" fit despite rounding, yet is too little for "three" to join
    // the line.
    float width = Width("one two") + 5.0f;
    auto items = Items(text);
    TextLayoutResult result = Lay(text, {0, 0, width, 500}, settings);
    ASSERT_EQ(result.lines.size(), 2u);
    EXPECT_EQ(LineText(result, items, 0), "one two");
    EXPECT_EQ(LineText(result, items, 1), "three");
    for (const auto& line : result.lines) EXPECT_LE(line.width, width);

    std::string word = "aaaaaaaaaa";
    // Room for three letters but not four, and no space to wrap at: ten letters split into 3 + 3 +
    // 3 + 1, hence four lines with a single letter on the last.
    float three = Width("aaa") + 1.0f;
    result = Lay(word, {0, 0, three, 2000}, settings);
    ASSERT_EQ(result.lines.size(), 4u);
    EXPECT_EQ(result.lines[0].characterCount, 3);
    EXPECT_EQ(result.lines[3].characterCount, 1);

    settings.wordWrap = false;
    EXPECT_EQ(Lay(text, {0, 0, width, 500}, settings).lines.size(), 1u);
    // A line break at the very end opens one more, empty line: "a", "b" and "" make three.
    EXPECT_EQ(Lay("a\nb\n", {0, 0, 100, 500}, settings).lines.size(), 3u);
}

TEST_F(TextLayoutTest, AlignsLinesInTheRect) {
    TextLayoutSettings settings;
    settings.fontSize = 40.0f;
    // Spans x -200 to 200 and y -100 to 100 with y pointing up, so the top edge is at 100 and the
    // first baseline lies one ascent below it.
    Rect rect{-200, -100, 400, 200};
    float ascent = font_->Ascent(40.0f);
    float descent = font_->Descent(40.0f);
    float width = Width("Hi");

    TextLayoutResult upperLeft = Lay("Hi", rect, settings);
    EXPECT_NEAR(upperLeft.characters[0].origin.x, -200.0f, 1e-3f);
    EXPECT_NEAR(upperLeft.lines[0].baseline, 100.0f - ascent, 1e-3f);

    settings.alignment = TextAnchor::MiddleCenter;
    TextLayoutResult centre = Lay("Hi", rect, settings);
    EXPECT_NEAR(centre.characters[0].origin.x, -width * 0.5f, 1e-3f);
    // The line reaches from baseline + descent up to baseline + ascent, the descent being
    // negative. Its middle is the baseline plus half their sum, and that has to sit on the rect's
    // centre at 0.
    EXPECT_NEAR(centre.lines[0].baseline + (ascent + descent) * 0.5f, 0.0f, 1e-3f);

    settings.alignment = TextAnchor::LowerRight;
    TextLayoutResult lowerRight = Lay("Hi", rect, settings);
    EXPECT_NEAR(lowerRight.characters[0].origin.x, 200.0f - width, 1e-3f);
    EXPECT_NEAR(lowerRight.lines[0].baseline + descent, -100.0f, 1e-3f);
}

TEST_F(TextLayoutTest, TruncatesOrShrinksTextThatDoesNotFit) {
    TextLayoutSettings settings;
    settings.fontSize = 40.0f;
    float lineHeight = font_->Ascent(40.0f) - font_->Descent(40.0f) + font_->LineGap(40.0f);
    // The first line needs only its ascent and descent; each later one adds the line gap too. The
    // rect holds two such lines plus 1 spare, so a third cannot fit.
    Rect twoLines{0, 0, 1000, (font_->Ascent(40.0f) - font_->Descent(40.0f)) + lineHeight + 1.0f};
    settings.overflow = TextOverflow::Truncate;
    TextLayoutResult truncated = Lay("1\n2\n3\n4\n5", twoLines, settings);
    EXPECT_EQ(truncated.lines.size(), 2u);
    // Dropping lines does not count as fitting: the result still reports that text was lost.
    EXPECT_FALSE(truncated.fits);

    settings.overflow = TextOverflow::Shrink;
    // With wrapping on, the overlong word could be broken into lines instead, and the width would
    // not force a smaller size.
    settings.wordWrap = false;
    settings.minFontSize = 10.0f;
    // Width grows in step with the font size, so half the width calls for a size near 20, above
    // the minimum of 10. The limit therefore does not get in the way.
    Rect narrow{0, 0, Width("Brimvale") * 0.5f, 200};
    TextLayoutResult shrunk = Lay("Brimvale", narrow, settings);
    EXPECT_LT(shrunk.fontSize, 40.0f);
    EXPECT_GE(shrunk.fontSize, 10.0f);
    EXPECT_LE(shrunk.contentSize.x, narrow.width + 0.01f);
    // The lower bound catches shrinking further than needed: the text has to fill at least 97% of
    // the width.
    EXPECT_GT(shrunk.contentSize.x, narrow.width * 0.97f);

    settings.overflow = TextOverflow::Overflow;
    EXPECT_FLOAT_EQ(Lay("Brimvale", narrow, settings).fontSize, 40.0f);
}

TEST_F(TextLayoutTest, InlineSpritesTakeALineHighSquare) {
    engine::CompoundIcon icon;
    icon.size = {100, 100};
    // Has to happen before `Lay`, which looks the sprite up by name while it prepares the items.
    engine::SpriteRegistry::Register(engine::Sprite::FromIcon("Star", icon));
    TextLayoutSettings settings;
    settings.fontSize = 40.0f;
    float lineBox = font_->Ascent(40.0f) - font_->Descent(40.0f);
    TextLayoutResult result = Lay("<sprite name=Star>12", {0, 0, 500, 200}, settings);
    // The whole sprite tag counts as one character, followed by "1" and "2".
    ASSERT_EQ(result.characters.size(), 3u);
    // The icon's own size of 100 x 100 does not matter here; the side of the square is the ascent
    // minus the descent at size 40.
    EXPECT_NEAR(result.characters[0].box.width, lineBox, 1e-3f);
    EXPECT_NEAR(result.characters[0].box.height, lineBox, 1e-3f);
    EXPECT_NEAR(result.characters[1].origin.x, lineBox, 1e-3f);
}

TEST_F(TextLayoutTest, TextComponentReportsCharacterCornersAndPreferredSize) {
    engine::CompoundIcon icon;
    engine::SpriteRegistry::Register(engine::Sprite::FromIcon("StarIcon", icon));
    engine::Canvas& canvas = scene_.MakeCanvas();
    engine::RectTransform& rect = uitest::UiTestScene::Child(canvas, "Stars", {0, 0}, {600, 100});
    auto& text = rect.GetGameObject().AddComponent<engine::Text>();
    text.SetFontSize(50.0f);
    text.SetText("<sprite index=0>{0}");
    // The sprite is one character and the braces are plain text, so "{0}" adds three more.
    ASSERT_EQ(text.CharacterCount(), 4);

    engine::Vector2 low;
    engine::Vector2 high;
    ASSERT_TRUE(text.GetCharacterWorldCorners(0, low, high));
    // Upper-left in a 600 x 100 rect centred on the screen.
    EXPECT_NEAR(low.x, 540.0f - 300.0f, 1e-3f);
    EXPECT_NEAR(high.y, 960.0f + 50.0f, 1e-3f);
    EXPECT_NEAR(high.x - low.x, high.y - low.y, 1e-3f);
    // Valid indices end at 3, so 9 has to return false.
    EXPECT_FALSE(text.GetCharacterWorldCorners(9, low, high));

    engine::Vector2 preferred;
    ASSERT_TRUE(text.PreferredSize(preferred));
    EXPECT_NEAR(preferred.y, font_->Ascent(50.0f) - font_->Descent(50.0f), 1e-3f);

    text.SetText("12");
    engine::UiRenderer ui;
    const engine::UiMeshBuilder& mesh = ui.BuildMesh();
    // Each of the two glyphs is a quad of four vertices, which makes 8.
    EXPECT_EQ(mesh.Vertices().size(), 8u);
    ASSERT_EQ(mesh.Batches().size(), 1u);
    EXPECT_EQ(mesh.Batches()[0].font, font_.get());
}

// Stands outside the fixture on purpose of its subject: it needs no installed font, so it runs
// where the layout tests are skipped.
TEST(TextFontTest, MissingFontIsReportedAndDrawsNothing) {
    uitest::UiTestScene scene;
    // Created before the two loads so that it catches the error each of them logs.
    test::LogCapture log;
    EXPECT_EQ(engine::Font::LoadFile("/nonexistent/NoSuch.ttf"), nullptr);
    EXPECT_EQ(engine::Font::FromData({1, 2, 3, 4}, "junk"), nullptr);
    EXPECT_GE(log.Count(engine::LogLevel::Error), 2);

    engine::Canvas& canvas = scene.MakeCanvas();
    engine::RectTransform& rect = uitest::UiTestScene::Child(canvas, "Label", {0, 0}, {300, 100});
    auto& text = rect.GetGameObject().AddComponent<engine::Text>();
    // Setting null explicitly leaves the component without a font even on a machine that has the
    // default one.
    text.SetFont(nullptr);
    text.SetText("Hello");
    EXPECT_TRUE(text.Layout().characters.empty());
    engine::UiRenderer ui;
    EXPECT_TRUE(ui.BuildMesh().Vertices().empty());
}

}  // namespace
