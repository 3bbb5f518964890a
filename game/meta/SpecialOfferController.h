// The special offer: 48-hour periods alternating between the beginner bundle (200 coins and 5 of
// each booster) and the no-ads bundle (200 coins and no ads), until the player has taken them.
#pragma once

#include <chrono>

#include "game/core/SingletonMono.h"

class SpecialOfferController : public SingletonMono<SpecialOfferController> {
public:
    static constexpr const char* keyEvent = "special";
    static constexpr const char* refreshTime = "refreshTime";
    static constexpr int totoalWaitingHour = 48;

    std::chrono::seconds timeToNextSpecialOffer{0};
    std::chrono::seconds TimeToNextSpecialOffer() const { return timeToNextSpecialOffer; }

    // Starts a period when none ran or the last one is over.
    void Awake() override;
    void Init();
    void ResetSpecialOffer();
    static int RefreshTime();
    void _Update();
    static bool CanShowSpecialBeginer();
    static bool CanShowSpecial();
    static bool ShouldShowRemoveAd();
};
