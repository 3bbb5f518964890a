// brimvale_glyph_baker FONT FIRST LAST OUT: makes the distance-field images of codepoints FIRST
// to LAST of the font as a run would make them, and writes them to OUT as the C++ source of
// brimvale::UiGlyphs() (app/UiGlyphs.h), so the game starts with them made. Without the font the
// source gives none, and text is made as it is on first use.
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "engine/ui/Font.h"

namespace {

constexpr int BYTES_PER_LINE = 24;

constexpr const char* HEADER =
    "#include \"app/UiGlyphs.h\"\n\n#include <cstdint>\n#include <cstring>\n#include <iterator>\n\n";

void WriteNone(std::ostream& out, const std::string& fontPath) {
    out << "// Made by brimvale_glyph_baker, which could not read " << fontPath << ".\n" << HEADER
        << "namespace brimvale {\n\nstd::shared_ptr<engine::PrebuiltGlyphs> UiGlyphs() { return nullptr; }\n\n"
        << "}  // namespace brimvale\n";
}

void WriteSource(std::ostream& out, const engine::PrebuiltGlyphs& baked, const std::string& fontPath) {
    out << "// Made by brimvale_glyph_baker from " << fontPath << " at build time.\n" << HEADER << "namespace {\n\n"
        << "const engine::PrebuiltGlyph GLYPHS[] = {\n";
    for (const engine::PrebuiltGlyph& g : baked.glyphs) {
        out << "    {" << g.codepoint << "u, " << g.width << ", " << g.height << ", " << g.offsetX << ", " << g.offsetY << "},\n";
    }
    out << "};\n\nconst std::uint8_t PIXELS[] = {";
    for (std::size_t i = 0; i < baked.pixels.size(); ++i) {
        out << (i % BYTES_PER_LINE == 0 ? "\n    " : " ") << static_cast<int>(baked.pixels[i]) << ",";
    }
    out << "\n};\n\n}  // namespace\n\nnamespace brimvale {\n\n"
        << "std::shared_ptr<engine::PrebuiltGlyphs> UiGlyphs() {\n"
        << "    auto glyphs = std::make_shared<engine::PrebuiltGlyphs>();\n"
        << "    glyphs->fontFingerprint = " << baked.fontFingerprint << "ull;\n"
        << "    glyphs->sdfSize = " << std::to_string(baked.sdfSize) << "f;\n"
        << "    glyphs->sdfPadding = " << baked.sdfPadding << ";\n"
        << "    glyphs->atlasSize = " << baked.atlasSize << ";\n"
        << "    glyphs->glyphs.assign(std::begin(GLYPHS), std::end(GLYPHS));\n"
        // A range assign of the array made GCC keep a second copy of it in the binary.
        << "    glyphs->pixels.resize(sizeof(PIXELS));\n"
        << "    std::memcpy(glyphs->pixels.data(), PIXELS, sizeof(PIXELS));\n"
        << "    return glyphs;\n}\n\n}  // namespace brimvale\n";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        std::cerr << "usage: brimvale_glyph_baker FONT FIRST LAST OUT\n";
        return 2;
    }
    std::shared_ptr<engine::Font> font = engine::Font::LoadFile(argv[1]);
    std::ofstream out(argv[4], std::ios::trunc);
    if (!font) {
        WriteNone(out, argv[1]);
        return out ? 0 : 1;
    }
    std::vector<char32_t> codepoints;
    for (long c = std::strtol(argv[2], nullptr, 10); c <= std::strtol(argv[3], nullptr, 10); ++c) {
        codepoints.push_back(static_cast<char32_t>(c));
    }
    engine::PrebuiltGlyphs baked = font->Bake(codepoints);
    WriteSource(out, baked, argv[1]);
    if (out) return 0;
    std::cerr << "brimvale_glyph_baker: cannot write " << argv[4] << "\n";
    return 1;
}
