// Lays out rich-text characters in a rect: word wrapping within its width (words longer than
// a line break anywhere), explicit line breaks, nine-way alignment, line spacing, and what
// happens to text that does not fit. Uses only the font's metrics, so it runs headless.
// Positions are in the rect's local space (canvas units).
#pragma once

#include <vector>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/TextOverflow.h"

namespace engine {

class Font;

struct TextLayoutSettings {
    float fontSize = 36.0f;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wordWrap = true;
    TextOverflow overflow = TextOverflow::Overflow;
    float minFontSize = 10.0f;
    // Multiplies the font's line height.
    float lineSpacing = 1.0f;
    // Extra advance after every character.
    float characterSpacing = 0.0f;
};

// One character placed on a line.
struct PlacedCharacter {
    // Index into the rich-text items.
    int item = 0;
    int line = 0;
    // Pen position on the baseline.
    Vector2 origin;
    float advance = 0.0f;
    // The character's cell: its advance wide, from the descent to the ascent (a sprite's box).
    Rect box;
};

struct TextLine {
    int firstCharacter = 0;
    int characterCount = 0;
    float width = 0.0f;
    float baseline = 0.0f;
};

struct TextLayoutResult {
    std::vector<PlacedCharacter> characters;
    std::vector<TextLine> lines;
    // The size used (smaller than asked when shrunk to fit).
    float fontSize = 0.0f;
    // Widest line and the height from the first line's ascent to the last one's descent.
    Vector2 contentSize;
    // Every line fits the rect's height (and width, when not wrapping).
    bool fits = true;
};

class TextLayout {
public:
    static void Build(const Font& font, const std::vector<RichTextItem>& items, const TextLayoutSettings& settings,
                      const Rect& rect, TextLayoutResult& result);
    // The unwrapped size of the text at the settings' font size.
    static Vector2 Measure(const Font& font, const std::vector<RichTextItem>& items, const TextLayoutSettings& settings);
};

}  // namespace engine
