/*
 * Loads a TrueType face through SDL and stb_truetype, measures text with it and turns glyphs into
 * distance images in an atlas. Default picks a path, LoadFile reads the bytes and FromData builds
 * the font. Metrics and images share one cache per codepoint: Lookup fills in index and advance,
 * and Glyph adds the image later, once. Bake copies finished images out of the atlas, and Adopt
 * packs such a set into a font that has not made those glyphs yet.
 */
#include "engine/ui/Font.h"

#include <SDL.h>

#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/resources/ResourceRegistry.h"

// The one definition of stb_truetype's functions.
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>

namespace engine {
namespace {

constexpr const char* SYSTEM_FONT = "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf";
constexpr unsigned char SDF_ON_EDGE = 128;
// 128 / 8 gives 16 levels per pixel, so the value falls from 128 on the outline to 0 exactly where
// the 8 pixel padding ends.
constexpr float SDF_DISTANCE_SCALE = static_cast<float>(SDF_ON_EDGE) / static_cast<float>(Font::SDF_PADDING);
constexpr std::uint64_t FNV_OFFSET = 14695981039346656037ull;
constexpr std::uint64_t FNV_PRIME = 1099511628211ull;

bool Readable(const std::string& path) {
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    if (!file) return false;
    SDL_RWclose(file);
    return true;
}

// Order is priority, since DefaultFontPath takes the first path that opens. SDL's base path ends
// in a separator and belongs to the caller, hence the SDL_free.
std::vector<std::string> Candidates() {
    std::vector<std::string> paths;
    if (char* base = SDL_GetBasePath()) {
        paths.push_back(std::string(base) + "assets/" + Font::DEFAULT_FONT_FILE);
        SDL_free(base);
    }
#ifdef BRIMVALE_ASSET_DIR
    paths.push_back(std::string(BRIMVALE_ASSET_DIR) + Font::DEFAULT_FONT_FILE);
#endif
    paths.emplace_back(SYSTEM_FONT);
    return paths;
}

}  // namespace

// info keeps raw pointers into data, so the bytes must stay unchanged and live as long as info
// does.
struct Font::Face {
    std::vector<std::uint8_t> data;
    stbtt_fontinfo info{};
};

// Defined here because unique_ptr needs the complete Face to destroy it, and the header only
// declares it.
Font::Font() = default;
Font::~Font() = default;

std::shared_ptr<Font> Font::FromData(std::vector<std::uint8_t> data, std::string name) {
    auto face = std::make_unique<Face>();
    face->data = std::move(data);
    // Offset of the first font in the data; stb returns -1 for an unknown format, and empty data
    // takes the same failure path without being read.
    int offset = face->data.empty() ? -1 : stbtt_GetFontOffsetForIndex(face->data.data(), 0);
    if (offset < 0 || stbtt_InitFont(&face->info, face->data.data(), offset) == 0) {
        Log::Error("Font: " + name + " is not a TrueType font");
        return nullptr;
    }
    auto font = std::make_shared<Font>();
    font->name_ = std::move(name);
    font->fingerprint_ = Fingerprint(face->data);
    stbtt_GetFontVMetrics(&face->info, &font->ascent_, &font->descent_, &font->lineGap_);
    font->face_ = std::move(face);
    return font;
}

std::shared_ptr<Font> Font::LoadFile(const std::string& path) {
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    if (!file) {
        Log::Error("Font: cannot open " + path);
        return nullptr;
    }
    Sint64 size = SDL_RWsize(file);
    // SDL reports an unknown size as negative; that becomes an empty buffer and fails below, as a
    // short read does.
    std::vector<std::uint8_t> data(size > 0 ? static_cast<std::size_t>(size) : 0);
    std::size_t read = data.empty() ? 0 : SDL_RWread(file, data.data(), 1, data.size());
    SDL_RWclose(file);
    if (read != data.size() || data.empty()) {
        Log::Error("Font: cannot read " + path);
        return nullptr;
    }
    return FromData(std::move(data), path);
}

std::string Font::DefaultFontPath() {
    for (const std::string& path : Candidates()) {
        if (Readable(path)) return path;
    }
    return {};
}

std::shared_ptr<Font> Font::Default() {
    ResourceRegistry& resources = Engine::Current().Resources();
    // A failed load is remembered as an empty entry, so it is reported once.
    if (resources.Contains(DEFAULT_RESOURCE_PATH)) return resources.Load<Font>(DEFAULT_RESOURCE_PATH);
    std::string path = DefaultFontPath();
    std::shared_ptr<Font> font;
    if (path.empty()) {
        Log::Error(std::string("Font: ") + DEFAULT_FONT_FILE + " was not found; text will not be drawn");
    } else {
        font = LoadFile(path);
    }
    // The font is new here, so no glyph of its own can clash with the prebuilt ones. If Adopt
    // refuses, the font is still registered and makes its glyphs on demand.
    auto prebuilt = resources.Load<PrebuiltGlyphs>(DEFAULT_GLYPHS_RESOURCE_PATH);
    if (font && prebuilt) font->Adopt(*prebuilt);
    resources.Add<Font>(DEFAULT_RESOURCE_PATH, font);
    return font;
}

// Canvas units per font unit: with 1000 units to the em, size 50 gives 0.05, so an advance of 600
// becomes 30.
float Font::ScaleFor(float size) const { return stbtt_ScaleForMappingEmToPixels(&face_->info, size); }

float Font::Ascent(float size) const { return static_cast<float>(ascent_) * ScaleFor(size); }

float Font::Descent(float size) const { return static_cast<float>(descent_) * ScaleFor(size); }

float Font::LineGap(float size) const { return static_cast<float>(lineGap_) * ScaleFor(size); }

// Caches characters the font lacks too, with index 0, which HasGlyph tests for. Map elements keep
// their address when the table grows, so references from here and pointers from Glyph survive
// later lookups.
const Font::CachedGlyph& Font::Lookup(char32_t codepoint) const {
    auto it = glyphs_.find(codepoint);
    if (it != glyphs_.end()) return it->second;
    CachedGlyph glyph;
    glyph.index = stbtt_FindGlyphIndex(&face_->info, static_cast<int>(codepoint));
    int bearing = 0;
    stbtt_GetGlyphHMetrics(&face_->info, glyph.index, &glyph.advance, &bearing);
    return glyphs_.emplace(codepoint, glyph).first->second;
}

float Font::Advance(char32_t codepoint, float size) const {
    return static_cast<float>(Lookup(codepoint).advance) * ScaleFor(size);
}

float Font::Kerning(char32_t left, char32_t right, float size) const {
    int kern = stbtt_GetGlyphKernAdvance(&face_->info, Lookup(left).index, Lookup(right).index);
    return static_cast<float>(kern) * ScaleFor(size);
}

bool Font::HasGlyph(char32_t codepoint) const { return Lookup(codepoint).index != 0; }

float Font::DistancePerPixel() { return SDF_DISTANCE_SCALE / 255.0f; }

// Relies on unsigned wrap-around. Changing the constants or the order of xor and multiply makes
// Adopt refuse every set baked before.
std::uint64_t Font::Fingerprint(const std::vector<std::uint8_t>& data) {
    std::uint64_t hash = FNV_OFFSET;
    for (std::uint8_t byte : data) hash = (hash ^ byte) * FNV_PRIME;
    return hash;
}

// Images are appended in the order of the glyph entries, without offsets, because Adopt finds each
// one by adding up the sizes before it. Atlas positions are not kept; Adopt allocates new ones.
PrebuiltGlyphs Font::Bake(const std::vector<char32_t>& codepoints) {
    PrebuiltGlyphs baked{fingerprint_, SDF_SIZE, SDF_PADDING, ATLAS_SIZE, {}, {}};
    for (char32_t codepoint : codepoints) {
        const AtlasGlyph* glyph = Glyph(codepoint);
        if (!glyph) continue;
        baked.glyphs.push_back({static_cast<std::uint32_t>(codepoint), glyph->width, glyph->height,
                                static_cast<int>(glyph->offsetX), static_cast<int>(glyph->offsetY)});
        std::vector<std::uint8_t> image = atlas_.Read(glyph->x, glyph->y, glyph->width, glyph->height);
        baked.pixels.insert(baked.pixels.end(), image.begin(), image.end());
    }
    return baked;
}

bool Font::Adopt(const PrebuiltGlyphs& prebuilt) {
    auto refuse = [this](const std::string& why) {
        Log::Warning("Font: the prebuilt glyphs of " + name_ + " are not used (" + why + "); glyphs are made on first use");
        return false;
    };
    if (prebuilt.fontFingerprint != fingerprint_) return refuse("made from another font file");
    if (prebuilt.sdfSize != SDF_SIZE || prebuilt.sdfPadding != SDF_PADDING || prebuilt.atlasSize != ATLAS_SIZE) {
        return refuse("made at other glyph sizes");
    }
    // Packed into a copy first, so glyphs that do not fit change nothing.
    GlyphAtlas atlas = atlas_;
    std::vector<std::pair<char32_t, AtlasGlyph>> placed;
    std::size_t read = 0;
    for (const PrebuiltGlyph& glyph : prebuilt.glyphs) {
        auto codepoint = static_cast<char32_t>(glyph.codepoint);
        auto known = glyphs_.find(codepoint);
        // An entry that was only measured does not count as made; its index and advance stay valid
        // and the image is added below.
        if (known != glyphs_.end() && known->second.rasterised) return refuse("a glyph is already made");
        if (glyph.width <= 0 || glyph.height <= 0) return refuse("a glyph has no size");
        auto bytes = static_cast<std::size_t>(glyph.width) * static_cast<std::size_t>(glyph.height);
        // read never exceeds the pixel count, so the subtraction cannot wrap.
        if (bytes > prebuilt.pixels.size() - read) return refuse("the images are cut short");
        int x = 0;
        int y = 0;
        if (!atlas.Allocate(glyph.width, glyph.height, x, y)) return refuse("they do not fit the atlas");
        atlas.Write(x, y, glyph.width, glyph.height, prebuilt.pixels.data() + read);
        read += bytes;
        placed.emplace_back(codepoint, AtlasGlyph{x, y, glyph.width, glyph.height, static_cast<float>(glyph.offsetX),
                                                  static_cast<float>(glyph.offsetY)});
    }
    if (read != prebuilt.pixels.size()) return refuse("the images do not match the glyphs");
    // From here on nothing refuses, so the cache and the atlas change together.
    atlas_ = std::move(atlas);
    for (const auto& [codepoint, image] : placed) {
        // Creates the entry if needed, with its metrics, so at() finds it.
        Lookup(codepoint);
        CachedGlyph& glyph = glyphs_.at(codepoint);
        glyph.rasterised = true;
        glyph.hasImage = true;
        glyph.image = image;
    }
    return true;
}

const AtlasGlyph* Font::Glyph(char32_t codepoint) {
    Lookup(codepoint);
    CachedGlyph& glyph = glyphs_.at(codepoint);
    if (glyph.rasterised) return glyph.hasImage ? &glyph.image : nullptr;
    // Set before the attempt, so a glyph without an outline or one that found the atlas full is
    // not rendered again on every call.
    glyph.rasterised = true;
    int width = 0;
    int height = 0;
    int offsetX = 0;
    int offsetY = 0;
    unsigned char* image = stbtt_GetGlyphSDF(&face_->info, ScaleFor(SDF_SIZE), glyph.index, SDF_PADDING, SDF_ON_EDGE,
                                            SDF_DISTANCE_SCALE, &width, &height, &offsetX, &offsetY);
    if (!image) return nullptr;
    int x = 0;
    int y = 0;
    if (atlas_.Allocate(width, height, x, y)) {
        atlas_.Write(x, y, width, height, image);
        glyph.image = {x, y, width, height, static_cast<float>(offsetX), static_cast<float>(offsetY)};
        glyph.hasImage = true;
    } else if (!reportedFull_) {
        reportedFull_ = true;
        Log::Warning("Font: the glyph atlas of " + name_ + " is full; new characters are not drawn");
    }
    // Write has copied the pixels by now, and stb's buffer must be released whether or not they
    // fitted.
    stbtt_FreeSDF(image, nullptr);
    return glyph.hasImage ? &glyph.image : nullptr;
}

}  // namespace engine
