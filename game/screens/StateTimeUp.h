// The time-up popup ("TimeUp"): continue with 60 s more by advertisement or coins, coins for an
// advertisement, or give up through the stars-lost warning to "Fail".
#pragma once

#include <memory>
#include <vector>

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
    engine::RectTransform* panelPopup = nullptr;
    engine::RectTransform* RBackground = nullptr;
    engine::GameObject* FreePart = nullptr;
    engine::GameObject* ButtonCoinContinueFreePart = nullptr;
    engine::GameObject* CoinPart = nullptr;
    engine::GameObject* DailyFreeBanner = nullptr;
    engine::Text* CoinValue = nullptr;
    std::vector<engine::Text*> TextCoinToContinues;
    engine::CanvasGroup* _canvasGroupButtonNoThanks = nullptr;
    engine::Text* _textStarLoseQuantity = nullptr;
    engine::RectTransform* _rtLoseStar = nullptr;
    // Captured the first time the popup opens.
    float _rtLoseStarHeight = 0.0f;
    // Sits in a badge, its parent.
    engine::Text* VideoCoinCount = nullptr;
    engine::Button* VideoReward = nullptr;
    engine::Button* VideoContinue = nullptr;
    engine::Text* VideoTimeText = nullptr;
    engine::GameObject* ActivePart = nullptr;
    engine::GameObject* InactivePart = nullptr;
    engine::RectTransform* Coin = nullptr;
    std::shared_ptr<engine::Prefab> CoinTemplate;
    // Where the flying coins start, at the popup's centre; this object when unset.
    engine::Transform* CoinSpawn = nullptr;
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
