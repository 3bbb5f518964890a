// The game's no-ads profile flag, reached through hooks the level controller installs, so the
// ads framework never calls the game directly.
#pragma once

#include <functional>

namespace VUzizuzezo::Ads {

class RemoveAdChecker {
public:
    inline static std::function<void()> OnRemoveAd;
    inline static std::function<bool()> IsRemovedAd;
};

}  // namespace VUzizuzezo::Ads
