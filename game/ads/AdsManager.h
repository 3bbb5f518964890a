// The one entry point for advertisements: banner, interstitials and rewarded videos. It decides
// whether an interstitial may show, shows the busy panel before it, pauses and resumes the game
// around full-screen ads, keeps the no-ads state and its own save record ("ads"). Until an
// adapter exists every show fails softly and still answers its callback, so callers always get
// control back.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "game/ads/BannerPosition.h"
#include "game/ads/IAdsAdapter.h"
#include "game/core/SingletonMono.h"
#include "game/data/ISaveData.h"

namespace VUzizuzezo::Ads {

class IBusyOverlay;

class AdsManager : public SingletonMono<AdsManager>, public ISaveData {
public:
    using ResultCallback = std::function<void(bool)>;

    static constexpr const char* SAVE_NAME = "ads";
    static constexpr float LOADING_SECONDS = 0.75f;

    struct SaveData {
        bool RemoveAds = false;
        int RewardAdsViewed = 0;
    };

    // The hooks into the game and the ad network's maker. They live as long as the ads
    // controller, which outlives scene changes; the factory is installed before the game scene.
    struct Values {
        std::function<void()> EventPauseGameOnBackground;
        std::function<void()> EventResumeGame;
        std::function<void()> OnShowBanner;
        std::function<void()> OnHideBanner;
        std::function<void()> OnBannerLoaded;
        bool showBanner = true;
        std::string LastLocationShowAds;
        // Makes the adapter on the "AdsAdapter" child when Init runs; none means no ad network.
        std::function<std::unique_ptr<IAdsAdapter>(engine::GameObject&)> AdapterFactory;
    };

    static Values values;

    static void ResetValues() { values = {}; }

    BannerPosition _DefaultBannerPosition = BannerPosition::Bottom;
    // The busy panel of the screens; not owned, none until the scene sets it.
    IBusyOverlay* busyOverlay = nullptr;

    void Init();
    bool IsAdsRemoved() const;
    void PurchaseRemoveAds();
    void ShowBanner();
    void HideBanner();
    void ShowInterstitial(ResultCallback callback, const std::string& reason, bool showLoading = true,
                          bool showStateNoAds = false);
    void ShowRewardVideo(const ResultCallback& callback, const std::string& reason);
    bool IsInterstitialAvailabie() const;
    bool IsRewardAvailable() const;
    bool IsRewardShowing() const;
    void OnRewardAdsViewed(bool result);
    const SaveData& Data() const { return mSaveData; }
    IAdsAdapter* Adapter() const { return _Adapter.get(); }

    static void PauseGameAtBackground();
    static void ResumeGame();

    // ISaveData
    nlohmann::ordered_json GetData() override;
    void SetData(const std::string& data) override;
    void RegisterSaveData() override;
    bool DataChanged() const override { return dataChanged_; }
    void SetDataChanged(bool changed) override { dataChanged_ = changed; }

    void Awake() override;
    void Update() override;

private:
    void ShowInterstitial01(const ResultCallback& callback);
    void StartAdsThread();
    static void InvokeOnRemoveAd();

    std::unique_ptr<IAdsAdapter> _Adapter;
    bool mInited = false;
    bool isRewardedVideoAvailable = false;
    SaveData mSaveData;
    bool dataChanged_ = false;
};

inline AdsManager::Values AdsManager::values;

}  // namespace VUzizuzezo::Ads
