// The state the level's components share for the whole run of a game scene: flights to the
// tray still under way, the spacing memory of spawn landings, the push-away phase and the tray's
// slot origin. It outlives levels but not the scene: a game scene starts from these defaults.
#pragma once

#include <limits>

#include "engine/math/Vector3.h"

class PlayState {
public:
    PlayState() = delete;

    static constexpr float NO_LANDING = -std::numeric_limits<float>::infinity();

    struct Values {
        // Matched triples whose flight to the tray has not landed.
        int numPlayingEffect = 0;
        // The last two landing points of spawned objects, kept across levels for the spacing
        // rule; negative infinity accepts any first point.
        engine::Vector3 lastRandomPos{NO_LANDING, NO_LANDING, NO_LANDING};
        engine::Vector3 lastRandomPos2{NO_LANDING, NO_LANDING, NO_LANDING};
        // Phase of the push-away force, shared by every object and kept across levels; toggled
        // together on every push.
        bool IsPositive = false;
        bool IsPositive2 = false;
        // World position of the tray's slot 0; x and z are replaced when the tray measures the
        // screen.
        engine::Vector3 originalPosition{2.9f, 5.0f, 4.6f};

        bool operator==(const Values&) const = default;
    };

    static Values values;

    static void ResetValues() { values = {}; }
};

inline PlayState::Values PlayState::values;
