// Glyph images of one font made ahead (at build time) so a run adopts them instead of making
// each on first use: the glyphs in the order they were packed, then their images back to back
// (rows top-down). Made for one font file and one image format, both checked on adoption.
#pragma once

#include <cstdint>
#include <vector>

namespace engine {

struct PrebuiltGlyph {
    std::uint32_t codepoint = 0;
    int width = 0;
    int height = 0;
    // From the pen position on the baseline to the image's top-left corner, y down.
    int offsetX = 0;
    int offsetY = 0;
};

struct PrebuiltGlyphs {
    // Font::Fingerprint of the font file's bytes.
    std::uint64_t fontFingerprint = 0;
    float sdfSize = 0.0f;
    int sdfPadding = 0;
    int atlasSize = 0;
    std::vector<PrebuiltGlyph> glyphs;
    std::vector<std::uint8_t> pixels;
};

}  // namespace engine
