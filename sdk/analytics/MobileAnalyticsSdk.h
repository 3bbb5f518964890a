// The mobile-analytics service as the game sees it: a user id, a collection switch and named
// events with typed parameters. The service keeps its own parameter type so this layer never
// depends on the game's.
#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace sdk {

// The value kinds the service accepts; the caller converts everything else.
using MobileAnalyticsValue = std::variant<std::string, std::int64_t, double>;

struct MobileAnalyticsParameter {
    std::string name;
    MobileAnalyticsValue value;
};

using MobileAnalyticsParameters = std::vector<MobileAnalyticsParameter>;

class MobileAnalyticsSdk {
public:
    // The service's standard event for a signed-in user.
    static constexpr const char* EVENT_LOGIN = "login";

    virtual ~MobileAnalyticsSdk() = default;

    virtual void SetUserId(const std::string& userId) = 0;
    virtual void SetAnalyticsCollectionEnabled(bool enabled) = 0;
    virtual void LogEvent(const std::string& name, const MobileAnalyticsParameters& parameters) = 0;
};

}  // namespace sdk
