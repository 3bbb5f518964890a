// A panel that keeps its content out of notches and rounded corners: when it is created it sets
// its anchors to the device's safe area, as fractions of its canvas's pixel rectangle (the
// screen). When the safe area covers the whole canvas it changes nothing.
#pragma once

#include "engine/core/Component.h"

namespace engine {

class SafeAreaPanel : public Component {
public:
    void Awake() override { ApplySafeArea(); }
    // Sets the anchors again (after the safe area changed).
    void ApplySafeArea();
};

}  // namespace engine
