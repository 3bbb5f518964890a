// The toolkit's sample screen: a lit, shadowed 3D scene of primitive shapes, some outlined,
// under a panel of UI widgets. `tool uisample` renders it; until the game's own scenes exist a
// run shows it too.
#pragma once

namespace engine {
class Scene;
}

namespace brimvale {

void BuildSampleScene(engine::Scene& scene);

}  // namespace brimvale
