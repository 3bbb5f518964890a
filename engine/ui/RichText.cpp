/*
 * Turns a UTF-8 string into a flat list of glyph, sprite and line break items, giving each glyph
 * the colour in force where it stands. The parser walks the text once and tries to read a tag at a
 * '<'; a tag that fails adds no item and is read on as plain characters. Open colour tags form a
 * stack, and the top one colours what follows. Attribute values keep their quotes until the code
 * that uses them strips them.
 */
#include "engine/ui/RichText.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>

namespace engine {
namespace {

constexpr char32_t REPLACEMENT = 0xFFFD;

struct NamedColor {
    std::string_view name;
    Color color;
};

constexpr std::array<NamedColor, 10> NAMED_COLORS{{
    {"white", {1.0f, 1.0f, 1.0f, 1.0f}},
    {"black", {0.0f, 0.0f, 0.0f, 1.0f}},
    {"red", {1.0f, 0.0f, 0.0f, 1.0f}},
    {"green", {0.0f, 1.0f, 0.0f, 1.0f}},
    {"blue", {0.0f, 0.0f, 1.0f, 1.0f}},
    {"yellow", {1.0f, 1.0f, 0.0f, 1.0f}},
    {"orange", {1.0f, 0.5f, 0.0f, 1.0f}},
    {"purple", {0.63f, 0.13f, 0.94f, 1.0f}},
    {"grey", {0.5f, 0.5f, 0.5f, 1.0f}},
    {"gray", {0.5f, 0.5f, 0.5f, 1.0f}},
}};

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // The casts matter: std::tolower is undefined for negative values, which a plain char can
        // hold for bytes above 0x7F.
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
    }
    return true;
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

std::string_view Unquote(std::string_view s) {
    // Both ends must carry the same quote and be two separate characters, so a lone quote is left
    // as it is.
    if (s.size() >= 2 && (s.front() == '"' || s.front() == '\'') && s.back() == s.front()) return s.substr(1, s.size() - 2);
    return s;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool ParseInt(std::string_view s, int& value) {
    s = Unquote(Trim(s));
    if (s.empty()) return false;
    // from_chars accepts a leading minus but no plus sign, and the end check refuses trailing
    // text: "12" passes, "12px" doesn't. In the second case `value` has already been set to 12, so
    // callers must go by the result.
    auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
    return error == std::errc{} && end == s.data() + s.size();
}

// One attribute "key=value" (the value may be quoted, the key empty for "<sprite=N>").
struct Attribute {
    // Both views point into the text being parsed and own nothing.
    std::string_view key;
    std::string_view value;
};

// Splits a tag body `name[=value] key=value ...` into its name and attributes (a value written
// right after the name gets an empty key); false on syntax errors.
bool SplitAttributes(std::string_view body, std::string_view& name, std::vector<Attribute>& attributes) {
    // The vector is reused from tag to tag, so the last tag's attributes have to go first.
    attributes.clear();
    std::size_t pos = 0;
    auto skipSpaces = [&] {
        while (pos < body.size() && std::isspace(static_cast<unsigned char>(body[pos]))) ++pos;
    };
    // Returns a quoted value with its quotes on. An empty pair of quotes is thus two characters
    // long and can't be confused with the empty result, which means a missing value or closing
    // quote.
    auto readValue = [&]() -> std::string_view {
        if (pos < body.size() && (body[pos] == '"' || body[pos] == '\'')) {
            char quote = body[pos];
            std::size_t close = body.find(quote, pos + 1);
            if (close == std::string_view::npos) return {};
            std::string_view value = body.substr(pos, close - pos + 1);
            pos = close + 1;
            return value;
        }
        std::size_t start = pos;
        while (pos < body.size() && !std::isspace(static_cast<unsigned char>(body[pos]))) ++pos;
        return body.substr(start, pos - start);
    };
    std::size_t start = pos;
    while (pos < body.size() && body[pos] != '=' && !std::isspace(static_cast<unsigned char>(body[pos]))) ++pos;
    name = body.substr(start, pos - start);
    if (name.empty()) return false;
    if (pos < body.size() && body[pos] == '=') {
        ++pos;
        std::string_view value = readValue();
        if (value.empty()) return false;
        attributes.push_back({{}, value});
    }
    while (true) {
        skipSpaces();
        if (pos >= body.size()) return true;
        start = pos;
        while (pos < body.size() && body[pos] != '=' && !std::isspace(static_cast<unsigned char>(body[pos]))) ++pos;
        std::string_view key = body.substr(start, pos - start);
        // The '=' must follow the key directly, so a bare word or "index = 3" makes the whole tag
        // fail.
        if (key.empty() || pos >= body.size() || body[pos] != '=') return false;
        ++pos;
        std::string_view value = readValue();
        if (value.empty()) return false;
        attributes.push_back({key, value});
    }
}

// Holds the state of one Parse call: the open colours and a scratch list of attributes beside the
// text and the output.
class Parser {
public:
    Parser(std::string_view text, std::vector<RichTextItem>& out) : text_(text), out_(out) {}

    void Run(bool richText) {
        std::size_t pos = 0;
        while (pos < text_.size()) {
            if (richText && text_[pos] == '<') {
                std::size_t close = text_.find('>', pos + 1);
                // Another '<' before the next '>' means this one opens no tag. In 1 < 2 followed
                // by a real tag, the first '<' is shown and the second is tried on its own.
                std::size_t reopen = text_.find('<', pos + 1);
                // Tag comes last in the test because it adds items or changes the colour stack
                // when it succeeds.
                if (close != std::string_view::npos && (reopen == std::string_view::npos || reopen > close) &&
                    Tag(text_.substr(pos + 1, close - pos - 1))) {
                    pos = close + 1;
                    continue;
                }
            }
            // After a failed tag `pos` is still at the '<', so that one character is emitted and
            // the scan goes on right behind it.
            char32_t c = RichText::DecodeUtf8(text_, pos);
            AddCharacter(c);
        }
    }

private:
    void AddCharacter(char32_t c) {
        // Dropping carriage returns makes "\r\n" a single line break.
        if (c == '\r') return;
        RichTextItem item;
        item.kind = c == '\n' ? RichItemKind::LineBreak : RichItemKind::Glyph;
        item.codepoint = c == '\t' ? U' ' : c;
        ApplyColor(item);
        out_.push_back(std::move(item));
    }

    void ApplyColor(RichTextItem& item) const {
        if (colors_.empty()) return;
        item.hasColor = true;
        item.color = colors_.back();
    }

    bool Tag(std::string_view body) {
        body = Trim(body);
        if (EqualsIgnoreCase(body, "/color")) {
            // A closing tag with nothing open is swallowed and not shown as text.
            if (!colors_.empty()) colors_.pop_back();
            return true;
        }
        if (EqualsIgnoreCase(body, "br") || EqualsIgnoreCase(body, "br/")) {
            AddCharacter(U'\n');
            return true;
        }
        std::string_view name;
        if (!SplitAttributes(body, name, attributes_)) return false;
        if (EqualsIgnoreCase(name, "color")) return ColorTag();
        if (EqualsIgnoreCase(name, "sprite")) return SpriteTag();
        return false;
    }

    bool ColorTag() {
        // Takes just the form color=VALUE; a keyed, second or missing attribute turns the tag into
        // plain text.
        if (attributes_.size() != 1 || !attributes_[0].key.empty()) return false;
        Color color;
        if (!RichText::ParseColor(Unquote(attributes_[0].value), color)) return false;
        colors_.push_back(color);
        return true;
    }

    // Adds the item after all attributes have been read, so a bad one late in the tag leaves no
    // half-built sprite behind.
    bool SpriteTag() {
        RichTextItem item;
        item.kind = RichItemKind::Sprite;
        bool found = false;
        bool tint = false;
        Color tagColor;
        bool hasTagColor = false;
        for (const Attribute& attribute : attributes_) {
            if (attribute.key.empty() || EqualsIgnoreCase(attribute.key, "index")) {
                if (!ParseInt(attribute.value, item.spriteIndex) || item.spriteIndex < 0) return false;
                found = true;
            } else if (EqualsIgnoreCase(attribute.key, "name")) {
                std::string_view value = Unquote(attribute.value);
                if (value.empty()) return false;
                item.spriteName.assign(value);
                // A name cancels an index given before it. An index given after a name is kept
                // beside the name.
                item.spriteIndex = -1;
                found = true;
            } else if (EqualsIgnoreCase(attribute.key, "tint")) {
                int value = 0;
                if (!ParseInt(attribute.value, value)) return false;
                tint = value != 0;
            } else if (EqualsIgnoreCase(attribute.key, "color")) {
                if (!RichText::ParseColor(Unquote(attribute.value), tagColor)) return false;
                hasTagColor = true;
            } else {
                return false;
            }
        }
        if (!found) return false;
        // The tag's own colour wins over tint, wherever the two stand in the tag. With neither,
        // the sprite stays uncoloured even inside a colour tag.
        if (hasTagColor) {
            item.hasColor = true;
            item.color = tagColor;
        } else if (tint) {
            ApplyColor(item);
        }
        out_.push_back(std::move(item));
        return true;
    }

    std::string_view text_;
    std::vector<RichTextItem>& out_;
    std::vector<Color> colors_;
    std::vector<Attribute> attributes_;
};

}  // namespace

void RichText::Parse(std::string_view text, bool richText, std::vector<RichTextItem>& out) {
    out.clear();
    Parser(text, out).Run(richText);
}

// Writes `color` only on success. Surrounding spaces are ignored, as is letter case in names and
// hex digits.
bool RichText::ParseColor(std::string_view text, Color& color) {
    text = Trim(text);
    if (text.empty()) return false;
    if (text.front() != '#') {
        for (const NamedColor& named : NAMED_COLORS) {
            if (EqualsIgnoreCase(named.name, text)) {
                color = named.color;
                return true;
            }
        }
        return false;
    }
    std::string_view hex = text.substr(1);
    if (hex.size() != 3 && hex.size() != 6 && hex.size() != 8) return false;
    std::array<int, 8> digits{};
    for (std::size_t i = 0; i < hex.size(); ++i) {
        digits[i] = HexDigit(hex[i]);
        if (digits[i] < 0) return false;
    }
    // Two digits form a byte that is scaled to 0..1: "80" is 8 * 16 + 0 = 128, about 0.502.
    auto pair = [&](std::size_t i) { return static_cast<float>(digits[i] * 16 + digits[i + 1]) / 255.0f; };
    if (hex.size() == 3) {
        // Multiplying by 17 repeats the digit, as 8 * 17 = 136 = 0x88, so "#F80" equals "#FF8800".
        auto single = [&](std::size_t i) { return static_cast<float>(digits[i] * 17) / 255.0f; };
        color = {single(0), single(1), single(2), 1.0f};
        return true;
    }
    color = {pair(0), pair(2), pair(4), hex.size() == 8 ? pair(6) : 1.0f};
    return true;
}

// `pos` must lie inside the text, as the first byte is read without a check. Each path moves it on
// by at least one byte, which is what lets the loop in Run end.
char32_t RichText::DecodeUtf8(std::string_view text, std::size_t& pos) {
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    unsigned char lead = byte(pos);
    if (lead < 0x80) {
        ++pos;
        return lead;
    }
    int length = 0;
    char32_t value = 0;
    // The lead byte's high bits give the length of the sequence, and its low bits are the top bits
    // of the value.
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        value = lead & 0x1Fu;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        value = lead & 0x0Fu;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        value = lead & 0x07u;
    } else {
        ++pos;
        return REPLACEMENT;
    }
    if (pos + static_cast<std::size_t>(length) > text.size()) {
        ++pos;
        return REPLACEMENT;
    }
    for (int i = 1; i < length; ++i) {
        unsigned char next = byte(pos + static_cast<std::size_t>(i));
        // Only the lead byte is given up here, so a valid character right after a broken sequence
        // isn't swallowed: E2 41 gives U+FFFD and then 'A'.
        if ((next & 0xC0) != 0x80) {
            ++pos;
            return REPLACEMENT;
        }
        // Each further byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC, the euro
        // sign.
        value = (value << 6) | (next & 0x3Fu);
    }
    pos += static_cast<std::size_t>(length);
    // Indexed by length: the smallest value that needs so many bytes. C0 80 decodes to 0, which is
    // below 0x80, and is refused as overlong.
    constexpr std::array<char32_t, 5> MINIMUM{0, 0, 0x80, 0x800, 0x10000};
    bool overlong = value < MINIMUM[static_cast<std::size_t>(length)];
    bool surrogate = value >= 0xD800 && value <= 0xDFFF;
    // `pos` is already past the whole sequence, so a refused one yields a single U+FFFD.
    return (overlong || surrogate || value > 0x10FFFF) ? REPLACEMENT : value;
}

}  // namespace engine
