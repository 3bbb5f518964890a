// Small builders for the scene's own UI: screen canvases, rects placed by anchors or pinned to
// a point, plain images and labels. Graphics made here are not pointer targets unless said, so
// taps fall through to what lies below.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace engine {
enum class ShapeKind : std::uint8_t;
class Image;
class Shape;
class RectTransform;
class Scene;
class Text;
class Transform;
}  // namespace engine

class SceneUi {
public:
    SceneUi() = delete;

    static constexpr engine::Vector2 CENTRE{0.5f, 0.5f};

    // A root object with a canvas scaled from the 1080 x 1920 reference by the screen width.
    static engine::RectTransform& ScreenCanvas(engine::Scene& scene, std::string_view name, int sortingOrder);
    // A child covering its parent.
    static engine::RectTransform& Stretch(engine::Transform& parent, const std::string& name);
    // A child of `size` whose centre sits `position` away from the point `anchor` of its parent.
    static engine::RectTransform& Pin(engine::Transform& parent, const std::string& name, engine::Vector2 anchor,
                                      engine::Vector2 position, engine::Vector2 size);
    static engine::RectTransform& Stretch(engine::RectTransform& parent, const std::string& name);
    static engine::RectTransform& Pin(engine::RectTransform& parent, const std::string& name, engine::Vector2 anchor,
                                      engine::Vector2 position, engine::Vector2 size);
    // Pinned to the middle, the top middle or the bottom middle of the parent.
    static engine::RectTransform& Centred(engine::RectTransform& parent, const std::string& name,
                                          engine::Vector2 position, engine::Vector2 size);
    static engine::RectTransform& FromTop(engine::RectTransform& parent, const std::string& name, float y,
                                          engine::Vector2 size);
    static engine::RectTransform& FromBottom(engine::RectTransform& parent, const std::string& name, float y,
                                             engine::Vector2 size);

    static engine::Image& Fill(engine::RectTransform& rect, engine::Color color);
    // The sprite registered as `sprite`, kept to its aspect.
    static engine::Image& Icon(engine::RectTransform& rect, const std::string& sprite);
    static engine::Shape& AddShape(engine::RectTransform& rect, engine::ShapeKind kind, engine::Color color);
    static engine::Text& Label(engine::RectTransform& rect, const std::string& text, float size, engine::Color color,
                               engine::Color outline);

    // A kit button's face, where icons go so they sink with it; the button itself without one.
    static engine::RectTransform& FaceOf(engine::RectTransform& button);
    // The caption on a kit button's face, null without one.
    static engine::Text* CaptionOf(engine::RectTransform& button);
};
