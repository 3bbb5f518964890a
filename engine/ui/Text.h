// A text graphic: UTF-8 with rich-text colour and sprite tags (see RichText), laid out in its
// rect (see TextLayout) and drawn from the font's signed-distance atlas, so it stays crisp at
// any size, with an optional outline. Inline sprites are drawn at the height of a line.
// Layout is cached until the text, a setting or the rect's size changes.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextLayout.h"

namespace engine {

class Font;

class Text : public Graphic {
public:
    const std::string& GetText() const { return text_; }
    void SetText(std::string text);

    float FontSize() const { return settings_.fontSize; }
    void SetFontSize(float size);
    TextAnchor Alignment() const { return settings_.alignment; }
    void SetAlignment(TextAnchor alignment);
    // Wrap lines at the rect's width.
    bool WordWrap() const { return settings_.wordWrap; }
    void SetWordWrap(bool wrap);
    TextOverflow Overflow() const { return settings_.overflow; }
    void SetOverflow(TextOverflow overflow);
    // The smallest size shrinking goes down to.
    float MinFontSize() const { return settings_.minFontSize; }
    void SetMinFontSize(float size);
    float LineSpacing() const { return settings_.lineSpacing; }
    void SetLineSpacing(float spacing);
    float CharacterSpacing() const { return settings_.characterSpacing; }
    void SetCharacterSpacing(float spacing);
    bool RichTextEnabled() const { return richText_; }
    void SetRichTextEnabled(bool enabled);
    // The sprite sheet <sprite index=N> counts in.
    const std::string& SpriteSheet() const { return spriteSheet_; }
    void SetSpriteSheet(std::string sheet);

    // Outline thickness as a part (0..1) of the widest outline the glyph images allow, about
    // a seventh of the font size (0: none).
    float OutlineWidth() const { return outlineWidth_; }
    Color OutlineColor() const { return outlineColor_; }
    void SetOutline(float width, Color color);

    // The font; the default font until set. Null when no font could be loaded.
    std::shared_ptr<Font> GetFont() const;
    void SetFont(std::shared_ptr<Font> font);

    // The layout in this text's current rect (empty without a font).
    const TextLayoutResult& Layout();
    const TextLayoutResult& LayoutIn(const Rect& rect);
    // The characters (tags excluded), as counted by the queries below.
    const std::vector<RichTextItem>& Characters();
    int CharacterCount();
    // A laid-out character's cell in screen pixels; false when it is not shown.
    bool GetCharacterWorldCorners(int index, Vector2& bottomLeft, Vector2& topRight);

    void PopulateMesh(UiMeshBuilder& mesh, const UiMatrix& toScreen, const Rect& rect, Color multiplier) override;
    bool PreferredSize(Vector2& size) const override;

private:
    void Changed() { ++version_; }
    void Parse() const;
    const PlacedCharacter* FindPlaced(int index) const;

    std::string text_;
    TextLayoutSettings settings_;
    bool richText_ = true;
    std::string spriteSheet_ = "Default";
    float outlineWidth_ = 0.0f;
    Color outlineColor_ = Color::Black();
    mutable std::shared_ptr<Font> font_;
    mutable bool fontResolved_ = false;

    // Caches, keyed by the version of the settings and text.
    unsigned version_ = 1;
    mutable unsigned parsedVersion_ = 0;
    unsigned layoutVersion_ = 0;
    Rect layoutRect_;
    mutable std::vector<RichTextItem> items_;
    TextLayoutResult layout_;
    mutable unsigned measuredVersion_ = 0;
    mutable Vector2 measured_;
};

}  // namespace engine
