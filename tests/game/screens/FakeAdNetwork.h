// An ad network for screen tests whose rewarded videos and interstitials stay up until the test
// ends them, and whose rewarded availability the test sets. Installed on a screen rig by giving
// the ads controller a fresh start with it (the rig's own controller was started without one).
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "game/ads/AdsManager.h"
#include "game/ads/IAdsAdapter.h"

namespace screenrig {

class FakeAdNetwork final : public VUzizuzezo::Ads::IAdsAdapter {
public:
    void SetBannerPosition(VUzizuzezo::Ads::BannerPosition) override {}
    void ShowBanner() override {}
    void HideBanner() override {}
    bool IsInterstitialReady() const override { return true; }
    bool ShowInterstitial(ResultCallback onEnd) override {
        interstitialEnd = std::move(onEnd);
        ++interstitialsShown;
        return true;
    }
    bool ShowRewardedVideo(ResultCallback onReward) override {
        if (!rewardedReady) return false;
        rewardEnd = std::move(onReward);
        ++videosShown;
        return true;
    }
    bool IsRewardShowing() const override { return static_cast<bool>(rewardEnd); }
    void StartAdsThread(const std::array<bool, static_cast<int>(VUzizuzezo::Ads::AdsType::NUM)>&) override {}
    void SetRewardedAvailabilityListener(std::function<void(bool)> listener) override {
        availability = std::move(listener);
    }

    void SetRewardedReady(bool ready) {
        rewardedReady = ready;
        if (availability) availability(ready);
    }
    // The video on show closes, earned or not.
    void EndVideo(bool rewarded) { End(rewardEnd, rewarded); }
    void EndInterstitial() { End(interstitialEnd, true); }

    bool rewardedReady = false;
    int videosShown = 0;
    int interstitialsShown = 0;
    ResultCallback rewardEnd;
    ResultCallback interstitialEnd;
    std::function<void(bool)> availability;

private:
    static void End(ResultCallback& callback, bool result) {
        ResultCallback pending = std::move(callback);
        callback = nullptr;
        if (pending) pending(result);
    }
};

// Replaces the scene's ads controller by one started with a FakeAdNetwork, which it owns. Call it
// between frames: inside one, the old controller would only be queued for destruction.
inline FakeAdNetwork& InstallFakeAdNetwork() {
    using VUzizuzezo::Ads::AdsManager;
    FakeAdNetwork* made = nullptr;
    AdsManager::values.AdapterFactory = [&made](engine::GameObject&) {
        auto network = std::make_unique<FakeAdNetwork>();
        made = network.get();
        return std::unique_ptr<VUzizuzezo::Ads::IAdsAdapter>(std::move(network));
    };
    // Every controller goes, so the singleton is made afresh.
    for (AdsManager* old : engine::FindObjectsOfType<AdsManager>(true)) engine::DestroyImmediate(old->GetGameObject());
    AdsManager& ads = *AdsManager::I();
    ads.RegisterSaveData();
    ads.Init();
    AdsManager::values.AdapterFactory = nullptr;
    if (!made) throw std::logic_error("the ads controller did not start its adapter");
    return *made;
}

}  // namespace screenrig
