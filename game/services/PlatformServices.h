// What the game gets from the platform and the outside services: the hooks the platform layer
// installs (leaderboard, back to the launcher, analytics id, network check) and the settings and
// answers of the analytics services. They are installed before the game scene starts and live
// for the run, so a scene start keeps them. Every unset hook is skipped by its caller.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

class PlatformServices {
public:
    PlatformServices() = delete;

    // The analytics instance id, or nothing on failure or cancellation; may answer on any thread.
    using InstanceIdAnswer = std::function<void(std::optional<std::string>)>;

    struct Values {
        // Shows the platform leaderboard (the home screen's and the settings' buttons).
        std::function<void()> ShowLeaderboardsUI;
        // Sends the whole app to the background (the platform's back-key convention).
        std::function<void()> MoveTaskToBack;
        // Asks the analytics client for its instance id.
        std::function<void(InstanceIdAnswer)> RequestAnalyticsInstanceId;
        // The analytics instance id once known; empty until then.
        std::string _pseudoId;
        // Posts the total level to the games-services level leaderboard when signed in.
        std::function<void(int)> PostTotalLevel;
        // Whether the device has a network connection; the system's interfaces are asked
        // while it is unset.
        std::function<bool()> IsNetworkReachable;
        // Names of ordinary events that are also sent as limited events (the values are unused).
        std::map<std::string, bool> LimitedEventList;
    };

    static Values values;

    static void ResetValues() { values = {}; }
};

inline PlatformServices::Values PlatformServices::values;
