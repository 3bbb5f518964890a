// The glyphs the build made for the UI font are the ones a run would make on first use, and a
// run's default font starts with them.
#include "app/UiGlyphs.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "app/CommandLine.h"
#include "app/RunContent.h"
#include "engine/core/Engine.h"
#include "engine/ui/Font.h"

namespace {

using engine::Font;

TEST(UiGlyphsTest, TheBuiltGlyphsAreEveryPrintableCharacterAsMadeOnFirstUse) {
    const std::string path = Font::DefaultFontPath();
    std::shared_ptr<engine::PrebuiltGlyphs> built = brimvale::UiGlyphs();
    if (path.empty()) GTEST_SKIP() << "the UI font is not installed";
    ASSERT_NE(built, nullptr) << "the build had the font, so it makes its glyphs";
    auto adopter = Font::LoadFile(path);
    auto onDemand = Font::LoadFile(path);
    ASSERT_NE(adopter, nullptr);
    ASSERT_NE(onDemand, nullptr);
    ASSERT_TRUE(adopter->Adopt(*built));
    // The same font makes the same images in the same order, so the atlases match byte for byte.
    for (char32_t c = U'!'; c <= U'~'; ++c) {
        const engine::AtlasGlyph* made = onDemand->Glyph(c);
        const engine::AtlasGlyph* adopted = adopter->Glyph(c);
        ASSERT_NE(made, nullptr) << static_cast<char>(c);
        ASSERT_NE(adopted, nullptr) << static_cast<char>(c);
        EXPECT_EQ(adopted->x, made->x);
        EXPECT_EQ(adopted->y, made->y);
        EXPECT_EQ(adopted->offsetX, made->offsetX);
        EXPECT_EQ(adopted->offsetY, made->offsetY);
    }
    EXPECT_EQ(adopter->Atlas().Pixels(), onDemand->Atlas().Pixels());
}

TEST(UiGlyphsTest, ARunsDefaultFontHasThemBeforeAnyTextAsks) {
    if (Font::DefaultFontPath().empty()) GTEST_SKIP() << "the UI font is not installed";
    engine::Engine engine;
    brimvale::InstallRunContent(engine, brimvale::CommandLine{});
    std::shared_ptr<Font> font = Font::Default();
    ASSERT_NE(font, nullptr);
    // Adopted glyphs are in the atlas waiting for their first upload.
    EXPECT_TRUE(font->Atlas().Dirty());
    const std::vector<std::uint8_t> adopted = font->Atlas().Pixels();
    for (char32_t c = U'!'; c <= U'~'; ++c) EXPECT_NE(font->Glyph(c), nullptr);
    EXPECT_EQ(font->Atlas().Pixels(), adopted) << "no printable character is made again";
}

}  // namespace
