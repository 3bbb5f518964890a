/*
 * Drives ads through one adapter and makes sure that a request which cannot start is still
 * answered. Loading the save record comes first: SetData fills the record, Init makes the adapter,
 * and StartAdsThread then starts the requests that the no-ads state allows. An interstitial passes
 * its checks, may wait behind the busy panel, and is handed to the adapter by ShowInterstitial01;
 * a rewarded video goes to the adapter directly. A started ad resets both limiter timers and
 * leaves the game paused, while a failed start resumes it.
 */
#include "game/ads/AdsManager.h"

#include <limits>
#include <stdexcept>

#include "engine/audio/AudioMixer.h"
#include "engine/coroutine/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "game/ads/AdsLimiter.h"
#include "game/ads/IBusyOverlay.h"
#include "game/ads/RemoveAdChecker.h"
#include "game/data/JsonFields.h"
#include "game/data/SaveGameManager.h"
#include "game/services/TrackingManager.h"

namespace VUzizuzezo::Ads {
namespace {

// These keys are the format of stored records; after a rename, the fields of existing records
// would no longer be found and would read as their defaults.
constexpr const char* REMOVE_ADS_FIELD = "RemoveAds";
constexpr const char* REWARD_ADS_VIEWED_FIELD = "RewardAdsViewed";
// Names the record in the warnings of its reads.
constexpr const char* RECORD_CONTEXT = "ads record";

void TrackInterFail(const std::string& reason) {
    TrackingManager::instance()->TrackShowInterFail(reason);
}

// Calling an empty std::function throws, so a caller that passes no callback is handled here.
void Answer(const AdsManager::ResultCallback& callback, bool result) {
    if (callback) callback(result);
}

// `next` is taken by value so that it lives in the coroutine's frame through the wait; a reference
// to the caller's temporary would dangle.
engine::Coroutine HideLoadingThen(AdsManager& manager, std::function<void()> next) {
    co_await engine::WaitRealtime(AdsManager::LOADING_SECONDS);
    // The pointer is tested again because the panel may have been unset during the wait.
    if (manager.busyOverlay) manager.busyOverlay->HideNow();
    next();
}

}  // namespace

void AdsManager::Awake() { engine::DontDestroyOnLoad(GetGameObject()); }

void AdsManager::Update() { AdsLimiter::OnUpdate(); }

void AdsManager::Init() {
    // SetData calls this on every load, and a second run would add another child and replace the
    // adapter.
    if (mInited) return;
    // Set before the factory is tried, so an Init without a factory is final and later calls do
    // not try again.
    mInited = true;
    engine::Log::Warning("Init");
    engine::GameObject& child = GetGameObject().GetScene().CreateObject("AdsAdapter", GetTransform());
    if (values.AdapterFactory) _Adapter = values.AdapterFactory(child);
    if (!_Adapter) return;
    _Adapter->SetBannerPosition(_DefaultBannerPosition);
    _Adapter->SetRewardedAvailabilityListener([this](bool available) { isRewardedVideoAvailable = available; });
}

// Either source is enough: with a fresh record (false) and a profile flag of true, ads count as
// removed. A missing hook counts as false.
bool AdsManager::IsAdsRemoved() const {
    bool profileSays = RemoveAdChecker::values.IsRemovedAd && RemoveAdChecker::values.IsRemovedAd();
    return profileSays || mSaveData.RemoveAds;
}

void AdsManager::InvokeOnRemoveAd() {
    const auto& onRemoveAd = RemoveAdChecker::values.OnRemoveAd;
    if (!onRemoveAd) throw std::logic_error("RemoveAdChecker.OnRemoveAd must be set before call");
    onRemoveAd();
}

void AdsManager::PurchaseRemoveAds() {
    // Runs first because it throws when the hook is missing, and then neither the record nor the
    // save has been touched.
    InvokeOnRemoveAd();
    mSaveData.RemoveAds = true;
    dataChanged_ = true;
    SaveGameManager::instance().Save(true, true, true);
    HideBanner();
    // Called again after the flag is set, so the adapter receives the reduced set of ad kinds.
    StartAdsThread();
}

void AdsManager::StartAdsThread() {
    if (!_Adapter) return;
    bool ads = !IsAdsRemoved();
    // The first two kinds follow the no-ads state, while the third stays enabled for players who
    // removed ads.
    _Adapter->StartAdsThread({ads, ads, true});
}

void AdsManager::ShowBanner() {
    if (IsAdsRemoved() || !_Adapter) return;
    if (values.OnShowBanner) {
        values.OnShowBanner();
    } else {
        engine::Log::Warning("Set OnShowBanner if you want to show banner border");
    }
    _Adapter->ShowBanner();
}

// Unlike ShowBanner, this calls the hook even without an adapter or with ads removed, so a border
// that is already up can still be taken down.
void AdsManager::HideBanner() {
    if (values.OnHideBanner) {
        values.OnHideBanner();
    } else {
        engine::Log::Warning("Set OnHideBanner if you want to hide banner border");
    }
    if (_Adapter) _Adapter->HideBanner();
}

void AdsManager::ShowInterstitial(ResultCallback callback, const std::string& reason, bool showLoading,
                                  bool /*showStateNoAds*/) {
    // All three conditions are worked out before any is acted on, so each one that holds is
    // tracked: at level 1 with the default lowest level of 2 and ads removed, two reasons are
    // reported. The two timer limits are not checked here and are left to the caller.
    bool levelFails = !AdsLimiter::CanShowInter(AdsLimitType::Level);
    bool removed = IsAdsRemoved();
    bool overlayBusy = busyOverlay && busyOverlay->IsStarted();
    if (levelFails || removed || overlayBusy) {
        if (levelFails) TrackInterFail("CanShowInter_false");
        if (removed) TrackInterFail("IsAdsRemoved");
        if (overlayBusy) TrackInterFail("LoadingIsStarted");
        Answer(callback, false);
        // Nothing was paused here, yet the resume hook fires and audio is unpaused on a refusal
        // too.
        ResumeGame();
        return;
    }
    // Checked before the panel goes up, so the player does not wait for an ad that is not ready.
    if (!IsInterstitialAvailabie()) {
        TrackInterFail("InterNotAvailable");
        Answer(callback, false);
        ResumeGame();
        return;
    }
    values.LastLocationShowAds = reason;
    if (!showLoading || !busyOverlay) {
        ShowInterstitial01(callback);
        return;
    }
    busyOverlay->Show("LOADING...");
    // The callback moves into the lambda because this method returns long before the wait of 0.75
    // seconds ends.
    StartCoroutine(HideLoadingThen(*this, [this, callback = std::move(callback)] { ShowInterstitial01(callback); }));
}

void AdsManager::ShowInterstitial01(const ResultCallback& callback) {
    // Asked again because ads may have been removed while the panel was up. That case is answered
    // with false but not tracked as a failure.
    bool removed = IsAdsRemoved();
    // A false return promises that the adapter will not call the callback, so answering it below
    // cannot answer twice.
    if (!removed && _Adapter && _Adapter->ShowInterstitial(callback)) {
        AdsLimiter::ResetLimitInter(AdsLimitType::Normal);
        AdsLimiter::ResetLimitInter(AdsLimitType::AdBreak);
        // Pausing the mixer also stops AdsLimiter::OnUpdate, so the timers just reset stay at zero
        // until the audio resumes.
        PauseGameAtBackground();
        return;
    }
    if (!removed) TrackInterFail("Adapter");
    Answer(callback, false);
    ResumeGame();
}

void AdsManager::ShowRewardVideo(const ResultCallback& callback, const std::string& reason) {
    // The pause comes before the start attempt, so the failure branch has to undo it.
    PauseGameAtBackground();
    // Holds its own copy of the callback, since the adapter calls it after this method has
    // returned. The caller is answered before the view is counted.
    auto both = [this, callback](bool result) {
        Answer(callback, result);
        OnRewardAdsViewed(result);
    };
    if (!_Adapter || !_Adapter->ShowRewardedVideo(both)) {
        ResumeGame();
        // Answered, so a screen waiting on the result (a stopped needle, a continue offer) goes
        // on as after a video that earned nothing.
        Answer(callback, false);
        return;
    }
    values.LastLocationShowAds = reason;
    AdsLimiter::ResetLimitInter(AdsLimitType::Normal);
    AdsLimiter::ResetLimitInter(AdsLimitType::AdBreak);
}

bool AdsManager::IsInterstitialAvailabie() const { return _Adapter && _Adapter->IsInterstitialReady(); }

bool AdsManager::IsRewardAvailable() const { return _Adapter && isRewardedVideoAvailable; }

bool AdsManager::IsRewardShowing() const { return _Adapter && _Adapter->IsRewardShowing(); }

void AdsManager::OnRewardAdsViewed(bool result) {
    // Stops at the largest int, because incrementing past it would be undefined behaviour. An
    // unearned reward leaves the record unmarked.
    if (!result || mSaveData.RewardAdsViewed == std::numeric_limits<int>::max()) return;
    ++mSaveData.RewardAdsViewed;
    dataChanged_ = true;
}

void AdsManager::PauseGameAtBackground() {
    if (values.EventPauseGameOnBackground) values.EventPauseGameOnBackground();
    engine::AudioMixer::Current().SetPaused(true);
}

void AdsManager::ResumeGame() {
    if (values.EventResumeGame) values.EventResumeGame();
    engine::AudioMixer::Current().SetPaused(false);
}

nlohmann::ordered_json AdsManager::GetData() {
    nlohmann::ordered_json json;
    json[REMOVE_ADS_FIELD] = mSaveData.RemoveAds;
    json[REWARD_ADS_VIEWED_FIELD] = mSaveData.RewardAdsViewed;
    return json;
}

void AdsManager::SetData(const std::string& data) {
    if (data.empty()) {
        mSaveData = {};
        dataChanged_ = true;
    } else {
        // With exceptions turned off, broken text gives a discarded value, which is not an object;
        // valid JSON of another type, such as [1], ends in the same branch.
        auto json = nlohmann::ordered_json::parse(data, nullptr, false);
        if (!json.is_object()) {
            // A damaged record must not cost a player the no-ads state they hold in the profile:
            // start a fresh record, which the profile flag still overrides.
            engine::Log::Warning("The ads save record is not readable; starting a fresh one");
            mSaveData = {};
            dataChanged_ = true;
        } else {
            // A field that cannot be read keeps its default and is not marked for rewriting.
            mSaveData.RemoveAds = JsonFields::Read(json, REMOVE_ADS_FIELD, false, RECORD_CONTEXT);
            mSaveData.RewardAdsViewed = JsonFields::Read(json, REWARD_ADS_VIEWED_FIELD, 0, RECORD_CONTEXT, 0,
                                                         std::numeric_limits<int>::max());
            // Carries the record's no-ads state over to the profile. It throws if the hook is not
            // installed, so the hook must be in place before such a record is loaded.
            if (mSaveData.RemoveAds) InvokeOnRemoveAd();
        }
    }
    // The order matters: StartAdsThread needs the adapter made by Init, and reads the no-ads state
    // from the record filled above.
    Init();
    StartAdsThread();
}

void AdsManager::RegisterSaveData() { SaveGameManager::instance().RegisterMandatoryData(SAVE_NAME, *this); }

}  // namespace VUzizuzezo::Ads
