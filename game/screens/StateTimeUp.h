// The time-up popup ("TimeUp"): continue with 60 s more by advertisement or coins, coins for an
// advertisement, or give up through the stars-lost warning to "Fail".
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/coroutine/Coroutine.h"
#include "engine/math/Vector2.h"
#include "game/screens/GameState.h"

namespace engine {
class Button;
class CanvasGroup;
class GameObject;
class Prefab;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

class StateTimeUp : public GameState {
public:
    static constexpr const char* FREE_CONTINUE = "dailyFree";
    // Preference keys; the coin advertisement keys are shared with the coin shop.
    static constexpr const char* VIDEO_COIN = "VideoCoin";
    static constexpr const char* VIDEO_COIN_COUNT = "VideoCoinCount";
    static constexpr const char* TIME_UP_COUNT = "TimeUpCount";
    static constexpr const char* CONTINUE_COUNT = "ContinueCount";

    // Coin advertisements a day, and the coins each gives.
    static constexpr int VIDEO_COIN_PER_DAY = 10;
    static constexpr int VIDEO_COIN_REWARD = 10;
    // Panel sizes of the two layouts.
    static constexpr float FREE_LAYOUT_HEIGHT = 854.0f;
    static constexpr float COIN_LAYOUT_HEIGHT = 653.9f;
    static constexpr engine::Vector2 COIN_LAYOUT_BACKGROUND{700.0f, 800.0f};
    // The no-thanks button waits, then fades in (unscaled seconds).
    static constexpr float NO_THANKS_DELAY = 2.0f;
    static constexpr float NO_THANKS_FADE = 0.3f;
    // The stars-lost strip grows open this fast; no-thanks ignores taps meanwhile.
    static constexpr float LOSE_STRIP_DURATION = 0.3f;
    // The coin continue closes this long after the balance has counted down.
    static constexpr float PAY_CLOSE_DELAY = 0.1f;

    // Scene references.
    engine::Ref<engine::RectTransform> panelPopup;
    engine::Ref<engine::RectTransform> RBackground;
    engine::Ref<engine::GameObject> FreePart;
    engine::Ref<engine::GameObject> ButtonCoinContinueFreePart;
    engine::Ref<engine::GameObject> CoinPart;
    engine::Ref<engine::GameObject> DailyFreeBanner;
    engine::Ref<engine::Text> CoinValue;
    std::vector<engine::Ref<engine::Text>> TextCoinToContinues;
    engine::Ref<engine::CanvasGroup> _canvasGroupButtonNoThanks;
    engine::Ref<engine::Text> _textStarLoseQuantity;
    engine::Ref<engine::RectTransform> _rtLoseStar;
    // Captured the first time the popup opens.
    float _rtLoseStarHeight = 0.0f;
    // Sits in a badge, its parent.
    engine::Ref<engine::Text> VideoCoinCount;
    engine::Ref<engine::Button> VideoReward;
    engine::Ref<engine::Button> VideoContinue;
    engine::Ref<engine::Text> VideoTimeText;
    engine::Ref<engine::GameObject> ActivePart;
    engine::Ref<engine::GameObject> InactivePart;
    engine::Ref<engine::RectTransform> Coin;
    std::shared_ptr<engine::Prefab> CoinTemplate;
    // Where the flying coins start, at the popup's centre; this object when unset.
    engine::Ref<engine::Transform> CoinSpawn;
    // A continue has been paid in this showing; cleared on entry.
    bool _continuePaid = false;

    void OnEnter(bool isAnim = true) override;
    void OnExit(bool isAnim = true) override;
    // The advertisement buttons and the daily count of coin advertisements.
    void Update() override;

    // The coin balance text.
    void UpdateCoinText();
    void RefreshCoinText() override { UpdateCoinText(); }
    // The count of coin advertisements left today.
    void UpdateVideoCoinCount();
    // Shows the free or the coin layout by the remote option and the day rule.
    void UpdateUIContinue();

    // Bound to the buttons.
    void OnVideoRewardClicked();
    void OnCoinClicked();
    void OnVideoClicked();
    void OnNoThanksClicked();

    // Coin advertisements watched on the day of the last one.
    static int VideoCoinsWatched();

private:
    void ShowFreeLayout(bool withBanner);
    void ShowCoinLayout();
    void HideNoThanks();
    void ShowNoThanks();
    void OpenLoseStrip(int stars);
    void RefreshVideoCoinButton();
    void OnContinueVideoEnded(bool rewarded);
    void OnCoinVideoRewarded();
    void GiveUp();
    // Counts the continue and reports it.
    static void OnContinue();
    static void CountTimeUp();
    engine::Coroutine IPayAndContinue(int price);
};
