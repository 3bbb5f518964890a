/*
 * Funnels the ordinary-event overloads into one fan-out that works on a single parameter map. Each
 * sink in turn gets that same map, so what one adds is visible to those after it and to a caller
 * that passed its own map. Limited sinks form a separate list, reached directly or when an
 * ordinary event's name is listed.
 */
#include "game/services/TrackingManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace VUzizuzezo {

namespace {
constexpr const char* APPSFLYER_ID_PARAMETER = "appsflyer_id";
}  // namespace

void TrackingManager::Awake() {
    // The id is cleared before the start-up step so that a value set during that step would be
    // kept.
    AppsflyerID.reset();
    InitTracking();
    engine::DontDestroyOnLoad(GetGameObject());
}

void TrackingManager::InitTracking() {
    engine::Log::Info("Init tracking");
    // The attribution sink goes to LimitedAnalytics (and fills AppsflyerID when its service
    // starts), then the social and mobile-analytics sinks to Analytics, in that order. Until
    // they exist, sinks come in through AddAnalytic and AddLimitedAnalytic.
}

IAnalytic& TrackingManager::AddAnalytic(std::unique_ptr<IAnalytic> sink) {
    Analytics.push_back(std::move(sink));
    // The reference points at the sink itself, not at the list's slot, so it stays valid when the
    // list grows.
    return *Analytics.back();
}

IAnalytic& TrackingManager::AddLimitedAnalytic(std::unique_ptr<IAnalytic> sink) {
    LimitedAnalytics.push_back(std::move(sink));
    return *LimitedAnalytics.back();
}

void TrackingManager::TrackEvent(const std::string& eventName) {
    AnalyticsParameters parameters;
    // Goes through the map overload even with no parameters, so the attribution id can still be
    // added.
    TrackEvent(eventName, parameters);
}

void TrackingManager::TrackEvent(const std::string& eventName, const std::string& key, AnalyticsValue value) {
    AnalyticsParameters parameters;
    parameters.Set(key, std::move(value));
    TrackEvent(eventName, parameters);
}

void TrackingManager::TrackEvent(const std::string& eventName, AnalyticsParameters& parameters) {
    if (PlatformServices::values.LimitedEventList.contains(eventName)) TrackLimitedEvent(eventName, parameters);
    // Set after the limited sinks have run, so they do not see the id unless the caller's map
    // already held it.
    if (AppsflyerID) parameters.Set(APPSFLYER_ID_PARAMETER, *AppsflyerID);
    // By index: a sink may add sinks while it is called.
    for (std::size_t i = 0; i < Analytics.size(); ++i) Analytics[i]->TrackEvent(eventName, parameters);
}

void TrackingManager::TrackEvent(const std::string& eventName, AnalyticsParameters&& parameters) {
    // A named rvalue reference is an lvalue, so this picks the overload taking a plain reference
    // and does not call itself.
    TrackEvent(eventName, parameters);
}

void TrackingManager::TrackLimitedEvent(const std::string& eventName) {
    for (std::size_t i = 0; i < LimitedAnalytics.size(); ++i) LimitedAnalytics[i]->TrackEvent(eventName);
}

void TrackingManager::TrackLimitedEvent(const std::string& eventName, AnalyticsParameters& parameters) {
    for (std::size_t i = 0; i < LimitedAnalytics.size(); ++i) LimitedAnalytics[i]->TrackEvent(eventName, parameters);
}

void TrackingManager::TrackShowInterFail(const std::string& location) {
    if (!shoudTrackInterShowFail) return;
    TrackEvent("ShowInterFail", "reason", location);
}

void TrackingManager::OnApplicationPause(bool paused) {
    for (std::size_t i = 0; i < Analytics.size(); ++i) Analytics[i]->ApplicationOnPause(paused);
}

}  // namespace VUzizuzezo
