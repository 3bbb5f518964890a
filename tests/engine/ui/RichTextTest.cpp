// Rich-text parsing: colour tags (nested), sprite tags by name and index, tags it does not know
// shown as written, and UTF-8.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/RichText.h"

namespace {

using engine::Color;
using engine::RichItemKind;
using engine::RichText;
using engine::RichTextItem;

// Runs RichText::Parse on short strings and checks the flat list of items it returns, where a
// character, a sprite or a line break is one item carrying its own colour state. Shown folds that
// list back into text, so a single comparison tells which tags were consumed and which were kept
// as characters. Colours, sprite indices, names and code points are then checked on single items.
std::vector<RichTextItem> Parse(const std::string& text, bool rich = true) {
    std::vector<RichTextItem> items;
    RichText::Parse(text, rich, items);
    return items;
}

// The characters as text again (sprites as '#', line breaks as '|').
std::string Shown(const std::vector<RichTextItem>& items) {
    std::string out;
    for (const RichTextItem& item : items) {
        if (item.kind == RichItemKind::Sprite) {
            out += '#';
        } else if (item.kind == RichItemKind::LineBreak) {
            out += '|';
        } else {
            // The cast keeps one byte, so this suits ASCII only; the UTF-8 test compares code
            // points instead.
            out += static_cast<char>(item.codepoint);
        }
    }
    return out;
}

void ExpectColor(const RichTextItem& item, Color expected) {
    // Stops here when no colour was set, as the channel values would then say nothing.
    ASSERT_TRUE(item.hasColor);
    EXPECT_NEAR(item.color.r, expected.r, 1e-3f);
    EXPECT_NEAR(item.color.g, expected.g, 1e-3f);
    EXPECT_NEAR(item.color.b, expected.b, 1e-3f);
    EXPECT_NEAR(item.color.a, expected.a, 1e-3f);
}

TEST(RichTextTest, ColourTagsColourTheirTextAndNest) {
    auto items = Parse("<color=#FFD61F>Bonus Bank</color>");
    ASSERT_EQ(Shown(items), "Bonus Bank");
    // Six digits leave alpha at 1; D6 is 214 and 1F is 31.
    for (const auto& item : items) ExpectColor(item, {1.0f, 214.0f / 255.0f, 31.0f / 255.0f, 1.0f});

    // Tags nest as a stack: closing the inner one gives "d" the outer red again, and closing the
    // outer leaves "e" uncoloured. The eight-digit form adds alpha, 80 being 128 of 255.
    items = Parse("a<color=#FF0000>b<color=#00FF0080>c</color>d</color>e");
    ASSERT_EQ(Shown(items), "abcde");
    EXPECT_FALSE(items[0].hasColor);
    ExpectColor(items[1], {1, 0, 0, 1});
    ExpectColor(items[2], {0, 1, 0, 128.0f / 255.0f});
    ExpectColor(items[3], {1, 0, 0, 1});
    EXPECT_FALSE(items[4].hasColor);

    // Tag names ignore case, quotes are optional, a colour may be given by name, and an unclosed
    // tag lasts to the end of the text.
    items = Parse("<COLOR=\"#0000ff\">x</Color><color=red>y");
    ExpectColor(items[0], {0, 0, 1, 1});
    ExpectColor(items[1], {1, 0, 0, 1});
}

TEST(RichTextTest, SpriteTagsByIndexAndName) {
    auto items = Parse("<sprite index=0>{0}");
    // Braces are not markup, so the placeholder stays as three plain characters.
    ASSERT_EQ(Shown(items), "#{0}");
    EXPECT_EQ(items[0].spriteIndex, 0);

    items = Parse("<sprite name=\"ZQXK_StarSad\">7");
    ASSERT_EQ(Shown(items), "#7");
    EXPECT_EQ(items[0].spriteName, "ZQXK_StarSad");
    // A sprite given by name has index -1, which tells it apart from index 0.
    EXPECT_EQ(items[0].spriteIndex, -1);

    // Names work without quotes, and the short form takes an index directly.
    items = Parse("<sprite name=coin><sprite=3>");
    ASSERT_EQ(Shown(items), "##");
    EXPECT_EQ(items[0].spriteName, "coin");
    EXPECT_EQ(items[1].spriteIndex, 3);

    items = Parse("<color=#00FF00><sprite index=1 tint=1><sprite index=2></color>");
    // A sprite takes the surrounding colour only with tint=1; the second one has no colour
    // although it is inside the same tag.
    ExpectColor(items[0], {0, 1, 0, 1});
    EXPECT_FALSE(items[1].hasColor);
}

TEST(RichTextTest, UnknownOrBrokenTagsAreShownAsWritten) {
    // A tag must be right as a whole: an unknown colour name, five hex digits, a sprite with
    // neither index nor name, a negative index or an unknown attribute each leave the whole tag
    // visible.
    const std::vector<std::string> literal = {
        "<b>x</b>", "<color=nope>x", "<color=#12345>x", "a < b > c", "<sprite>", "<sprite index=-1>",
        "<sprite name=a size=2>", "<unclosed", "x<<color=#fff>",
    };
    for (const std::string& text : literal) {
        SCOPED_TRACE(text);
        auto items = Parse(text);
        std::string expected = text;
        // The one valid tag in the last case is consumed; everything else stays.
        if (text == "x<<color=#fff>") expected = "x<";
        EXPECT_EQ(Shown(items), expected);
    }
    // With rich text switched off even a valid tag is plain text.
    EXPECT_EQ(Shown(Parse("<color=#FF0000>x</color>", false)), "<color=#FF0000>x</color>");
    // A closing tag with nothing open is dropped.
    EXPECT_EQ(Shown(Parse("a</color>b")), "ab");
}

TEST(RichTextTest, LineBreaksAndUtf8) {
    // A newline and a br tag give the same item, and a carriage return with its newline counts as
    // one break.
    EXPECT_EQ(Shown(Parse("a\nb<br>c\r\n")), "a|b|c|");
    auto items = Parse("\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80");
    // Sequences of two, three and four bytes must each become one item.
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].codepoint, U'\u00E9');
    EXPECT_EQ(items[1].codepoint, U'\u20AC');
    EXPECT_EQ(items[2].codepoint, U'\U0001F600');
    // A stray continuation byte, a truncated sequence and an overlong form.
    items = Parse("\x80" "a\xE2\x82" "b\xC0\xAF");
    ASSERT_EQ(items.size(), 6u);
    // Malformed bytes become U+FFFD and are not dropped, and the valid "a" after the first one
    // survives. The input is written as separate literals because a hex escape would otherwise
    // take in the letters a and b as further digits.
    EXPECT_EQ(items[0].codepoint, U'\uFFFD');
    EXPECT_EQ(items[1].codepoint, U'a');
    EXPECT_EQ(items[2].codepoint, U'\uFFFD');
    EXPECT_EQ(items.back().codepoint, U'\uFFFD');
}

}  // namespace
