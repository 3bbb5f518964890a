/*
 * Breaks parsed text into lines, picks a size and places each character in a rect. A Measurer
 * answers all width and height questions for one font size, so the shrink search builds one per
 * size it tries. Lines are ranges of item indices: first broken, then perhaps truncated, and only
 * then aligned and turned into placements. Local y runs up, so each further line has a lower
 * baseline.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Font.h"
#include "engine/ui/Sprite.h"

namespace engine {
namespace {

// Rounding slack when comparing widths and heights.
constexpr float FIT_EPSILON = 0.01f;
// Steps of the search for the size that fits.
constexpr int SHRINK_STEPS = 10;

// Descent is a signed offset from the baseline, negative below it, so a character cell is ascent
// minus descent high. Ascent 16, descent -4 and gap 2 give a cell of 20 and, at spacing 1, a line
// height of 22.
struct LineMetrics {
    float ascent = 0.0f;
    float descent = 0.0f;
    float lineHeight = 0.0f;
};

// Half-open: `end` is not part of the line, and equal ends mean an empty line.
struct ItemRange {
    std::size_t start = 0;
    std::size_t end = 0;
};

struct Step {
    float kern = 0.0f;
    float advance = 0.0f;
};

// The places where a line may wrap: the ordinary space and the full-width ideographic one.
bool IsSpace(const RichTextItem& item) {
    return item.kind == RichItemKind::Glyph && (item.codepoint == U' ' || item.codepoint == 0x3000);
}

// Holds references to the font, items and settings, so it must not outlive them.
class Measurer {
public:
    Measurer(const Font& font, const std::vector<RichTextItem>& items, const TextLayoutSettings& settings, float size)
        : font_(font), items_(items), settings_(settings), size_(size) {
        float ascent = font.Ascent(size);
        float descent = font.Descent(size);
        metrics_ = {ascent, descent, (ascent - descent + font.LineGap(size)) * settings.lineSpacing};
    }

    const LineMetrics& Metrics() const { return metrics_; }

    // The advance of item `i`, and the kerning before it when `previous` (-1: none) is the
    // character before it on the line.
    Step StepOf(std::size_t i, long previous) const {
        const RichTextItem& item = items_[i];
        if (item.kind == RichItemKind::Sprite) {
            float width = 0.0f;
            if (item.sprite && item.sprite->Size().y > 0.0f) {
                // Scales the sprite to the cell height and keeps its proportions: 64 by 32 in a
                // cell of 20 becomes 40 wide. One without a height takes up only the character
                // spacing.
                width = (metrics_.ascent - metrics_.descent) * item.sprite->Size().x / item.sprite->Size().y;
            }
            return {0.0f, width + settings_.characterSpacing};
        }
        float kern = 0.0f;
        if (previous >= 0 && items_[static_cast<std::size_t>(previous)].kind == RichItemKind::Glyph) {
            kern = font_.Kerning(items_[static_cast<std::size_t>(previous)].codepoint, item.codepoint, size_);
        }
        return {kern, font_.Advance(item.codepoint, size_) + settings_.characterSpacing};
    }

    // Greedy wrapping that goes back to the last space. With characters 10 wide and a limit of 50,
    // "aaa bbb" overflows at the second b, so the first line is "aaa" and the next starts after
    // the space. Without `wrap` only line breaks end a line.
    void BreakLines(float maxWidth, bool wrap, std::vector<ItemRange>& lines) const {
        lines.clear();
        std::size_t n = items_.size();
        if (n == 0) return;
        std::size_t i = 0;
        while (true) {
            std::size_t start = i;
            std::size_t j = i;
            // `n` stands for no space seen yet.
            std::size_t lastSpace = n;
            float x = 0.0f;
            long previous = -1;
            bool overflowed = false;
            for (; j < n && items_[j].kind != RichItemKind::LineBreak; ++j) {
                Step step = StepOf(j, previous);
                float width = step.kern + step.advance;
                // The first item is accepted however wide it is, so every line advances and the
                // loop ends. Spaces never overflow; they hang past the edge.
                if (wrap && j > start && !IsSpace(items_[j]) && x + width > maxWidth + FIT_EPSILON) {
                    overflowed = true;
                    break;
                }
                if (IsSpace(items_[j])) lastSpace = j;
                x += width;
                previous = static_cast<long>(j);
            }
            if (!overflowed) {
                lines.push_back({start, j});
                if (j >= n) return;
                i = j + 1;
                if (i == n) {
                    // A final line break leaves an empty last line.
                    lines.push_back({n, n});
                    return;
                }
                continue;
            }
            // A space at the very start does not count, as breaking there would give an empty
            // line; the word is then split at the item that overflowed.
            if (lastSpace < n && lastSpace > start) {
                lines.push_back({start, lastSpace});
                // Skips the space, which therefore belongs to no line and gets no placement.
                i = lastSpace + 1;
            } else {
                lines.push_back({start, j});
                i = j;
            }
        }
    }

    // Width without trailing spaces.
    float LineWidth(const ItemRange& line) const {
        float x = 0.0f;
        float visible = 0.0f;
        long previous = -1;
        for (std::size_t j = line.start; j < line.end; ++j) {
            Step step = StepOf(j, previous);
            x += step.kern + step.advance;
            if (!IsSpace(items_[j])) visible = x;
            previous = static_cast<long>(j);
        }
        return visible;
    }

    // The first line counts as a bare cell and each further one adds a line height, so three lines
    // of the metrics above take 20 + 44 = 64.
    float ContentHeight(std::size_t lineCount) const {
        if (lineCount == 0) return 0.0f;
        return metrics_.ascent - metrics_.descent + static_cast<float>(lineCount - 1) * metrics_.lineHeight;
    }

    bool Fits(const Rect& rect, bool wrap, std::vector<ItemRange>& lines) const {
        BreakLines(rect.width, wrap, lines);
        if (ContentHeight(lines.size()) > rect.height + FIT_EPSILON) return false;
        // Wrapping has already limited the widths, so only the height decides.
        if (wrap) return true;
        for (const ItemRange& line : lines) {
            if (LineWidth(line) > rect.width + FIT_EPSILON) return false;
        }
        return true;
    }

private:
    const Font& font_;
    const std::vector<RichTextItem>& items_;
    const TextLayoutSettings& settings_;
    float size_ = 0.0f;
    LineMetrics metrics_;
};

// Bisects between the smallest size and the set one. `low` moves only to sizes that fit, so the
// result fits unless even the smallest does not, in which case the result stays at or near that.
// From 10 to 30, ten halvings leave a gap of about 0.02.
float ShrunkSize(const Font& font, const std::vector<RichTextItem>& items, const TextLayoutSettings& settings,
                 const Rect& rect, std::vector<ItemRange>& scratch) {
    float size = settings.fontSize;
    if (Measurer(font, items, settings, size).Fits(rect, settings.wordWrap, scratch)) return size;
    // A set size below the minimum is not enlarged.
    float low = std::min(settings.minFontSize, size);
    float high = size;
    for (int step = 0; step < SHRINK_STEPS; ++step) {
        float middle = (low + high) * 0.5f;
        if (Measurer(font, items, settings, middle).Fits(rect, settings.wordWrap, scratch)) {
            low = middle;
        } else {
            high = middle;
        }
    }
    return low;
}

}  // namespace

void TextLayout::Build(const Font& font, const std::vector<RichTextItem>& items, const TextLayoutSettings& settings,
                       const Rect& rect, TextLayoutResult& result) {
    result.characters.clear();
    result.lines.clear();
    std::vector<ItemRange> ranges;
    float size = settings.fontSize;
    if (settings.overflow == TextOverflow::Shrink) size = ShrunkSize(font, items, settings, rect, ranges);
    result.fontSize = size;

    Measurer measurer(font, items, settings, size);
    const LineMetrics& metrics = measurer.Metrics();
    // Broken again, because the search leaves the lines of its last try, which may be a size that
    // did not fit.
    measurer.BreakLines(rect.width, settings.wordWrap, ranges);

    float widest = 0.0f;
    for (const ItemRange& range : ranges) widest = std::max(widest, measurer.LineWidth(range));
    // Decided before truncation, so it tells whether the whole text fits.
    result.fits = measurer.ContentHeight(ranges.size()) <= rect.height + FIT_EPSILON &&
                  (settings.wordWrap || widest <= rect.width + FIT_EPSILON);

    if (settings.overflow == TextOverflow::Truncate) {
        // Keeps whole lines only: a height of 45 takes lines ending at 20 and 42 but not the one
        // at 64.
        std::size_t keep = 0;
        while (keep < ranges.size() && measurer.ContentHeight(keep + 1) <= rect.height + FIT_EPSILON) ++keep;
        ranges.resize(keep);
    }

    Vector2 align = AnchorFraction(settings.alignment);
    float contentHeight = measurer.ContentHeight(ranges.size());
    float freeHeight = rect.height - contentHeight;
    // Top alignment has fraction 1 and no shift; the middle moves down by half the free height.
    // When the text is too tall that height is negative, and centred text sticks out equally above
    // and below.
    float firstBaseline = rect.YMax() - metrics.ascent - freeHeight * (1.0f - align.y);
    // Counted afresh, so truncated lines do not widen the content size.
    widest = 0.0f;
    for (std::size_t k = 0; k < ranges.size(); ++k) {
        const ItemRange& range = ranges[k];
        TextLine line;
        line.width = measurer.LineWidth(range);
        line.baseline = firstBaseline - static_cast<float>(k) * metrics.lineHeight;
        line.firstCharacter = static_cast<int>(result.characters.size());
        widest = std::max(widest, line.width);
        // The line width leaves out trailing spaces, so they do not push centred or right-aligned
        // text aside.
        float pen = rect.x + (rect.width - line.width) * align.x;
        long previous = -1;
        for (std::size_t j = range.start; j < range.end; ++j) {
            Step step = measurer.StepOf(j, previous);
            PlacedCharacter placed;
            placed.item = static_cast<int>(j);
            placed.line = static_cast<int>(k);
            placed.origin = {pen + step.kern, line.baseline};
            placed.advance = step.advance;
            // The cell spans the full line cell and the advance, including character spacing;
            // kerning stays outside, to its left.
            placed.box = {placed.origin.x, line.baseline + metrics.descent, step.advance, metrics.ascent - metrics.descent};
            result.characters.push_back(placed);
            pen = placed.origin.x + step.advance;
            previous = static_cast<long>(j);
        }
        line.characterCount = static_cast<int>(result.characters.size()) - line.firstCharacter;
        result.lines.push_back(line);
    }
    result.contentSize = {widest, contentHeight};
}

// The natural size at the set font size. The zero width is never compared, as wrapping is off.
Vector2 TextLayout::Measure(const Font& font, const std::vector<RichTextItem>& items, const TextLayoutSettings& settings) {
    Measurer measurer(font, items, settings, settings.fontSize);
    std::vector<ItemRange> ranges;
    measurer.BreakLines(0.0f, false, ranges);
    float widest = 0.0f;
    for (const ItemRange& range : ranges) widest = std::max(widest, measurer.LineWidth(range));
    return {widest, measurer.ContentHeight(ranges.size())};
}

}  // namespace engine
