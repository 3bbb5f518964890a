// Whether the next return to the foreground may show the app-open interstitial. Flows that send
// the player out of the app themselves (ads, leaderboard, consent form, support desk) clear it
// first, so coming back from them shows no ad.
#pragma once

namespace VUzizuzezo::Ads {

class SessionFlag {
public:
    struct Values {
        bool Enable = true;

        bool operator==(const Values&) const = default;
    };

    static Values values;

    static void ResetValues() { values = {}; }
};

inline SessionFlag::Values SessionFlag::values;

}  // namespace VUzizuzezo::Ads
