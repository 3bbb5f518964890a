#include "game/services/GameEventLog.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "game/data/GameData.h"
#include "game/services/TrackingManager.h"
#include "sdk/analytics/MobileAnalyticsSdk.h"

namespace {

constexpr const char* SESSION_EVENT_PREFIX = "user_play_SS";

template <std::size_t N>
bool Contains(const std::array<int, N>& values, int value) {
    return std::find(values.begin(), values.end(), value) != values.end();
}

}  // namespace

VUzizuzezo::AnalyticsParameters GameEventLog::CreateStandardDictionary(int level) {
    // 64-bit so a hand-edited level at the top of the range cannot overflow.
    const std::int64_t shownLevel = level >= 0 ? level : std::int64_t{GameData::GetCurrentLevel()} + 1;
    VUzizuzezo::AnalyticsParameters parameters;
    parameters.Set("level", std::to_string(shownLevel));
    parameters.Set("param_coin", std::int32_t{GameData::GetGem()});
    return parameters;
}

void GameEventLog::LogSession(int value) {
    const std::string eventName = SESSION_EVENT_PREFIX + std::to_string(value);
    VUzizuzezo::TrackingManager& tracking = *VUzizuzezo::TrackingManager::I();
    if (Contains(sessions, value)) {
        // Straight to the service: this milestone does not wait for its readiness check.
        if (sdk::MobileAnalyticsSdk* mobileAnalytics = tracking.MobileAnalyticsSdk()) {
            mobileAnalytics->LogEvent(eventName, {});
        }
    }
    if (Contains(sessionsLimitEvent, value)) tracking.TrackLimitedEvent(eventName);
}
