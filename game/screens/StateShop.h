// The coin shop popup ("Shop"): coin packs, bundles of coins and boosters, free coins every six
// hours and coins for rewarded advertisements; a few rows follow the special offer. Taking an
// offer grants it at once and flies its coins into the balance at the top.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/coroutine/Coroutine.h"
#include "game/screens/GameState.h"

namespace engine {
class Button;
class GameObject;
class Prefab;
class RectTransform;
class ScrollRect;
class Text;
}  // namespace engine

class CoinPart;
class LightEffectNoLoop;
class ShopBundle;
class ShopPack;

class StateShop : public GameState {
public:
    static constexpr const char* FREE_COIN_KEY = "FreeCoin";
    static constexpr const char* VIDEO_COIN_KEY = "VideoCoin";
    static constexpr const char* VIDEO_COIN_COUNT = "VideoCoinCount";
    static constexpr const char* BEGINNER_KEY = "Special";
    static constexpr int FREE_COIN_HOURS = 6;
    static constexpr const char* VIDEO_PLACEMENT = "FreeCoinShop";
    static constexpr const char* FREE_TEXT = "GET";
    // Where the advertisement row goes in its list: after the no-ads row, or in its place when
    // that row is hidden.
    static constexpr int VIDEO_ROW_INDEX = 9;
    static constexpr int VIDEO_ROW_INDEX_WITHOUT_NO_ADS = 8;

    // Coin widgets of other popups, refreshed when the shop closes; the scene's own when left
    // empty.
    std::vector<engine::Ref<CoinPart>> CoinParts;
    engine::Ref<engine::Text> FreeCoinTimeText;
    // Advertisements left today (in VideoBadge), the time until they return, the ad icon.
    engine::Ref<engine::Text> VideoCoinCount;
    engine::Ref<engine::GameObject> VideoBadge;
    engine::Ref<engine::Text> VideoTimeText;
    engine::Ref<engine::GameObject> VideoImage;
    // The balance and its icon, where flying coins land, and the sparkles that play there.
    engine::Ref<engine::Text> CoinValue;
    engine::Ref<engine::RectTransform> Coin;
    std::vector<engine::Ref<LightEffectNoLoop>> CoinShiny;
    engine::Ref<engine::Button> VideoReward;
    engine::Ref<engine::Button> FreeReward;
    engine::Ref<engine::GameObject> ButtonMoreOffers;
    engine::Ref<engine::ScrollRect> Scroll;
    // Copies of the special offer count-down.
    std::vector<engine::Ref<engine::Text>> TimeLefts;
    engine::Ref<ShopBundle> SpecialBeginner;
    engine::Ref<ShopBundle> SpecialNoAds;
    engine::Ref<ShopBundle> Master;
    engine::Ref<ShopBundle> Super;
    engine::Ref<ShopBundle> Mega;
    engine::Ref<ShopBundle> Giant;
    engine::Ref<ShopBundle> Legend;
    engine::Ref<ShopBundle> NoAd;
    engine::Ref<ShopPack> PackFree;
    engine::Ref<ShopPack> PackVideo;
    engine::Ref<ShopPack> Pack1;
    engine::Ref<ShopPack> Pack2;
    engine::Ref<ShopPack> Pack3;
    engine::Ref<ShopPack> Pack4;
    engine::Ref<ShopPack> Pack5;
    engine::Ref<ShopPack> Pack6;
    // Rows hidden until the more-offers button is tapped.
    std::vector<engine::Ref<engine::GameObject>> DisableOnEnterObjects;
    std::shared_ptr<engine::Prefab> CoinTemplate;

    // Sets the rows' texts.
    void Start() override;
    // While shown: the count-downs and which reward buttons take taps.
    void Update() override;
    void OnEnter(bool isAnim = true) override;
    void OnExit(bool isAnim = true) override;

    // Shows the special bundle row that matches the running special offer.
    void CheckSpecialPacks();
    // After a special bundle was taken: rows that no longer apply give way to Super.
    void AfterBoughSpecialPack();

    void OnFreeClicked();
    void OnVideoClicked();
    // The rewarded advertisement's answer.
    void OnVideoRewarded(bool rewarded);
    void OnMoreClicked();
    void OnCloseClicked();
    void OnClickRemoveAdShop();
    void OnClickRemoveAdSpecialShop();

    void OnBoughtBeginner();
    void OnBoughtSpecialNoAds();
    void OnBoughtNoAds();
    void OnBoughtMaster();
    void OnBoughtSuper();
    void OnBoughtMega();
    void OnBoughtGiant();
    void OnBoughtLegendary();
    void OnBoughtPack01();
    void OnBoughtPack02();
    void OnBoughtPack03();
    void OnBoughtPack04();
    void OnBoughtPack05();
    void OnBoughtPack06();

    // The advertisement coins left today (the count is shared with the time-up popup).
    static int VideoCoinsLeft();

private:
    void TakeBundle(int coin, int hint, int freeze);
    void TakeCoins(int coin);
    void PlayCoinAnimation(int volume, bool isFromSpecial);
    engine::Coroutine DoAnimIncreaseGem(int volume, bool isFromSpecial);
    void UpdateFreeCoins();
    void UpdateVideoCoins();
    void ShowVideoCoinCount();
};
