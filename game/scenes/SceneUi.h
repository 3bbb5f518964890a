// Small builders for the scene's own UI: screen canvases, rects placed by anchors or pinned to
// a point, plain images and labels. Graphics made here are not pointer targets unless said, so
// taps fall through to what lies below.
#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace engine {
class Image;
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
    static engine::RectTransform& ScreenCanvas(engine::Scene& scene, const std::string& name, int sortingOrder);
    // A child covering its parent.
    static engine::RectTransform& Stretch(engine::Transform& parent, const std::string& name);
    // A child of `size` whose centre sits `position` away from the point `anchor` of its parent.
    static engine::RectTransform& Pin(engine::Transform& parent, const std::string& name, engine::Vector2 anchor,
                                      engine::Vector2 position, engine::Vector2 size);

    static engine::Image& Fill(engine::RectTransform& rect, engine::Color color);
    static engine::Text& Label(engine::RectTransform& rect, const std::string& text, float size, engine::Color color,
                               engine::Color outline);
};
