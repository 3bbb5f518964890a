/*
 * Counts play time up from the last reset and compares it with the thresholds. OnUpdate feeds the
 * timers, CanShowInter only reads them, and the caller must use ResetLimitInter after an ad to
 * start a new wait.
 */
#include "game/ads/AdsLimiter.h"

#include "engine/audio/AudioMixer.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace VUzizuzezo::Ads {

void AdsLimiter::OnUpdate() {
    if (engine::AudioMixer::Current().IsPaused()) return;
    float dt = engine::Time::DeltaTime();
    // The ad-break timer can be held on its own; the interval timer counts on regardless.
    if (IsAdBreakTimerRunning) TimerForNextAdBreak += dt;
    TimerForNextInterTime += dt;
}

bool AdsLimiter::CanShowInter(AdsLimitType type, const std::vector<std::string>& /*data*/) {
    switch (type) {
        case AdsLimitType::AdBreak:
            return TimerForNextAdBreak >= AdBreakTime;
        case AdsLimitType::Normal:
            return TimerForNextInterTime >= AdInterTime;
        case AdsLimitType::Level:
            // Calling an empty std::function throws, so a missing level source refuses the ad
            // instead.
            if (!GetCurrentLevel) {
                engine::Log::Warning("Func GetCurrentLevel not set");
                return false;
            }
            return GetCurrentLevel() >= LevelStartShowInter;
    }
    return true;
}

// Level has no timer, so it changes nothing here.
void AdsLimiter::ResetLimitInter(AdsLimitType type) {
    if (type == AdsLimitType::Normal) TimerForNextInterTime = 0.0f;
    if (type == AdsLimitType::AdBreak) TimerForNextAdBreak = 0.0f;
}

void AdsLimiter::Reset() {
    AdBreakTime = DEFAULT_AD_BREAK_TIME;
    AdInterTime = DEFAULT_AD_INTER_TIME;
    LevelStartShowInter = DEFAULT_LEVEL_START_SHOW_INTER;
    GetCurrentLevel = nullptr;
    TimerForNextAdBreak = 0.0f;
    TimerForNextInterTime = 0.0f;
    IsAdBreakTimerRunning = false;
}

}  // namespace VUzizuzezo::Ads
