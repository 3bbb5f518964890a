// The tints a selectable's target graphic fades between, and how fast.
#pragma once

#include <cstdint>

#include "engine/math/Color.h"

namespace engine {

// Each state selects one tint through ColorBlock::For, so a new state needs a colour and a case
// there.
enum class SelectionState : std::uint8_t { Normal, Highlighted, Pressed, Disabled };

enum class SelectableTransition : std::uint8_t { None, ColorTint };

struct ColorBlock {
    Color normalColor{1.0f, 1.0f, 1.0f, 1.0f};
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1.0f};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    // The same grey as pressed, told apart by its half alpha.
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    // For returns the stored tint without this factor.
    float colorMultiplier = 1.0f;
    // Seconds of unscaled time.
    float fadeDuration = 0.1f;

    Color For(SelectionState state) const {
        switch (state) {
            case SelectionState::Normal: return normalColor;
            case SelectionState::Highlighted: return highlightedColor;
            case SelectionState::Pressed: return pressedColor;
            case SelectionState::Disabled: return disabledColor;
        }
        // Reached only by a value outside the enumerators, such as one cast from an integer; it
        // gets the normal tint.
        return normalColor;
    }
};

}  // namespace engine
