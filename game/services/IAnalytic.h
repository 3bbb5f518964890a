// One analytics sink (an attribution, social or mobile-analytics service) behind the tracking
// manager's fan-out.
#pragma once

#include <string>
#include <vector>

#include "game/services/AnalyticsParameters.h"

namespace VUzizuzezo {

class IAnalytic {
public:
    virtual ~IAnalytic() = default;

    // Whether the sink's service finished its start-up.
    virtual bool InitSuccess() const = 0;
    virtual void SetInitSuccess(bool value) = 0;
    virtual void Init(const std::vector<std::string>& args) = 0;
    virtual void TrackEvent(const std::string& eventName) = 0;
    // `parameters` is the caller's map; a sink may add to it.
    virtual void TrackEvent(const std::string& eventName, AnalyticsParameters& parameters) = 0;
    virtual void ApplicationOnPause(bool paused) = 0;
};

}  // namespace VUzizuzezo
