#include "engine/render/MeshFactory.h"
#include "game/content/objects/ModelParts.h"
#include "game/content/objects/ObjectModel.h"
#include "game/content/objects/designs/Designs.h"

namespace Designs {
namespace {

namespace mf = engine::MeshFactory;
using engine::Color;

void Apple(ObjectModel& m) {
    m.Add(ModelParts::Lathe({{0.0f, 0.0f}, {0.3f, 0.05f}, {0.48f, 0.3f}, {0.46f, 0.62f}, {0.28f, 0.8f}, {0.0f, 0.72f}}),
          {}, {0.9f, 0.15f, 0.15f});
    m.Add(mf::Cylinder(0.035f, 0.25f), {{0.0f, 0.85f, 0.0f}, {0.0f, 0.0f, 12.0f}}, {0.4f, 0.25f, 0.1f}, true);
    m.Add(ModelParts::Extrude(ModelParts::LeafOutline(0.3f, 0.14f), 0.03f),
          {{0.12f, 0.9f, 0.0f}, {0.0f, 0.0f, -60.0f}}, {0.3f, 0.75f, 0.2f}, true);
}

void Star(ObjectModel& m) {
    m.Add(ModelParts::Extrude(ModelParts::StarOutline(5, 0.5f, 0.22f), 0.25f), {{}, {90.0f, 0.0f, 0.0f}},
          {1.0f, 0.8f, 0.15f});
}

void Block(ObjectModel& m) { m.Add(ModelParts::RoundedBox({0.8f, 0.8f, 0.8f}, 0.12f), {}, {0.2f, 0.55f, 0.95f}); }

}  // namespace

const std::vector<KindDesign>& Default() {
    static const std::vector<KindDesign> designs{
        {"default/apple", "Apple", Apple},
        {"default/star", "Star", Star},
        {"default/block", "Block", Block},
    };
    return designs;
}

const std::array<KindDesign, 3>& Tutorial() {
    static const std::array<KindDesign, 3> designs{{
        {"tutorial/apple", "Apple", Apple},
        {"tutorial/star", "Star", Star},
        {"tutorial/block", "Block", Block},
    }};
    return designs;
}

}  // namespace Designs
