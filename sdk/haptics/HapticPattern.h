// The feedback patterns the haptics service knows, from a light tap to a success buzz.
#pragma once

#include <string_view>

namespace sdk {

enum class HapticPattern { Selection, LightImpact, MediumImpact, HeavyImpact, Success };

constexpr std::string_view HapticPatternName(HapticPattern pattern) {
    switch (pattern) {
        case HapticPattern::Selection: return "Selection";
        case HapticPattern::LightImpact: return "LightImpact";
        case HapticPattern::MediumImpact: return "MediumImpact";
        case HapticPattern::HeavyImpact: return "HeavyImpact";
        case HapticPattern::Success: return "Success";
    }
    return "Unknown";
}

}  // namespace sdk
