// The game's no-ads profile flag, reached through hooks the level controller installs, so the
// ads framework never calls the game directly.
#pragma once

#include <functional>

namespace VUzizuzezo::Ads {

class RemoveAdChecker {
public:
    struct Values {
        std::function<void()> OnRemoveAd;
        std::function<bool()> IsRemovedAd;
    };

    static Values values;

    static void ResetValues() { values = {}; }
};

inline RemoveAdChecker::Values RemoveAdChecker::values;

}  // namespace VUzizuzezo::Ads
