// The screen frame ("PanelNotEnoughLevel") around the match pass's not-enough-level panel. The
// frame shows a plain message panel of its own; the match pass, when it brings its panel, hooks
// it in through PanelEnter and PanelExit, which run after the frame has entered and after it
// has started leaving (either may be empty).
#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "game/screens/GameState.h"

namespace engine {
class Text;
}  // namespace engine

class StateNotEnoughLevel : public GameState {
public:
    struct Values {
        // When true, the next entry shows at once, without the enter animation; cleared by it.
        bool ShouldShowWithoutAnim = false;

        bool operator==(const Values&) const = default;
    };

    static Values values;

    static void ResetValues() { values = {}; }

    static constexpr const char* DEFAULT_MESSAGE = "Keep clearing levels\nto unlock the Match Pass!";

    // The hooks of the panel inside.
    std::function<void()> PanelEnter;
    std::function<void()> PanelExit;
    // The frame's own message; the match pass may change it.
    engine::Ref<engine::Text> MessageText;

    void OnEnter(bool isAnim = true) override;
    void OnExit(bool isAnim = true) override;
    // Bound to the OK and close buttons.
    void OnCloseClicked();
};

inline StateNotEnoughLevel::Values StateNotEnoughLevel::values;
