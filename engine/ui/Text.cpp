/*
 * Turns a string into characters, places them in a rect and emits one quad per visible glyph,
 * leaving inline sprites to draw themselves. Each stage is cached against a version counter that
 * setters raise when they affect parsing or layout. Parsing has to come first, since layout,
 * measuring and drawing all refer to characters by their index in the parsed items.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <utility>

#include "engine/ui/Font.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteRegistry.h"
#include "engine/ui/UiColor.h"
#include "engine/ui/UiMeshBuilder.h"

namespace engine {
namespace {
// The widest outline, in signed-distance units: just inside the glyph images' margin.
constexpr float MAX_OUTLINE_DISTANCE = 0.45f;
}  // namespace

// Setting the same text again keeps every cache, so callers may do it each frame at no cost.
void Text::SetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    Changed();
}

void Text::SetFontSize(float size) {
    settings_.fontSize = std::max(size, 0.0f);
    Changed();
}

void Text::SetAlignment(TextAnchor alignment) {
    settings_.alignment = alignment;
    Changed();
}

void Text::SetWordWrap(bool wrap) {
    settings_.wordWrap = wrap;
    Changed();
}

void Text::SetOverflow(TextOverflow overflow) {
    settings_.overflow = overflow;
    Changed();
}

void Text::SetMinFontSize(float size) {
    settings_.minFontSize = std::max(size, 1.0f);
    Changed();
}

void Text::SetLineSpacing(float spacing) {
    settings_.lineSpacing = spacing;
    Changed();
}

void Text::SetCharacterSpacing(float spacing) {
    settings_.characterSpacing = spacing;
    Changed();
}

void Text::SetRichTextEnabled(bool enabled) {
    richText_ = enabled;
    Changed();
}

void Text::SetSpriteSheet(std::string sheet) {
    spriteSheet_ = std::move(sheet);
    Changed();
}

// Raises no version: the outline goes only into the vertices and moves no character.
void Text::SetOutline(float width, Color color) {
    outlineWidth_ = std::clamp(width, 0.0f, 1.0f);
    outlineColor_ = color;
}

// The default font is asked for once, even if that yields null. A null given to SetFont also
// counts as resolved, so it does not bring the default back.
std::shared_ptr<Font> Text::GetFont() const {
    if (!font_ && !fontResolved_) {
        fontResolved_ = true;
        font_ = Font::Default();
    }
    return font_;
}

void Text::SetFont(std::shared_ptr<Font> font) {
    font_ = std::move(font);
    fontResolved_ = true;
    Changed();
}

// The version starts at 1 and the cached one at 0, so the first call parses. Sprites are looked up
// here too, and the items keep them until the next change.
void Text::Parse() const {
    if (parsedVersion_ == version_) return;
    parsedVersion_ = version_;
    RichText::Parse(text_, richText_, items_);
    for (RichTextItem& item : items_) {
        if (item.kind != RichItemKind::Sprite) continue;
        item.sprite = item.spriteIndex >= 0 ? SpriteRegistry::FindByIndex(item.spriteIndex, spriteSheet_)
                                            : SpriteRegistry::Find(item.spriteName);
    }
}

const std::vector<RichTextItem>& Text::Characters() {
    Parse();
    return items_;
}

int Text::CharacterCount() { return static_cast<int>(Characters().size()); }

const TextLayoutResult& Text::Layout() { return LayoutIn(GetRectTransform().GetRect()); }

// The whole rect is part of the key, not just its size, because placements are in the rect's own
// coordinates and a moved rect needs new ones.
const TextLayoutResult& Text::LayoutIn(const Rect& rect) {
    Parse();
    if (layoutVersion_ == version_ && layoutRect_ == rect) return layout_;
    layoutVersion_ = version_;
    layoutRect_ = rect;
    std::shared_ptr<Font> font = GetFont();
    if (!font) {
        // Clears an earlier result, so no character of a previous font is still found.
        layout_ = {};
        return layout_;
    }
    TextLayout::Build(*font, items_, settings_, rect, layout_);
    return layout_;
}

// Searches by item index, since an item's position among the placed characters can differ: line
// breaks, spaces dropped at a wrap and truncated lines have no placement.
const PlacedCharacter* Text::FindPlaced(int index) const {
    for (const PlacedCharacter& placed : layout_.characters) {
        if (placed.item == index) return &placed;
    }
    return nullptr;
}

bool Text::GetCharacterWorldCorners(int index, Vector2& bottomLeft, Vector2& topRight) {
    UiFrame frame = GetRectTransform().ComputeFrame();
    LayoutIn(frame.rect);
    const PlacedCharacter* placed = FindPlaced(index);
    if (!placed) return false;
    bottomLeft = frame.toScreen.Apply(placed->box.Min());
    topRight = frame.toScreen.Apply(placed->box.Max());
    return true;
}

void Text::PopulateMesh(UiMeshBuilder& mesh, const UiMatrix& toScreen, const Rect& rect, Color multiplier) {
    Color base = MultiplyColors(GetColor(), multiplier);
    if (base.a <= 0.0f) return;
    const TextLayoutResult& layout = LayoutIn(rect);
    std::shared_ptr<Font> font = GetFont();
    if (!font || layout.characters.empty()) return;

    // Uses the laid-out size, which shrinking may have made smaller than the one set.
    float glyphScale = layout.fontSize / Font::SDF_SIZE;
    float outline = outlineWidth_ * MAX_OUTLINE_DISTANCE;
    std::uint32_t outlineColor = PackRgba8(MultiplyColors(outlineColor_, multiplier));
    const GlyphAtlas& atlas = font->Atlas();
    float atlasWidth = static_cast<float>(atlas.Width());
    float atlasHeight = static_cast<float>(atlas.Height());

    for (const PlacedCharacter& placed : layout.characters) {
        const RichTextItem& item = items_[static_cast<std::size_t>(placed.item)];
        if (item.kind == RichItemKind::Sprite) {
            if (!item.sprite) continue;
            // Without a colour of its own a sprite ignores the text's red, green and blue but
            // takes its alpha, so red text leaves an icon's colours alone while faded text fades
            // it.
            Color tint = item.hasColor ? MultiplyColors(item.color, multiplier) : Color{multiplier.r, multiplier.g, multiplier.b, base.a};
            item.sprite->Paint(mesh, toScreen, placed.box, tint);
            continue;
        }
        const AtlasGlyph* glyph = font->Glyph(item.codepoint);
        if (!glyph) continue;
        // A tagged colour replaces the text's colour but is still faded by its alpha: 0.5 in both
        // gives 0.25 before the multiplier.
        Color color = item.hasColor ? MultiplyColors(WithAlpha(item.color, item.color.a * GetColor().a), multiplier) : base;
        float x0 = placed.origin.x + glyph->offsetX * glyphScale;
        // Local y runs up while glyph offsets and atlas rows run down, hence the subtractions here
        // and v1 at the bottom corners.
        float top = placed.origin.y - glyph->offsetY * glyphScale;
        float x1 = x0 + static_cast<float>(glyph->width) * glyphScale;
        float bottom = top - static_cast<float>(glyph->height) * glyphScale;
        float u0 = static_cast<float>(glyph->x) / atlasWidth;
        float u1 = static_cast<float>(glyph->x + glyph->width) / atlasWidth;
        float v0 = static_cast<float>(glyph->y) / atlasHeight;
        float v1 = static_cast<float>(glyph->y + glyph->height) / atlasHeight;

        // Repeated for each glyph, because a sprite painted in between may have required its own
        // texture.
        mesh.RequireFont(font.get());
        UiVertex v;
        v.color = PackRgba8(color);
        v.color2 = outlineColor;
        v.params0 = {UiModeValue(UiDrawMode::Text), 0.0f, outline, 0.0f};
        UiVertex bl = v;
        bl.position = toScreen.Apply({x0, bottom});
        bl.uv = {u0, v1};
        UiVertex br = v;
        br.position = toScreen.Apply({x1, bottom});
        br.uv = {u1, v1};
        UiVertex tr = v;
        tr.position = toScreen.Apply({x1, top});
        tr.uv = {u1, v0};
        UiVertex tl = v;
        tl.position = toScreen.Apply({x0, top});
        tl.uv = {u0, v0};
        mesh.AddQuad(bl, br, tr, tl);
    }
}

// Needs no rect, so it has a cache apart from the layout's. Without a font `size` is left
// untouched.
bool Text::PreferredSize(Vector2& size) const {
    std::shared_ptr<Font> font = GetFont();
    if (!font) return false;
    if (measuredVersion_ != version_) {
        Parse();
        measured_ = TextLayout::Measure(*font, items_, settings_);
        measuredVersion_ = version_;
    }
    size = measured_;
    return true;
}

}  // namespace engine
