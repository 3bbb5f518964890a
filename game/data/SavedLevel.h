// A level in progress as the in-level save keeps it: what each controller writes into it when
// the level is saved and reads back when it is restored. SaveLoadManager turns it into the
// stored JSON text and back.
#pragma once

#include <vector>

#include "engine/math/Vector3.h"

// One object of the play area: world position, local Euler angles (degrees) and kind.
struct SavedObject {
    engine::Vector3 position;
    engine::Vector3 rotation;
    int index = 0;

    bool operator==(const SavedObject&) const = default;
};

struct SavedLevel {
    // The clock's seconds left and its full time.
    float remainTime = 0.0f;
    float maxTime = 0.0f;
    // Stars the in-game screen counted so far.
    int starCount = 0;
    // The level's triple count.
    int objectCount = 0;
    // The play area in the selection's list order.
    std::vector<SavedObject> dragableObjs;
    // Kinds in the chosen-object tray, in tray order.
    std::vector<int> collectedObjects;

    bool operator==(const SavedLevel&) const = default;
};
