// Paces interstitials: a play-time timer for ad breaks, an interval timer for every
// interstitial, and a lowest level. Static rules; the level controller and the remote values
// overwrite the intervals at start-up.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/ads/AdsLimitType.h"

namespace VUzizuzezo::Ads {

class AdsLimiter {
public:
    static constexpr float DEFAULT_AD_BREAK_TIME = 100.0f;
    static constexpr float DEFAULT_AD_INTER_TIME = 30.0f;
    static constexpr int DEFAULT_LEVEL_START_SHOW_INTER = 2;

    inline static float AdBreakTime = DEFAULT_AD_BREAK_TIME;
    inline static float AdInterTime = DEFAULT_AD_INTER_TIME;
    inline static int LevelStartShowInter = DEFAULT_LEVEL_START_SHOW_INTER;
    inline static std::function<int()> GetCurrentLevel;
    inline static float TimerForNextAdBreak = 0.0f;
    inline static float TimerForNextInterTime = 0.0f;
    inline static bool IsAdBreakTimerRunning = false;

    // Once a frame: nothing while engine audio is paused (a full-screen ad is up).
    static void OnUpdate();
    static bool CanShowInter(AdsLimitType type, const std::vector<std::string>& data = {});
    static void ResetLimitInter(AdsLimitType type);
    static void PauseAdBreakTimer() { IsAdBreakTimerRunning = false; }
    static void ResumeAdBreakTimer() { IsAdBreakTimerRunning = true; }

    // Back to the values of a fresh start (tests and a new engine run).
    static void Reset();
};

}  // namespace VUzizuzezo::Ads
