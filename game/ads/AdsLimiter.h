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

    struct Values {
        float AdBreakTime = DEFAULT_AD_BREAK_TIME;
        float AdInterTime = DEFAULT_AD_INTER_TIME;
        int LevelStartShowInter = DEFAULT_LEVEL_START_SHOW_INTER;
        std::function<int()> GetCurrentLevel;
        float TimerForNextAdBreak = 0.0f;
        float TimerForNextInterTime = 0.0f;
        bool IsAdBreakTimerRunning = false;
    };

    // The rules of the process: the remote values write the two intervals before the game
    // scene starts, so a scene start keeps them; the level controller sets its own over them.
    static Values values;

    // Once a frame: nothing while engine audio is paused (a full-screen ad is up).
    static void OnUpdate();
    static bool CanShowInter(AdsLimitType type, const std::vector<std::string>& data = {});
    static void ResetLimitInter(AdsLimitType type);
    static void PauseAdBreakTimer() { values.IsAdBreakTimerRunning = false; }
    static void ResumeAdBreakTimer() { values.IsAdBreakTimerRunning = true; }

    // Back to the values of a fresh start (a fresh run, and tests).
    static void ResetValues() { values = {}; }
};

inline AdsLimiter::Values AdsLimiter::values;

}  // namespace VUzizuzezo::Ads
