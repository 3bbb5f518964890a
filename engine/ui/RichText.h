// Reads UTF-8 text with rich-text tags into a list of characters:
//   <color=#RRGGBB> <color=#RRGGBBAA> <color="#RRGGBB"> <color=red> ... </color>  (nesting)
//   <sprite name=NAME> <sprite name="NAME"> <sprite index=N> <sprite=N>  (tint=1 colours it
//   like the text around it)
//   <br>  a line break
// Tag names are case-insensitive. Anything else between < and > is shown as written. Invalid
// UTF-8 bytes become U+FFFD.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

class Sprite;

enum class RichItemKind : std::uint8_t { Glyph, Sprite, LineBreak };

struct RichTextItem {
    RichItemKind kind = RichItemKind::Glyph;
    char32_t codepoint = 0;
    // A colour tag's colour; without one the text's own colour applies.
    bool hasColor = false;
    Color color;
    // Sprite tags: by name, or by index (-1: by name).
    std::string spriteName;
    int spriteIndex = -1;
    // Filled in by the text before layout; null when not found.
    std::shared_ptr<const Sprite> sprite;
};

class RichText {
public:
    // Replaces `out` with the characters of `text`; without `richText` tags are plain text.
    static void Parse(std::string_view text, bool richText, std::vector<RichTextItem>& out);
    // "#RRGGBB", "#RRGGBBAA", "#RGB" or a colour name; false when it is none of these.
    static bool ParseColor(std::string_view text, Color& color);
    // Decodes one UTF-8 character at `pos`, moving past it.
    static char32_t DecodeUtf8(std::string_view text, std::size_t& pos);
};

}  // namespace engine
