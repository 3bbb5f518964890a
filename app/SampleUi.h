// The widget panel of the sample screen: buttons in their three looks, filled bars and rings,
// texts with inline icons and a scrolling list, all laid out on a 1080 x 1920 canvas.
#pragma once

namespace engine {
class Scene;
}

namespace brimvale {

void BuildSampleUi(engine::Scene& scene);

}  // namespace brimvale
