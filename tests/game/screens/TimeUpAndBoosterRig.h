// The time-up, fail, booster selection and booster shop popups on the screen rig, with an ad
// network the test answers by hand, the analytics recorded, a stand-in coin shop and look-ups
// of the popups' parts by object name.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/ads/AdsManager.h"
#include "game/ads/IAdsAdapter.h"
#include "game/scenes/ScreenBuilders.h"
#include "game/screens/StateBoosterSelection.h"
#include "game/screens/ScreenRig.h"
#include "game/services/RecordingAnalytics.h"

namespace boosterrig {

// Interstitials and rewarded videos start when ready and end when the test says so.
class ManualAdNetwork final : public VUzizuzezo::Ads::IAdsAdapter {
public:
    void SetBannerPosition(VUzizuzezo::Ads::BannerPosition) override {}
    void ShowBanner() override { bannerShown = true; }
    void HideBanner() override { bannerShown = false; }
    bool IsInterstitialReady() const override { return true; }
    bool ShowInterstitial(ResultCallback onEnd) override {
        ++interstitials;
        pendingInterstitial = std::move(onEnd);
        return true;
    }
    bool ShowRewardedVideo(ResultCallback onReward) override {
        ++rewardedVideos;
        pendingReward = std::move(onReward);
        return true;
    }
    bool IsRewardShowing() const override { return static_cast<bool>(pendingReward); }
    void StartAdsThread(const std::array<bool, static_cast<int>(VUzizuzezo::Ads::AdsType::NUM)>&) override {}
    void SetRewardedAvailabilityListener(std::function<void(bool)> listener) override {
        availability = std::move(listener);
    }

    bool bannerShown = false;
    int interstitials = 0;
    int rewardedVideos = 0;
    ResultCallback pendingInterstitial;
    ResultCallback pendingReward;
    std::function<void(bool)> availability;
};

// The first object named `name` at or below `root`, active or not.
inline engine::GameObject* FindIn(engine::Transform& root, const std::string& name) {
    if (root.GetGameObject().Name() == name) return &root.GetGameObject();
    for (engine::Transform* child : root.Children()) {
        if (engine::GameObject* found = FindIn(*child, name)) return found;
    }
    return nullptr;
}

class Rig {
public:
    Rig() : screens({&ScreenBuilders::AddTimeUpAndBoosterPopups}) {
        ResetSelectionStatics();
        // A stand-in for the coin shop, which another group builds.
        engine::GameObject& shop = engine::GameObject::Create("Shop");
        shop.AddComponent<engine::Canvas>().SetEnabled(false);
        GameState& shopScreen = shop.AddComponent<GameState>();
        shopScreen.Init();
        screens.Screens().popups.push_back(&shopScreen);
    }

    ~Rig() { ResetSelectionStatics(); }
    Rig(const Rig&) = delete;
    Rig& operator=(const Rig&) = delete;

    static void ResetSelectionStatics() { StateBoosterSelection::ResetValues(); }

    // Replaces the rig's ad controller by one over a ManualAdNetwork; a rewarded video is ready.
    ManualAdNetwork& InstallAds() {
        using VUzizuzezo::Ads::AdsManager;
        engine::DestroyImmediate(AdsManager::I()->GetGameObject());
        ManualAdNetwork* made = nullptr;
        AdsManager::values.AdapterFactory = [&made](engine::GameObject&) {
            auto network = std::make_unique<ManualAdNetwork>();
            made = network.get();
            return std::unique_ptr<VUzizuzezo::Ads::IAdsAdapter>(std::move(network));
        };
        AdsManager& ads = *AdsManager::I();
        ads.RegisterSaveData();
        ads.Init();
        made->availability(true);
        return *made;
    }

    // Ends the running rewarded video, as the network does, with the game resumed.
    static void EndReward(ManualAdNetwork& network, bool rewarded) {
        auto reward = std::move(network.pendingReward);
        network.pendingReward = nullptr;
        if (reward) reward(rewarded);
        VUzizuzezo::Ads::AdsManager::ResumeGame();
    }
    static void EndInterstitial(ManualAdNetwork& network) {
        auto end = std::move(network.pendingInterstitial);
        network.pendingInterstitial = nullptr;
        if (end) end(true);
        VUzizuzezo::Ads::AdsManager::ResumeGame();
    }

    engine::GameObject& Part(const std::string& popup, const std::string& name) {
        engine::GameObject* found = FindIn(screens.Screens().FindPopupByName(popup)->GetTransform(), name);
        if (!found) throw std::runtime_error(popup + " has no " + name);
        return *found;
    }
    engine::Button& ButtonOf(const std::string& popup, const std::string& name) {
        return *Part(popup, name).GetComponent<engine::Button>();
    }
    // Headless frames draw nothing, so layout groups place their children only when the event
    // system looks for targets: lay them out first to tap where the button really is.
    void Tap(const std::string& popup, const std::string& name) {
        engine::GameObject& root = screens.Screens().FindPopupByName(popup)->GetGameObject();
        for (auto* group : root.GetComponentsInChildren<engine::VerticalLayoutGroup>(true)) group->LayoutNow();
        screens.Tap(ButtonOf(popup, name));
    }
    bool Shown(const std::string& popup, const std::string& name) { return Part(popup, name).ActiveInHierarchy(); }

    // Names of the ordinary events recorded so far.
    std::vector<std::string> Events() const {
        std::vector<std::string> names;
        for (const auto& event : analytics.events) {
            if (event.sink == "first") names.push_back(event.name);
        }
        return names;
    }
    std::vector<std::string> LimitedEvents() const {
        std::vector<std::string> names;
        for (const auto& event : analytics.events) {
            if (event.sink == "limited") names.push_back(event.name);
        }
        return names;
    }
    // The "param_placement" of every recorded level start and end, as "event:placement".
    std::vector<std::string> LevelPlacements() const {
        std::vector<std::string> placements;
        for (const auto& event : analytics.events) {
            if (event.sink != "first" || (event.name != "level_start" && event.name != "level_end")) continue;
            const auto* placement = event.parameters->GetIf<std::string>("param_placement");
            placements.push_back(event.name + ":" + (placement ? *placement : std::string()));
        }
        return placements;
    }

    screenrig::ScreenRig screens;
    brimvale_test::AnalyticsRig analytics;
};

}  // namespace boosterrig
