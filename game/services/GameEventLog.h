// Game moments turned into analytics events with fixed names and parameters. Most go through
// the tracking manager's fan-out; session milestones go straight to the mobile-analytics
// service. Keeps no stored data of its own.
#pragma once

#include <array>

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
};
