// What the ads controller needs of an ad network adapter. Callbacks arrive on the main thread
// (the adapter hands them over before they get here); only the rewarded-availability change may
// come from elsewhere, and it only writes a flag.
#pragma once

#include <array>
#include <functional>

#include "game/ads/AdsType.h"
#include "game/ads/BannerPosition.h"

namespace VUzizuzezo::Ads {

class IAdsAdapter {
public:
    using ResultCallback = std::function<void(bool)>;

    virtual ~IAdsAdapter() = default;

    virtual void SetBannerPosition(BannerPosition position) = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    virtual bool IsInterstitialReady() const = 0;
    // Starts an interstitial; `onEnd` later gets true when it was shown and closed, false when
    // showing failed. False when it could not start (then `onEnd` is never called).
    virtual bool ShowInterstitial(ResultCallback onEnd) = 0;
    // Starts a rewarded video; `onReward` later gets whether the reward was earned. False when
    // none is available (then `onReward` is never called).
    virtual bool ShowRewardedVideo(ResultCallback onReward) = 0;
    virtual bool IsRewardShowing() const = 0;
    // (Re)starts the request loops of each ad kind, indexed by AdsType.
    virtual void StartAdsThread(const std::array<bool, static_cast<int>(AdsType::NUM)>& enable) = 0;
    // Told whenever rewarded availability changes.
    virtual void SetRewardedAvailabilityListener(std::function<void(bool)> listener) = 0;
};

}  // namespace VUzizuzezo::Ads
