/*
 * Advances two timers held in the static values and judges an interstitial by comparing a timer
 * with its interval, or the current level with the lowest allowed one.
 */
#include "game/ads/AdsLimiter.h"

#include "engine/audio/AudioMixer.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace VUzizuzezo::Ads {

void AdsLimiter::OnUpdate() {
    if (engine::AudioMixer::Current().IsPaused()) return;
    float dt = engine::Time::DeltaTime();
    if (values.IsAdBreakTimerRunning) values.TimerForNextAdBreak += dt;
    // This timer runs even while the ad-break timer is stopped.
    values.TimerForNextInterTime += dt;
}

bool AdsLimiter::CanShowInter(AdsLimitType type, const std::vector<std::string>& /*data*/) {
    switch (type) {
        case AdsLimitType::AdBreak:
            return values.TimerForNextAdBreak >= values.AdBreakTime;
        case AdsLimitType::Normal:
            // With the default of 30 seconds, 29.9 is refused and 30.0 passes.
            return values.TimerForNextInterTime >= values.AdInterTime;
        case AdsLimitType::Level:
            if (!values.GetCurrentLevel) {
                engine::Log::Warning("Func GetCurrentLevel not set");
                return false;
            }
            return values.GetCurrentLevel() >= values.LevelStartShowInter;
    }
    return true;
}

// Level has no timer, so resetting it changes nothing.
void AdsLimiter::ResetLimitInter(AdsLimitType type) {
    if (type == AdsLimitType::Normal) values.TimerForNextInterTime = 0.0f;
    if (type == AdsLimitType::AdBreak) values.TimerForNextAdBreak = 0.0f;
}

}  // namespace VUzizuzezo::Ads
