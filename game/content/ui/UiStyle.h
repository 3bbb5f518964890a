// The game's widget look, so every screen speaks one visual language: the palette, and
// builders that dress a RectTransform (already sized and placed) as a button, a popup panel,
// a ribbon, a progress bar, a badge, a counter or a row of tabs. Sizes follow from the rect;
// lengths are canvas units of the 1080 x 1920 reference.
#pragma once

#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/content/ui/ButtonLook.h"
#include "game/content/ui/StyledButton.h"
#include "game/content/ui/UiProgressBar.h"

namespace engine {
class Button;
}

enum class ButtonKind { Primary, Secondary, Red, Disabled };

struct RibbonLook {
    engine::Color top;
    engine::Color bottom;
    engine::Color tail;
    engine::Color rim;
};

struct BarLook {
    engine::Color top;
    engine::Color bottom;
    engine::Color rim;
};

class UiStyle {
public:
    static constexpr engine::Color PRIMARY{0.38f, 0.82f, 0.20f};
    static constexpr engine::Color SECONDARY{0.20f, 0.56f, 0.98f};
    static constexpr engine::Color WARNING{1.0f, 0.56f, 0.10f};
    static constexpr engine::Color DANGER{0.92f, 0.18f, 0.22f};
    static constexpr engine::Color GOLD{1.0f, 0.76f, 0.14f};
    static constexpr engine::Color PANEL{1.0f, 0.96f, 0.87f};
    static constexpr engine::Color PANEL_LOW{0.98f, 0.89f, 0.74f};
    static constexpr engine::Color PANEL_RIM{0.86f, 0.60f, 0.34f};
    static constexpr engine::Color PANEL_EDGE{0.52f, 0.30f, 0.14f};
    static constexpr engine::Color INK{0.34f, 0.22f, 0.16f};
    static constexpr engine::Color WHITE{1.0f, 1.0f, 1.0f};
    static constexpr engine::Color SHADOW{0.12f, 0.06f, 0.22f, 0.32f};
    static constexpr engine::Color TRACK{0.14f, 0.10f, 0.28f, 0.62f};
    static constexpr engine::Color PILL{0.10f, 0.12f, 0.30f, 0.55f};

    static constexpr ButtonLook PRIMARY_BUTTON{
        {0.62f, 0.93f, 0.32f}, {0.22f, 0.68f, 0.12f}, {0.06f, 0.36f, 0.08f}, {0.12f, 0.48f, 0.10f}};
    static constexpr ButtonLook SECONDARY_BUTTON{
        {0.48f, 0.80f, 1.0f}, {0.14f, 0.46f, 0.94f}, {0.05f, 0.20f, 0.56f}, {0.08f, 0.30f, 0.72f}};
    static constexpr ButtonLook RED_BUTTON{
        {1.0f, 0.50f, 0.42f}, {0.88f, 0.14f, 0.20f}, {0.48f, 0.04f, 0.10f}, {0.64f, 0.06f, 0.14f}};
    static constexpr ButtonLook DISABLED_BUTTON{
        {0.84f, 0.85f, 0.88f}, {0.62f, 0.63f, 0.68f}, {0.36f, 0.37f, 0.44f}, {0.47f, 0.48f, 0.54f}};

    static constexpr RibbonLook RED_RIBBON{
        {1.0f, 0.42f, 0.38f}, {0.86f, 0.14f, 0.20f}, {0.66f, 0.08f, 0.16f}, {0.44f, 0.04f, 0.10f}};
    static constexpr RibbonLook BLUE_RIBBON{
        {0.46f, 0.78f, 1.0f}, {0.14f, 0.44f, 0.92f}, {0.10f, 0.32f, 0.74f}, {0.05f, 0.18f, 0.50f}};

    static constexpr BarLook GREEN_BAR{{0.66f, 0.95f, 0.32f}, {0.26f, 0.72f, 0.12f}, {0.08f, 0.38f, 0.08f}};
    static constexpr BarLook GOLD_BAR{{1.0f, 0.92f, 0.40f}, {1.0f, 0.62f, 0.06f}, {0.62f, 0.30f, 0.02f}};
    static constexpr BarLook BLUE_BAR{{0.52f, 0.86f, 1.0f}, {0.16f, 0.52f, 0.96f}, {0.05f, 0.22f, 0.58f}};

    static const ButtonLook& LookFor(ButtonKind kind);

    // A text filling a new child of `parent`, not a pointer target.
    static engine::Text& Caption(engine::RectTransform& parent, const std::string& text, float size,
                                 engine::Color color, engine::Color outline, float outlineWidth = 0.45f);
    // A disabled-kind button takes no taps; `icon` (a sprite name) sits at the left.
    static StyledButton& Button(engine::RectTransform& rect, ButtonKind kind, const std::string& caption,
                                const std::string& icon = "");
    // A cream panel with the title on a ribbon across its top and a close button; returns the
    // content area below the ribbon.
    static engine::RectTransform& Popup(engine::RectTransform& rect, const std::string& title,
                                        const RibbonLook& ribbon = RED_RIBBON);
    // A banner filling the rect, with folded tails reaching out of its ends.
    static void Ribbon(engine::RectTransform& rect, const std::string& text, const RibbonLook& look);
    // `icon` sits over the left end, `label` in the middle.
    static UiProgressBar& ProgressBar(engine::RectTransform& rect, float fill, const BarLook& look,
                                      const std::string& icon = "", const std::string& label = "");
    // A red count bubble; returns its text.
    static engine::Text& Badge(engine::RectTransform& rect, int count);
    // A dark pill with an icon over its left end and the value; `withPlus` adds a buy button
    // at the right end. Returns the value text.
    static engine::Text& Counter(engine::RectTransform& rect, const std::string& icon, const std::string& value,
                                 bool withPlus);
    // Tabs side by side filling the rect, `selected` raised.
    static std::vector<engine::Button*> Tabs(engine::RectTransform& rect, const std::vector<std::string>& labels,
                                             int selected);
};
