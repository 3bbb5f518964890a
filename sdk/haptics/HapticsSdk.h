// The haptics service as the game sees it: play one named pattern, fire and forget.
#pragma once

#include "sdk/haptics/HapticPattern.h"

namespace sdk {

class HapticsSdk {
public:
    virtual ~HapticsSdk() = default;

    virtual void Play(HapticPattern pattern) = 0;
};

}  // namespace sdk
