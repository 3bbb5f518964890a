// A TrueType font (stb_truetype): metrics for measuring and breaking text, which need nothing
// but the font file, and signed-distance glyph images packed into an atlas on first use, which
// the UI renderer uploads. Images made ahead (PrebuiltGlyphs, checked against the font file) can
// be adopted instead; the default font adopts those content puts at DEFAULT_GLYPHS_RESOURCE_PATH.
// Font sizes are em sizes in canvas units.
//
// The default font (Comfortaa Bold) is read through SDL's file abstraction from
// <asset dir>/fonts/Comfortaa-Bold.ttf, the asset dir being "assets/" beside the executable or,
// failing that, the build tree's asset folder; the system's copy of the font is the last
// resort. A missing font is logged once and text draws nothing.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/ui/GlyphAtlas.h"
#include "engine/ui/PrebuiltGlyphs.h"

namespace engine {

// A glyph image in the atlas, at the font's signed-distance size.
struct AtlasGlyph {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    // From the pen position on the baseline to the image's top-left corner, y down.
    float offsetX = 0.0f;
    float offsetY = 0.0f;
};

class Font : public std::enable_shared_from_this<Font> {
public:
    // Em size the glyph images are made at, and their distance margin in pixels.
    static constexpr float SDF_SIZE = 48.0f;
    static constexpr int SDF_PADDING = 8;
    static constexpr int ATLAS_SIZE = 1024;
    static constexpr const char* DEFAULT_FONT_FILE = "fonts/Comfortaa-Bold.ttf";
    static constexpr const char* DEFAULT_RESOURCE_PATH = "Fonts/Default";
    // Where content puts the PrebuiltGlyphs the default font adopts when it loads.
    static constexpr const char* DEFAULT_GLYPHS_RESOURCE_PATH = "Fonts/DefaultGlyphs";

    // Null (logged) when the data is not a font.
    static std::shared_ptr<Font> FromData(std::vector<std::uint8_t> data, std::string name);
    // Reads through SDL's file abstraction; null (logged) when missing or bad.
    static std::shared_ptr<Font> LoadFile(const std::string& path);
    // The current engine's default font, loaded on first use; null when it is missing.
    static std::shared_ptr<Font> Default();
    // Where the default font is found; empty when nowhere.
    static std::string DefaultFontPath();

    Font();
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    const std::string& Name() const { return name_; }

    // Metrics at em size `size`; descent is negative.
    float Ascent(float size) const;
    float Descent(float size) const;
    float LineGap(float size) const;
    float Advance(char32_t codepoint, float size) const;
    float Kerning(char32_t left, char32_t right, float size) const;
    bool HasGlyph(char32_t codepoint) const;

    // The glyph's image, made on first use; null for glyphs without outline (spaces) or when
    // the atlas is full.
    const AtlasGlyph* Glyph(char32_t codepoint);
    const GlyphAtlas& Atlas() const { return atlas_; }
    GlyphAtlas& Atlas() { return atlas_; }
    // Signed-distance units (0..1) per atlas pixel.
    static float DistancePerPixel();

    // A 64-bit FNV-1a hash of a font file's bytes: which font prebuilt glyphs were made from.
    static std::uint64_t Fingerprint(const std::vector<std::uint8_t>& data);
    std::uint64_t Fingerprint() const { return fingerprint_; }
    // The images of `codepoints` (those with an outline), made now, for a build to keep.
    PrebuiltGlyphs Bake(const std::vector<char32_t>& codepoints);
    // Takes in glyphs made ahead. False (logged) and nothing changed when they are for another
    // font or format, overlap glyphs already made, or do not fit; glyphs then come on first use.
    bool Adopt(const PrebuiltGlyphs& prebuilt);

private:
    struct Face;
    struct CachedGlyph {
        int index = 0;
        int advance = 0;
        bool rasterised = false;
        bool hasImage = false;
        AtlasGlyph image;
    };

    const CachedGlyph& Lookup(char32_t codepoint) const;
    float ScaleFor(float size) const;

    std::string name_;
    std::unique_ptr<Face> face_;
    std::uint64_t fingerprint_ = 0;
    int ascent_ = 0;
    int descent_ = 0;
    int lineGap_ = 0;
    mutable std::unordered_map<char32_t, CachedGlyph> glyphs_;
    GlyphAtlas atlas_{ATLAS_SIZE, ATLAS_SIZE};
    bool reportedFull_ = false;
};

}  // namespace engine
