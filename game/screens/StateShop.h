// The coin shop popup ("Shop"): coin packs, bundles of coins and boosters, free coins every six
// hours and coins for rewarded advertisements; a few rows follow the special offer.
#pragma once

#include "game/screens/GameState.h"

class StateShop : public GameState {
public:
    static constexpr const char* FREE_COIN_KEY = "FreeCoin";
    static constexpr const char* VIDEO_COIN_KEY = "VideoCoin";
    static constexpr const char* VIDEO_COIN_COUNT = "VideoCoinCount";
    static constexpr const char* BEGINNER_KEY = "Special";

    // Shows the special bundle row that matches the running special offer.
    void CheckSpecialPacks();
};
