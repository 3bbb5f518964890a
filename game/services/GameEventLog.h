// Game moments turned into analytics events with fixed names and parameters. Most go through
// the tracking manager's fan-out; session milestones go straight to the mobile-analytics
// service. Keeps no stored data of its own.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "game/services/AnalyticsParameters.h"

class GameEventLog {
public:
    GameEventLog() = delete;

    // Session counts that send a mobile-analytics milestone.
    static constexpr std::array<int, 16> sessions{5, 10, 15, 20, 25, 30, 35, 40, 50, 60, 70, 80, 90, 100, 200, 500};
    // Session counts that send an attribution milestone.
    static constexpr std::array<int, 5> sessionsLimitEvent{5, 10, 15, 20, 30};

    // "level" (text: `level`, or the display level when negative) and "param_coin" (coins).
    static VUzizuzezo::AnalyticsParameters CreateStandardDictionary(int level = -1);
    // Called with the new session count.
    static void LogSession(int value);

    // "START" with "level" = `level` (the level index); levels other than 0.
    static void TrackStartLevel(int level);
    // "level_end" with the standard map for `level` and "success"; a failure also carries
    // "param_placement" = `placement`.
    static void TrackLevelEnd(int level, bool success, const std::string& placement);
    // Level milestones for the 0-based level just cleared, sent before the profile advances.
    static void TrackLevelComplete(int currentLevel);
    // "PlayWithInternet" or "PlayWithoutInternet" by the device's network reachability.
    static void CheckInternetAndTrack();
    // "MUSIC_ON", to the mobile-analytics service only; dropped while it is not installed.
    static void TrackTurnOnMusic();
    // "level_start" with the standard map for `level` and "param_placement" = `placement`.
    static void TrackLevelStart(int level, const std::string& placement);
    // "GAME_OVER": the player gave up at time-up.
    static void TrackGameOver();
    // "CONTINUE": the level goes on after time-up.
    static void TrackContinue();
    // The social service's spent-credits event. No such service is part of the build yet, so
    // it only reaches the diagnostic log.
    static void LogSpendCreditsEvent(const std::string& reason, int totalValue);

    // The built-in check: some interface other than loopback is up; used while the platform
    // layer installs no IsNetworkReachable of its own (PlatformServices).
    static bool HasNetworkInterfaceUp();
};
