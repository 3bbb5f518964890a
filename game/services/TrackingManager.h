// The one route of the game's analytics events. Ordinary events fan out to the sinks of
// `Analytics`; limited events go only to `LimitedAnalytics` (the attribution service). It also
// keeps the mobile-analytics SDK route that a few events take directly. Survives scene changes.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/core/SingletonMono.h"
#include "game/services/AnalyticsParameters.h"
#include "game/services/IAnalytic.h"
#include "game/services/PlatformServices.h"

namespace sdk {
class MobileAnalyticsSdk;
}

namespace VUzizuzezo {

class TrackingManager : public SingletonMono<TrackingManager> {
public:
    // Sinks of ordinary events, in sending order; owned here.
    std::vector<std::unique_ptr<IAnalytic>> Analytics;
    // Sinks of limited events; they receive nothing else.
    std::vector<std::unique_ptr<IAnalytic>> LimitedAnalytics;
    // The attribution service's id of this install, once known.
    std::optional<std::string> AppsflyerID;
    // Whether "ShowInterFail" events are sent (a scene setting).
    bool shoudTrackInterShowFail = true;

    // Replaces PlatformServices' LimitedEventList.
    static void SetLimitedEventList(std::map<std::string, bool> list) {
        PlatformServices::values.LimitedEventList = std::move(list);
    }

    // Adds a sink at the end of its list and returns it.
    IAnalytic& AddAnalytic(std::unique_ptr<IAnalytic> sink);
    IAnalytic& AddLimitedAnalytic(std::unique_ptr<IAnalytic> sink);

    void InitTracking();

    void TrackEvent(const std::string& eventName);
    void TrackEvent(const std::string& eventName, const std::string& key, AnalyticsValue value);
    // The fan-out: limited sinks first when the name is listed, then "appsflyer_id" is added to
    // the caller's map when known, then every ordinary sink in order. A sink's exception stops
    // the fan-out and reaches the caller.
    void TrackEvent(const std::string& eventName, AnalyticsParameters& parameters);
    void TrackEvent(const std::string& eventName, AnalyticsParameters&& parameters);
    void TrackLimitedEvent(const std::string& eventName);
    void TrackLimitedEvent(const std::string& eventName, AnalyticsParameters& parameters);
    // Why an interstitial could not be shown, as "ShowInterFail" with "reason".
    void TrackShowInterFail(const std::string& location);

    // Not owned; null until the services start-up installs it. Events that go straight to the
    // mobile-analytics service are dropped while it is null.
    void SetMobileAnalyticsSdk(sdk::MobileAnalyticsSdk* mobileAnalytics) { mobileAnalyticsSdk_ = mobileAnalytics; }
    sdk::MobileAnalyticsSdk* MobileAnalyticsSdk() const { return mobileAnalyticsSdk_; }

    void Awake() override;
    void OnApplicationPause(bool paused) override;

private:
    sdk::MobileAnalyticsSdk* mobileAnalyticsSdk_ = nullptr;
};

}  // namespace VUzizuzezo
