// Handle to a single tween: a value animated from its start to its end over its duration.
#pragma once

#include "engine/tween/TweenBuilder.h"

namespace engine {

class Tween final : public TweenBuilder<Tween> {
public:
    Tween() = default;

    // The end value becomes start + the given value, computed when the tween starts.
    Tween SetRelative(bool relative = true) const { return Chain([&] { ApplyRelative(relative); }); }

private:
    friend class TweenManager;
    using TweenBuilder::TweenBuilder;
};

}  // namespace engine
