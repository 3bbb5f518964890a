// Glyphs made ahead: a font that adopts them draws the same distance fields it would make on
// first use, still makes the ones it was not given, and refuses (with a warning, changing
// nothing) prebuilt glyphs that are stale or damaged. Skips where the UI font is missing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Font.h"
#include "support/LogCapture.h"

namespace {

using engine::Font;
using engine::PrebuiltGlyphs;

// A space has no image; 'Z' is left out to be made on first use.
const std::vector<char32_t> BAKED = {U'A', U'g', U'7', U'?', U' ', U'W', U'j'};

// A glyph compared by its looks alone. Its place in the atlas is left out, since two fonts that
// make glyphs in a different order may put the same one in different places. The offsets and
// pixels have to match exactly.
struct GlyphPicture {
    int width = 0;
    int height = 0;
    float offsetX = 0.0f;
    float offsetY = 0.0f;
    std::vector<std::uint8_t> pixels;
    bool operator==(const GlyphPicture&) const = default;
};

class PrebuiltGlyphsTest : public ::testing::Test {
protected:
    void SetUp() override {
        path_ = Font::DefaultFontPath();
        if (path_.empty()) GTEST_SKIP() << "the UI font is not installed";
    }

    // Loads the file again on each call. The tests count on the result having no glyphs yet,
    // whatever was done to fonts loaded earlier.
    std::shared_ptr<Font> Fresh() const {
        auto font = Font::LoadFile(path_);
        EXPECT_NE(font, nullptr);
        return font;
    }

    // Asking for the glyph makes it if the font does not have it yet, so this changes the font,
    // and the atlas may be read only afterwards. A missing glyph gives an empty picture.
    static GlyphPicture Picture(Font& font, char32_t codepoint) {
        const engine::AtlasGlyph* glyph = font.Glyph(codepoint);
        if (!glyph) return {};
        return {glyph->width, glyph->height, glyph->offsetX, glyph->offsetY,
                font.Atlas().Read(glyph->x, glyph->y, glyph->width, glyph->height)};
    }

    // Glyph images leave nonzero pixels, so an atlas of zeros shows that none has been written.
    static bool AtlasIsEmpty(const Font& font) {
        const std::vector<std::uint8_t>& pixels = font.Atlas().Pixels();
        return std::all_of(pixels.begin(), pixels.end(), [](std::uint8_t p) { return p == 0; });
    }

    std::string path_;
};

TEST_F(PrebuiltGlyphsTest, AdoptedGlyphsAreTheDistanceFieldsMadeOnFirstUse) {
    PrebuiltGlyphs baked = Fresh()->Bake(BAKED);
    EXPECT_EQ(baked.glyphs.size(), BAKED.size() - 1) << "every glyph but the space has an image";
    auto adopter = Fresh();
    ASSERT_TRUE(adopter->Adopt(baked));
    EXPECT_FALSE(AtlasIsEmpty(*adopter));
    auto onDemand = Fresh();
    std::vector<char32_t> asked = BAKED;
    // Not among the baked glyphs, so the adopter has to make it itself, beside those it adopted.
    asked.push_back(U'Z');
    for (char32_t codepoint : asked) {
        GlyphPicture expected = Picture(*onDemand, codepoint);
        EXPECT_EQ(Picture(*adopter, codepoint), expected) << static_cast<char>(codepoint);
        // Keeps the comparison above honest: two empty pictures would be equal too, and only the
        // space may be empty.
        EXPECT_EQ(expected.pixels.empty(), codepoint == U' ');
    }
}

TEST_F(PrebuiltGlyphsTest, StaleOrDamagedPrebuiltGlyphsAreRefusedAndGlyphsAreMadeOnFirstUse) {
    const PrebuiltGlyphs good = Fresh()->Bake(BAKED);
    struct Damage {
        const char* what;
        std::function<void(PrebuiltGlyphs&)> apply;
    };
    // Each entry spoils one thing in a copy of good data, so a refusal can be put down to that one
    // change.
    const std::vector<Damage> damages = {
        {"another font file", [](PrebuiltGlyphs& p) { p.fontFingerprint ^= 1u; }},
        {"another glyph size", [](PrebuiltGlyphs& p) { p.sdfSize *= 0.5f; }},
        {"another padding", [](PrebuiltGlyphs& p) { p.sdfPadding += 1; }},
        {"another atlas size", [](PrebuiltGlyphs& p) { p.atlasSize *= 2; }},
        {"images cut short", [](PrebuiltGlyphs& p) { p.pixels.pop_back(); }},
        {"bytes left over", [](PrebuiltGlyphs& p) { p.pixels.push_back(7); }},
        {"a glyph without size", [](PrebuiltGlyphs& p) { p.glyphs.back().width = 0; }},
        {"a negative size", [](PrebuiltGlyphs& p) { p.glyphs.front().height = -4; }},
        {"a glyph wider than the atlas", [](PrebuiltGlyphs& p) {
             // One texel too wide for the atlas, while a height of 1 keeps the area small.
             p.glyphs.back().width = Font::ATLAS_SIZE + 1;
             p.glyphs.back().height = 1;
         }},
        {"a size past the images", [](PrebuiltGlyphs& p) { p.glyphs.front().height = 1 << 30; }},
    };
    auto onDemand = Fresh();
    const GlyphPicture expected = Picture(*onDemand, U'A');
    for (const Damage& damage : damages) {
        PrebuiltGlyphs damaged = good;
        damage.apply(damaged);
        auto font = Fresh();
        // Begins after the font is loaded, so the one warning counted is the one Adopt gives.
        test::LogCapture log;
        EXPECT_FALSE(font->Adopt(damaged)) << damage.what;
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1) << damage.what;
        EXPECT_TRUE(AtlasIsEmpty(*font)) << damage.what << ": nothing of it may show";
        // A refusal leaves the font usable: the glyph is made on first use as if nothing had been
        // offered.
        EXPECT_EQ(Picture(*font, U'A'), expected) << damage.what;
    }
}

TEST_F(PrebuiltGlyphsTest, GlyphsAlreadyMadeAreNotOverwritten) {
    const PrebuiltGlyphs baked = Fresh()->Bake(BAKED);
    auto font = Fresh();
    const GlyphPicture before = Picture(*font, U'g');
    // A copy, so that the comparison after Adopt is against the old contents and not the atlas
    // with itself.
    const std::vector<std::uint8_t> atlas = font->Atlas().Pixels();
    test::LogCapture log;
    // The data is good, but the font has already made a glyph, so the whole set is refused and not
    // merged.
    EXPECT_FALSE(font->Adopt(baked));
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
    EXPECT_EQ(font->Atlas().Pixels(), atlas);
    EXPECT_EQ(Picture(*font, U'g'), before);
}

TEST_F(PrebuiltGlyphsTest, TheFingerprintTellsFontFilesApart) {
    std::vector<std::uint8_t> bytes = {1, 2, 3, 4};
    const std::uint64_t first = Font::Fingerprint(bytes);
    bytes[2] = 9;
    EXPECT_NE(Font::Fingerprint(bytes), first);
    // Two separate loads of one file agree, which is what lets one font adopt glyphs baked by
    // another.
    EXPECT_EQ(Fresh()->Fingerprint(), Fresh()->Fingerprint());
}

}  // namespace
