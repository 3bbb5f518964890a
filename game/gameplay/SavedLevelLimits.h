// What an in-level save of one level can hold: a clock within the level's time plus what a
// continue and the extra-time pre-booster give, no more triples than the level has, no more
// objects than those triples make, kinds and stars within what they can give, finite poses. A
// save beyond these did not come from playing this level (a damaged or edited store); restoring
// it could leave a clock that never runs out or a play area too big to rebuild.
#pragma once

#include <string>

struct SavedLevel;

class SavedLevelLimits {
public:
    // The limits of the 0-based `level`, from its own time and triple count.
    static SavedLevelLimits ForLevel(int level);

    // Why `saved` cannot be a save of this level; empty when it can.
    std::string Problem(const SavedLevel& saved) const;

    // The longest a clock of this level can show, in seconds.
    float longestTime = 0.0f;
    // The level's triple count.
    int triples = 0;
};
