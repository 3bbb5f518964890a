// Draws a silhouette line of constant pixel width around the mesh renderers of its object and
// the object's children, over everything else. Switch it off with SetEnabled(false); a width of
// 0 draws nothing.
#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace engine {

class Outline : public Component {
public:
    Outline() = default;

    // In screen pixels.
    float width = 6.0f;
    // As seen on screen (sRGB); alpha blends the line over what lies below.
    Color color = Color::White();
};

}  // namespace engine
