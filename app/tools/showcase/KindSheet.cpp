/*
 * Draws rows of object kinds as a lit 3D scene, with their names and headings on a UI canvas over
 * it, and saves the result as a PNG. Both layers are laid out in the same sheet pixels, measured
 * down from the top-left corner: AddLabel turns them into canvas positions, AddKind into world
 * positions. Render fills the current engine's active scene through Build, captures it and then
 * empties it, so one engine can draw sheet after sheet.
 */
#include "app/tools/showcase/KindSheet.h"

#include <algorithm>

#include "app/Presentation.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace brimvale {
namespace {

using engine::Color;
using engine::Vector2;
using engine::Vector3;

// World units per cell; kinds are one unit across.
constexpr float CELL = 1.6f;
constexpr int TITLE_PIXELS = 110;
constexpr int HEADING_PIXELS = 70;
constexpr int NAME_PIXELS = 46;
// 220 pixels over 1.6 units gives 137.5 pixels per unit.
constexpr float PIXELS_PER_UNIT = KindSheet::CELL_PIXELS / CELL;
constexpr Color BACKGROUND{0.93f, 0.95f, 1.0f, 1.0f};
constexpr Color INK{0.20f, 0.22f, 0.36f, 1.0f};
// Sheets are drawn with a slight tilt so every kind shows its top and one side.
constexpr Vector3 KIND_TURN{-25.0f, 30.0f, 0.0f};

// Must agree with how far Build moves y for a row: 70 + 220 + 46 = 336 with a heading, 266
// without.
int RowPixels(const KindSheetRow& row) {
    return (row.heading.empty() ? 0 : HEADING_PIXELS) + KindSheet::CELL_PIXELS + NAME_PIXELS;
}

engine::Text& AddLabel(engine::Transform& canvas, const std::string& text, Vector2 topLeft, Vector2 size, float fontSize,
                       engine::TextAnchor alignment) {
    auto& rect = engine::RectTransform::Create("Label", canvas);
    rect.SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
    rect.SetPivot({0.0f, 1.0f});
    // Canvas y grows upwards from the top-left anchor, so the downward sheet y is negated: {40,
    // 20} becomes {40, -20}.
    rect.SetAnchoredPosition({topLeft.x, -topLeft.y});
    rect.SetSizeDelta(size);
    auto& label = rect.GetGameObject().AddComponent<engine::Text>();
    label.SetText(text);
    label.SetFontSize(fontSize);
    label.SetColor(INK);
    label.SetAlignment(alignment);
    return label;
}

// An orthographic camera looking straight down, one pixel per PIXELS_PER_UNIT, so sheet pixels
// and world units map simply: the sheet's top-left pixel is world (0, 0, 0), z grows upwards.
void AddCameraAndLight(engine::Scene& scene, int width, int height) {
    engine::GameObject& camera = scene.CreateObject("Camera");
    // At 1760 x 2300 pixels halfW is 6.4 and halfH about 8.36; a camera centred there puts the
    // sheet's corner at the world origin.
    float halfW = static_cast<float>(width) / PIXELS_PER_UNIT * 0.5f;
    float halfH = static_cast<float>(height) / PIXELS_PER_UNIT * 0.5f;
    camera.GetTransform().SetPosition({halfW, 20.0f, -halfH});
    camera.GetTransform().SetLocalEulerAngles({90.0f, 0.0f, 0.0f});
    auto& cam = camera.AddComponent<engine::Camera>();
    cam.orthographic = true;
    cam.orthographicSize = halfH;
    cam.farClipPlane = 40.0f;
    cam.backgroundColor = BACKGROUND;

    engine::GameObject& light = scene.CreateObject("Sun");
    light.GetTransform().SetLocalEulerAngles({55.0f, -35.0f, 0.0f});
    light.AddComponent<engine::Light>();

    engine::GameObject& floor = scene.CreateObject("Floor");
    floor.GetTransform().SetPosition({halfW, -0.6f, -halfH});
    // The floor takes the background's colour and no highlight, so that the kinds' shadows are
    // what stands out on it.
    engine::Material material;
    material.color = BACKGROUND;
    material.specular = 0.0f;
    floor.AddComponent<engine::MeshRenderer>(engine::MeshFactory::Plane(halfW * 2.0f, halfH * 2.0f), material).castShadows =
        false;
}

void AddKind(engine::Scene& scene, const ObjectKind& kind, Vector2 centrePixels) {
    engine::GameObject& object = scene.CreateObject(kind.name);
    // The first kind under a first heading is centred at pixel {110, 290}, which becomes world x
    // 0.8 and z about -2.11.
    object.GetTransform().SetPosition({centrePixels.x / PIXELS_PER_UNIT, 0.0f, -centrePixels.y / PIXELS_PER_UNIT});
    object.GetTransform().SetLocalEulerAngles(KIND_TURN);
    engine::Material material;
    material.specular = 0.35f;
    material.shininess = 28.0f;
    object.AddComponent<engine::MeshRenderer>(kind.mesh, material);
}

void Build(engine::Scene& scene, const std::string& title, const std::vector<KindSheetRow>& rows, int width, int height) {
    AddCameraAndLight(scene, width, height);
    engine::GameObject& canvasObject = scene.CreateObject("Canvas");
    canvasObject.AddComponent<engine::Canvas>();
    auto& scaler = canvasObject.AddComponent<engine::CanvasScaler>();
    // One canvas unit must stay one pixel, or the names would drift away from the kinds, which the
    // camera places by pixel.
    scaler.SetUiScaleMode(engine::CanvasScaleMode::ConstantPixelSize);
    engine::Transform& canvas = canvasObject.GetTransform();
    AddLabel(canvas, title, {40.0f, 20.0f}, {static_cast<float>(width) - 80.0f, 80.0f}, 64.0f,
             engine::TextAnchor::MiddleLeft);
    float y = TITLE_PIXELS;
    for (const KindSheetRow& row : rows) {
        if (!row.heading.empty()) {
            AddLabel(canvas, row.heading, {40.0f, y + 10.0f}, {static_cast<float>(width) - 80.0f, 56.0f}, 44.0f,
                     engine::TextAnchor::MiddleLeft);
            y += HEADING_PIXELS;
        }
        // Rows do not wrap: kind i goes to column i, so a row may hold at most COLUMNS kinds
        // before it runs past the right edge.
        for (std::size_t i = 0; i < row.kinds.size(); ++i) {
            float x = static_cast<float>(i) * KindSheet::CELL_PIXELS;
            AddKind(scene, row.kinds[i], {x + KindSheet::CELL_PIXELS * 0.5f, y + KindSheet::CELL_PIXELS * 0.5f});
            AddLabel(canvas, row.kinds[i].name, {x, y + KindSheet::CELL_PIXELS}, {KindSheet::CELL_PIXELS, NAME_PIXELS},
                     30.0f, engine::TextAnchor::MiddleCenter);
        }
        y += KindSheet::CELL_PIXELS + NAME_PIXELS;
    }
}

}  // namespace

int KindSheet::WidthFor() { return COLUMNS * CELL_PIXELS; }

int KindSheet::HeightFor(const std::vector<KindSheetRow>& rows) {
    int height = TITLE_PIXELS + 20;
    for (const KindSheetRow& row : rows) height += RowPixels(row);
    return height;
}

bool KindSheet::Render(Presentation& presentation, const std::string& title, const std::vector<KindSheetRow>& rows,
                       const std::string& path) {
    engine::Engine& engine = engine::Engine::Current();
    engine::Scene& scene = engine.Scenes().ActiveScene();
    // The height is fixed, so HeightFor(rows) must stay within 2300: six rows with headings take
    // 130 + 6 * 336 = 2146, and a seventh would not fit.
    Build(scene, title, rows, WidthFor(), SHEET_HEIGHT);
    // Two frames: the first lays the texts out, the second draws them.
    engine.Frame(1.0f / 60.0f);
    engine.Frame(1.0f / 60.0f);
    bool written = presentation.CapturePng(path);
    // Takes every root in the scene, not only those Build made. The list is held here, so
    // destroying objects cannot change it during the loop.
    std::vector<engine::GameObject*> roots = scene.RootObjects();
    for (engine::GameObject* root : roots) engine::Destroy(*root);
    engine.Frame(1.0f / 60.0f);
    return written;
}

}  // namespace brimvale
