/*
 * Draws a grid of tiles under a title, each with an icon and its name, and saves it as a PNG.
 * Width and Height follow from the cell size and the number of names, so a caller can size the
 * presentation before calling Render; Build places the cells with the same constants. Render
 * borrows the current engine's active scene and destroys its root objects afterwards.
 */
#include "app/tools/showcase/IconSheet.h"

#include <vector>

#include "app/Presentation.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Shape.h"
#include "engine/ui/SpriteRegistry.h"
#include "engine/ui/Text.h"
#include "game/content/ui/UiIcons.h"

namespace brimvale {
namespace {

using engine::Color;
using engine::RectTransform;
using engine::Vector2;

constexpr int TITLE_PIXELS = 120;
constexpr int MARGIN = 20;
constexpr Color SKY_TOP{0.55f, 0.80f, 1.0f, 1.0f};
constexpr Color SKY_BOTTOM{0.80f, 0.70f, 1.0f, 1.0f};
constexpr Color TILE{1.0f, 1.0f, 1.0f, 0.45f};
constexpr Color INK{0.16f, 0.18f, 0.40f, 1.0f};

// Rounds up so that a part-filled last row counts: with 6 columns, 13 names give (13 + 5) / 6 = 3
// rows.
int Rows() { return (static_cast<int>(UiIcons::Names().size()) + IconSheet::COLUMNS - 1) / IconSheet::COLUMNS; }

// A rect pinned by its top-left corner, `topLeft` pixels from the canvas's top-left.
RectTransform& Place(engine::Transform& parent, const std::string& name, Vector2 topLeft, Vector2 size) {
    RectTransform& rect = RectTransform::Create(name, parent);
    rect.SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
    rect.SetPivot({0.0f, 1.0f});
    // The canvas's y axis points up, so the distance down is negated: {20, 120} becomes {20,
    // -120}. Both anchors are the same point, which makes the size delta the full size.
    rect.SetAnchoredPosition({topLeft.x, -topLeft.y});
    rect.SetSizeDelta(size);
    return rect;
}

void AddLabel(RectTransform& rect, const std::string& text, float size) {
    auto& label = rect.GetGameObject().AddComponent<engine::Text>();
    label.SetText(text);
    label.SetFontSize(size);
    // Long names shrink to one line rather than wrap.
    label.SetWordWrap(false);
    label.SetOverflow(engine::TextOverflow::Shrink);
    // Shrinking stops at half the size, 14 for a caption of 28.
    label.SetMinFontSize(size * 0.5f);
    label.SetColor(INK);
    label.SetAlignment(engine::TextAnchor::MiddleCenter);
}

void AddBackground(engine::Transform& canvas) {
    RectTransform& rect = RectTransform::Create("Background", canvas);
    // Anchored to opposite corners with no size delta, the rect covers the whole canvas at
    // whatever size.
    rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rect.SetSizeDelta({0.0f, 0.0f});
    auto& sky = rect.GetGameObject().AddComponent<engine::Shape>();
    sky.SetColor(SKY_TOP);
    sky.SetGradient(engine::GradientDirection::Vertical, SKY_BOTTOM);
}

void AddCell(engine::Transform& canvas, const std::string& name, int index) {
    // Fills the grid row by row: with 5 columns, index 7 lands in column 2 of row 1.
    int column = index % IconSheet::COLUMNS;
    int row = index / IconSheet::COLUMNS;
    Vector2 topLeft{static_cast<float>(MARGIN + column * IconSheet::CELL_WIDTH),
                    static_cast<float>(TITLE_PIXELS + row * IconSheet::CELL_HEIGHT)};
    // The tile is inset by 8 at the sides and 4 above and below, which leaves gaps of 16 and 8
    // between neighbours.
    RectTransform& tile = Place(canvas, name, topLeft + Vector2{8.0f, 4.0f},
                                {IconSheet::CELL_WIDTH - 16.0f, IconSheet::CELL_HEIGHT - 8.0f});
    auto& shape = tile.GetGameObject().AddComponent<engine::Shape>();
    shape.SetColor(TILE);
    shape.SetCornerRadius(28.0f);

    // Half of the width left over, which centres the icon in its cell.
    float inset = (IconSheet::CELL_WIDTH - IconSheet::ICON_PIXELS) * 0.5f;
    RectTransform& iconRect =
        Place(canvas, name + "Icon", topLeft + Vector2{inset, 14.0f}, {IconSheet::ICON_PIXELS, IconSheet::ICON_PIXELS});
    iconRect.GetGameObject().AddComponent<engine::Image>().SetSprite(engine::SpriteRegistry::Find(name));
    RectTransform& caption = Place(canvas, name + "Name", topLeft + Vector2{8.0f, 14.0f + IconSheet::ICON_PIXELS},
                                   {IconSheet::CELL_WIDTH - 16.0f, 50.0f});
    AddLabel(caption, name, 28.0f);
}

void Build(engine::Scene& scene) {
    // Has to come before the cells, which look their sprites up by name in the registry.
    UiIcons::Install();
    engine::GameObject& canvasObject = scene.CreateObject("Canvas");
    canvasObject.AddComponent<engine::Canvas>();
    // Keeps one canvas unit at one pixel, as the layout constants and the sheet's size are in
    // pixels.
    canvasObject.AddComponent<engine::CanvasScaler>().SetUiScaleMode(engine::CanvasScaleMode::ConstantPixelSize);
    engine::Transform& canvas = canvasObject.GetTransform();
    // Added first so that the title and the tiles lie on top of it.
    AddBackground(canvas);
    AddLabel(Place(canvas, "Title", {0.0f, 24.0f}, {static_cast<float>(IconSheet::Width()), 80.0f}), "Icons", 64.0f);
    const std::vector<std::string>& names = UiIcons::Names();
    for (std::size_t i = 0; i < names.size(); ++i) AddCell(canvas, names[i], static_cast<int>(i));
}

}  // namespace

int IconSheet::Width() { return 2 * MARGIN + COLUMNS * CELL_WIDTH; }

int IconSheet::Height() { return TITLE_PIXELS + Rows() * CELL_HEIGHT + MARGIN; }

bool IconSheet::Render(Presentation& presentation, const std::string& path) {
    engine::Engine& engine = engine::Engine::Current();
    engine::Scene& scene = engine.Scenes().ActiveScene();
    Build(scene);
    // Two frames: the first lays the texts out, the second draws them.
    engine.Frame(1.0f / 60.0f);
    engine.Frame(1.0f / 60.0f);
    bool written = presentation.CapturePng(path);
    // A copy, so the loop does not walk the scene's own list while objects are being destroyed.
    std::vector<engine::GameObject*> roots = scene.RootObjects();
    for (engine::GameObject* root : roots) engine::Destroy(*root);
    // One more frame lets the destruction take effect before the scene is used again.
    engine.Frame(1.0f / 60.0f);
    return written;
}

}  // namespace brimvale
