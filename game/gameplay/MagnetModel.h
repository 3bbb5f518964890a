// The magnet booster's model, made from engine meshes: a big red horseshoe magnet with silver
// pole tips. It lies flat in the x-z plane so the camera above sees the whole horseshoe: the
// bend towards +z (screen up), both arms reaching towards -z, and beyond each tip an anchor the
// carried objects hang from.
#pragma once

#include <memory>

#include "engine/math/Color.h"

namespace engine {
class GameObject;
class Mesh;
class Transform;
}  // namespace engine

class MagnetModel {
public:
    static constexpr float BEND_RADIUS = 1.0f;
    static constexpr float TUBE_RADIUS = 0.36f;
    // Red part of each arm, then its silver tip.
    static constexpr float ARM_LENGTH = 1.1f;
    static constexpr float TIP_LENGTH = 0.5f;
    // Anchors sit this far beyond the tips, so the objects hanging there do not sink into them.
    static constexpr float ANCHOR_GAP = 0.55f;

    static constexpr engine::Color RED{0.86f, 0.09f, 0.12f, 1.0f};
    static constexpr engine::Color SILVER{0.84f, 0.86f, 0.9f, 1.0f};
    static constexpr engine::Color SEAM{0.22f, 0.22f, 0.26f, 1.0f};

    struct Parts {
        engine::GameObject* root = nullptr;
        engine::Transform* leftArm = nullptr;
        engine::Transform* rightArm = nullptr;
    };

    // A new "Magnet" object under `parent` (a scene root without one), at the parent's origin.
    static Parts Build(engine::Transform* parent);

    // Half a torus in the x-z plane over z >= 0, from (+major, 0, 0) round to (-major, 0, 0),
    // open at both ends.
    static std::shared_ptr<engine::Mesh> HalfTorus(float majorRadius, float minorRadius, int segments = 24,
                                                   int sides = 24);
};
