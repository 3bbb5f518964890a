// Test doubles for the analytics route: sinks that record what reaches them, a mobile-analytics
// service that records its events, and a rig that installs them on the tracking manager.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/services/IAnalytic.h"
#include "game/services/TrackingManager.h"
#include "sdk/analytics/MobileAnalyticsSdk.h"

namespace brimvale_test {

// The value under `key`, or nothing when it is not set.
inline std::optional<VUzizuzezo::AnalyticsValue> ValueOf(const VUzizuzezo::AnalyticsParameters& parameters,
                                                         const std::string& key) {
    const VUzizuzezo::AnalyticsValue* value = parameters.Get(key);
    if (value == nullptr) return std::nullopt;
    return *value;
}

struct RecordedEvent {
    std::string sink;
    std::string name;
    // Empty for the form without parameters.
    std::optional<VUzizuzezo::AnalyticsParameters> parameters;
    // The map object the sink was handed, to check that callers' maps are passed through.
    const VUzizuzezo::AnalyticsParameters* map = nullptr;
};

class RecordingSink final : public VUzizuzezo::IAnalytic {
public:
    RecordingSink(std::string label, std::vector<RecordedEvent>& events) : label_(std::move(label)), events_(events) {}

    bool InitSuccess() const override { return initSuccess_; }
    void SetInitSuccess(bool value) override { initSuccess_ = value; }
    void Init(const std::vector<std::string>& args) override { (void)args; }
    void TrackEvent(const std::string& eventName) override { events_.push_back({label_, eventName, std::nullopt, nullptr}); }
    void TrackEvent(const std::string& eventName, VUzizuzezo::AnalyticsParameters& parameters) override {
        events_.push_back({label_, eventName, parameters, &parameters});
    }
    void ApplicationOnPause(bool paused) override { pauses.push_back(paused); }

    std::vector<bool> pauses;

private:
    std::string label_;
    std::vector<RecordedEvent>& events_;
    bool initSuccess_ = false;
};

class RecordingMobileAnalytics final : public sdk::MobileAnalyticsSdk {
public:
    void SetUserId(const std::string& id) override { userId = id; }
    void SetAnalyticsCollectionEnabled(bool enabled) override { collectionEnabled = enabled; }
    void LogEvent(const std::string& name, const sdk::MobileAnalyticsParameters& parameters) override {
        events.emplace_back(name, parameters);
    }

    std::string userId;
    bool collectionEnabled = false;
    std::vector<std::pair<std::string, sdk::MobileAnalyticsParameters>> events;
};

// Needs a running engine. Sinks "first" and "second" take ordinary events, "limited" the limited
// ones; all record into `events`.
class AnalyticsRig {
public:
    AnalyticsRig() {
        VUzizuzezo::TrackingManager::SetLimitedEventList({});
        tracking = VUzizuzezo::TrackingManager::I();
        first = AddSink("first", false);
        second = AddSink("second", false);
        limited = AddSink("limited", true);
        tracking->SetMobileAnalyticsSdk(&mobile);
    }
    ~AnalyticsRig() {
        VUzizuzezo::TrackingManager::SetLimitedEventList({});
        if (VUzizuzezo::TrackingManager::IsInstanceValid()) tracking->SetMobileAnalyticsSdk(nullptr);
    }
    AnalyticsRig(const AnalyticsRig&) = delete;
    AnalyticsRig& operator=(const AnalyticsRig&) = delete;

    // "sink:event" for every recorded event, in order.
    std::vector<std::string> Trace() const {
        std::vector<std::string> trace;
        for (const RecordedEvent& event : events) trace.push_back(event.sink + ":" + event.name);
        return trace;
    }
    std::vector<std::string> MobileNames() const {
        std::vector<std::string> names;
        for (const auto& event : mobile.events) names.push_back(event.first);
        return names;
    }

    std::vector<RecordedEvent> events;
    RecordingMobileAnalytics mobile;
    VUzizuzezo::TrackingManager* tracking = nullptr;
    RecordingSink* first = nullptr;
    RecordingSink* second = nullptr;
    RecordingSink* limited = nullptr;

private:
    RecordingSink* AddSink(const std::string& label, bool isLimited) {
        auto sink = std::make_unique<RecordingSink>(label, events);
        RecordingSink* raw = sink.get();
        if (isLimited) {
            tracking->AddLimitedAnalytic(std::move(sink));
        } else {
            tracking->AddAnalytic(std::move(sink));
        }
        return raw;
    }
};

}  // namespace brimvale_test
