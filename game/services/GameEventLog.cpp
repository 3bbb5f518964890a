/*
 * Turns game moments into events with fixed names and hands them to the tracking manager, which
 * passes them on to its sinks. The level_start and level_end events share one basic parameter map,
 * while session counts and cleared levels become part of the event name once they match a
 * milestone. Session and music events also reach the mobile-analytics service directly and are
 * skipped there while it is not installed. A tracking manager has to exist before the senders run.
 */
#include "game/services/GameEventLog.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "engine/core/Log.h"
#include "game/data/GameData.h"
#include "game/services/PlatformServices.h"
#include "game/services/TrackingManager.h"
#include "sdk/analytics/MobileAnalyticsSdk.h"

namespace {

constexpr const char* SESSION_EVENT_PREFIX = "user_play_SS";
constexpr const char* COMPLETE_LEVEL_EVENT_PREFIX = "CompleteLevel";
constexpr const char* COMPLETE_LEVEL_LIMITED_PREFIX = "CompleteLevel_";
// Every clear up to this level index is a milestone; later ones only at round numbers.
constexpr int LAST_EVERY_LEVEL_MILESTONE = 20;
constexpr std::array<int, 8> ROUND_LEVEL_MILESTONES{30, 40, 50, 60, 70, 80, 90, 100};
// Clears that also reach the attribution service.
constexpr std::array<int, 5> LIMITED_LEVEL_MILESTONES{4, 9, 14, 19, 24};
constexpr const char* NETWORK_INTERFACES_DIR = "/sys/class/net";
constexpr const char* LOOPBACK_INTERFACE = "lo";

template <std::size_t N>
bool Contains(const std::array<int, N>& values, int value) {
    return std::find(values.begin(), values.end(), value) != values.end();
}

}  // namespace

// A level of 0 or more is sent unchanged, while a negative one is replaced by the stored index
// plus one. With a stored index of 6, passing 6 gives "7" only if the argument is negative;
// otherwise it gives "6".
VUzizuzezo::AnalyticsParameters GameEventLog::CreateStandardDictionary(int level) {
    // 64-bit so a hand-edited level at the top of the range cannot overflow.
    const std::int64_t shownLevel = level >= 0 ? level : std::int64_t{GameData::GetCurrentLevel()} + 1;
    VUzizuzezo::AnalyticsParameters parameters;
    parameters.Set("level", std::to_string(shownLevel));
    parameters.Set("param_coin", std::int32_t{GameData::GetGem()});
    return parameters;
}

// The two tables are checked independently: count 5 goes out as "user_play_SS5" on both routes, 25
// reaches only the mobile-analytics service, and 7 sends nothing.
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

void GameEventLog::TrackTurnOnMusic() {
    const auto* tracking = VUzizuzezo::TrackingManager::I();
    if (sdk::MobileAnalyticsSdk* mobileAnalytics = tracking->MobileAnalyticsSdk()) {
        mobileAnalytics->LogEvent("MUSIC_ON", {});
    }
}

void GameEventLog::TrackStartLevel(int level) {
    VUzizuzezo::TrackingManager::I()->TrackEvent("START", "level", std::to_string(level));
}

void GameEventLog::TrackLevelEnd(int level, bool success, const std::string& placement) {
    VUzizuzezo::AnalyticsParameters parameters = CreateStandardDictionary(level);
    parameters.Set("success", success);
    // The placement is attached only to failures, so a caller's placement is ignored on success.
    if (!success) parameters.Set("param_placement", placement);
    VUzizuzezo::TrackingManager::I()->TrackEvent("level_end", parameters);
}

void GameEventLog::TrackLevelComplete(int currentLevel) {
    VUzizuzezo::TrackingManager& tracking = *VUzizuzezo::TrackingManager::I();
    const std::string eventName = COMPLETE_LEVEL_EVENT_PREFIX + std::to_string(currentLevel);
    if (currentLevel <= LAST_EVERY_LEVEL_MILESTONE) tracking.TrackEvent(eventName);
    // The round numbers start at 30, above the every-level range that ends at 20, so no clear
    // sends this event twice. Level 20 is sent by the line before, 30 by this one, and 25 by
    // neither.
    if (Contains(ROUND_LEVEL_MILESTONES, currentLevel)) tracking.TrackEvent(eventName);
    if (Contains(LIMITED_LEVEL_MILESTONES, currentLevel)) {
        // The profile has not advanced yet, so it still names the level just cleared.
        tracking.TrackLimitedEvent(COMPLETE_LEVEL_LIMITED_PREFIX + std::to_string(GameData::GetCurrentLevel()));
    }
}

void GameEventLog::CheckInternetAndTrack() {
    // An installed platform hook decides alone; the interface scan runs only when the hook is
    // unset.
    const auto& isNetworkReachable = PlatformServices::values.IsNetworkReachable;
    const bool reachable = isNetworkReachable ? isNetworkReachable() : HasNetworkInterfaceUp();
    VUzizuzezo::TrackingManager::I()->TrackEvent(reachable ? "PlayWithInternet" : "PlayWithoutInternet");
}

void GameEventLog::TrackLevelStart(int level, const std::string& placement) {
    VUzizuzezo::AnalyticsParameters parameters = CreateStandardDictionary(level);
    parameters.Set("param_placement", placement);
    VUzizuzezo::TrackingManager::I()->TrackEvent("level_start", parameters);
}

void GameEventLog::TrackGameOver() { VUzizuzezo::TrackingManager::I()->TrackEvent("GAME_OVER"); }

void GameEventLog::TrackContinue() { VUzizuzezo::TrackingManager::I()->TrackEvent("CONTINUE"); }

void GameEventLog::LogSpendCreditsEvent(const std::string& reason, int totalValue) {
    engine::Log::Info("fb_mobile_spent_credits " + reason + " " + std::to_string(totalValue));
}

bool GameEventLog::HasNetworkInterfaceUp() {
    std::error_code error;
    std::filesystem::directory_iterator interfaces(NETWORK_INTERFACES_DIR, error);
    // A directory that cannot be opened, as on a system without it, counts as no network instead
    // of throwing.
    if (error) return false;
    for (const std::filesystem::directory_entry& entry : interfaces) {
        if (entry.path().filename() == LOOPBACK_INTERFACE) continue;
        std::ifstream stateFile(entry.path() / "operstate");
        std::string state;
        // Extracting a word drops the trailing newline, so the comparison sees a bare "up". An
        // unreadable file or another state, such as "down" or "unknown", moves on to the next
        // interface.
        if (stateFile >> state && state == "up") return true;
    }
    return false;
}
