/*
 * Offers a way on when the level's time has run out, and reports what the player chose. OnEnter
 * clears what the last showing left, picks the free or the coin layout and schedules the no-thanks
 * button; Update then keeps the advertisement buttons and the daily coin limit current. Both ways
 * to continue close the popup before resuming the level, and both are counted by OnContinue.
 * Giving up loads the fail popup, after a warning if there are stars to lose. _continuePaid keeps
 * a showing from starting a second continue while a coin payment is still playing out.
 */
#include "game/screens/StateTimeUp.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/ValueTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/ads/AdsManager.h"
#include "game/audio/AudioSystem.h"
#include "game/core/ScreenNames.h"
#include "game/core/TimeFromEventHelper.h"
#include "game/data/GameData.h"
#include "game/data/StoredCounter.h"
#include "game/screens/CoinBurst.h"
#include "game/screens/CoinPart.h"
#include "game/screens/SceneLookup.h"
#include "game/screens/StateGame.h"
#include "game/services/FirebaseRemoteConfigMgr.h"
#include "game/services/GameEventLog.h"
#include "game/services/TrackingManager.h"

namespace {

using VUzizuzezo::Ads::AdsManager;

constexpr const char* CONTINUE_SOUND = "Update Cut";
constexpr const char* LOSE_STARS_SOUND = "GameOver";
constexpr const char* CONTINUE_AD_REASON = "MoreTime";
constexpr const char* COIN_AD_REASON = "FreeCoinShop";
constexpr const char* SPEND_ITEM = "TimeUp";
constexpr const char* SAD_STAR = "<sprite name=\"star_sad\">";
// Opening counts and continue counts that are reported.
constexpr std::array<int, 5> TIME_UP_MILESTONES{5, 7, 10, 15, 20};
constexpr std::array<int, 5> CONTINUE_MILESTONES{2, 4, 6, 8, 10};

// The numbers are the values the remote option is compared with.
enum class ContinueOption { DailyFree = 0, AlwaysFree = 1, AlwaysCoins = 2 };

ContinueOption Option() {
    const int value = FirebaseRemoteConfigMgr::values.optionLimitVideoContinue;
    if (value == static_cast<int>(ContinueOption::AlwaysFree)) return ContinueOption::AlwaysFree;
    if (value == static_cast<int>(ContinueOption::AlwaysCoins)) return ContinueOption::AlwaysCoins;
    // Any value other than 1 or 2, such as 0 or 3, falls back to the daily rule.
    return ContinueOption::DailyFree;
}

template <std::size_t N>
bool Contains(const std::array<int, N>& values, int value) {
    return std::find(values.begin(), values.end(), value) != values.end();
}

void Show(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

void Show(const engine::Component* component, bool shown) {
    if (component) component->GetGameObject().SetActive(shown);
}

// Changes the height only; the width stays as it is.
void SetHeight(engine::RectTransform* rect, float height) {
    if (rect) rect->SetSizeDelta({rect->SizeDelta().x, height});
}

// Writes only on a change, since Update comes through here every frame while the countdown shows.
void SetText(engine::Text* text, const std::string& value) {
    if (text && text->GetText() != value) text->SetText(value);
}

// "hh:mm:ss" of a span; nothing below zero.
std::string Countdown(TimeFromEventHelper::Ticks left) {
    // Part seconds are dropped, and the hours do not wrap at 24. A span of 3725 s gives 01:02:05.
    const auto seconds = std::max<std::int64_t>(0, std::chrono::duration_cast<std::chrono::seconds>(left).count());
    std::array<char, 32> text{};
    std::snprintf(text.data(), text.size(), "%02lld:%02lld:%02lld", static_cast<long long>(seconds / 3600),
                  static_cast<long long>(seconds / 60 % 60), static_cast<long long>(seconds % 60));
    return text.data();
}

int IncreaseCount(const char* key) { return StoredCounter::Increase(key, 0, 0); }

}  // namespace

void StateTimeUp::OnEnter(bool isAnim) {
    _continuePaid = false;
    HideNoThanks();
    if (_rtLoseStar) {
        // A strip tween still running from the last showing would go on changing the height set
        // below.
        engine::Tweens::KillTarget(_rtLoseStar->GetTransform());
        _rtLoseStar->GetGameObject().SetActive(false);
        // Must be read before the strip is collapsed on the next line. The zero test keeps later
        // showings from replacing the full height with a collapsed one.
        if (_rtLoseStarHeight == 0.0f) _rtLoseStarHeight = _rtLoseStar->SizeDelta().y;
        SetHeight(_rtLoseStar.Get(), 0.0f);
    }
    UpdateVideoCoinCount();
    for (const engine::Ref<engine::Text>& price : TextCoinToContinues)
        SetText(price.Get(), std::to_string(FirebaseRemoteConfigMgr::values.coinToContinue));

    // OnExit fades the group to zero, so it has to be made visible again for each showing.
    if (_canvasGroup) _canvasGroup->SetAlpha(1.0f);
    GameState::OnEnter(isAnim);
    UpdateUIContinue();
    UpdateCoinText();
    CountTimeUp();

    if (_canvasGroupButtonNoThanks) {
        // Tied to the button's group, so that HideNoThanks cancels it if the popup opens again
        // before the delay is over.
        engine::DelayedCall(
            NO_THANKS_DELAY, [this] { ShowNoThanks(); }, true)
            .SetTarget(*_canvasGroupButtonNoThanks);
    }
}

void StateTimeUp::OnExit(bool isAnim) {
    // Brings back the banner that ShowCoinLayout hides.
    AdsManager::I()->ShowBanner();
    GameState::OnExit(isAnim);
    if (_canvasGroup) engine::DoFade(*_canvasGroup, 0.0f, durationOut);
}

void StateTimeUp::Update() {
    const engine::Canvas* canvas = ScreenCanvas();
    if (!canvas || !canvas->Enabled()) return;
    const bool available = AdsManager::I()->IsRewardAvailable();
    if (VideoReward) VideoReward->SetInteractable(available);
    if (VideoContinue) VideoContinue->SetInteractable(available);
    // The count belongs to the day of the last coin advertisement.
    if (TimeFromEventHelper::MeetConditionToExecuteNextEvent(VIDEO_COIN))
        engine::PlayerPrefs::DeleteKey(VIDEO_COIN_COUNT);
    // Has to follow the availability lines above, because it switches VideoReward off again once
    // the daily limit is used up, even if an advertisement is ready.
    RefreshVideoCoinButton();
}

void StateTimeUp::UpdateCoinText() { SetText(CoinValue.Get(), CoinBurst::Number(GameData::GetGem())); }

void StateTimeUp::UpdateVideoCoinCount() {
    // Shows what is left, not what was watched: after 3 of 10 the text reads 7.
    SetText(VideoCoinCount.Get(), std::to_string(VIDEO_COIN_PER_DAY - VideoCoinsWatched()));
}

int StateTimeUp::VideoCoinsWatched() { return StoredCounter::Read(VIDEO_COIN_COUNT, 0, 0, VIDEO_COIN_PER_DAY); }

// Hides both parts first, as each layout only turns its own part on. The two fixed options ignore
// the day rule; under the daily one, the free layout shows while the rule for FREE_CONTINUE is
// met, and the coin layout otherwise.
void StateTimeUp::UpdateUIContinue() {
    Show(FreePart.Get(), false);
    Show(CoinPart.Get(), false);
    switch (Option()) {
        case ContinueOption::AlwaysFree:
            ShowFreeLayout(false);
            return;
        case ContinueOption::AlwaysCoins:
            ShowCoinLayout();
            return;
        case ContinueOption::DailyFree:
            break;
    }
    if (TimeFromEventHelper::MeetConditionToExecuteNextEvent(FREE_CONTINUE)) {
        ShowFreeLayout(true);
        return;
    }
    ShowCoinLayout();
}

void StateTimeUp::ShowFreeLayout(bool withBanner) {
    Show(DailyFreeBanner.Get(), withBanner);
    Show(FreePart.Get(), true);
    Show(VideoReward.Get(), false);
    SetHeight(panelPopup.Get(), FREE_LAYOUT_HEIGHT);
    SetHeight(RBackground.Get(), FREE_LAYOUT_HEIGHT);
    // The free layout can also offer the coin continue, when the remote flag allows two options.
    Show(ButtonCoinContinueFreePart.Get(), FirebaseRemoteConfigMgr::values.continueWithTwoOption);
}

void StateTimeUp::ShowCoinLayout() {
    Show(DailyFreeBanner.Get(), false);
    SetHeight(panelPopup.Get(), COIN_LAYOUT_HEIGHT);
    // Sets the width as well, where the free layout changes only the height.
    if (RBackground) RBackground->SetSizeDelta(COIN_LAYOUT_BACKGROUND);
    AdsManager::I()->HideBanner();
    Show(CoinPart.Get(), true);
    Show(VideoReward.Get(), true);
}

// Despite its name this runs the continue advertisement; the one for coins is started by
// OnVideoClicked.
void StateTimeUp::OnVideoRewardClicked() {
    // After a coin payment the popup stays open while the balance counts down, and an
    // advertisement continue must not be added to it.
    if (_continuePaid) return;
    // The callback can come after the popup is gone, so it holds a Ref and tests it before use.
    const engine::Ref<StateTimeUp> self(this);
    AdsManager::I()->ShowRewardVideo(
        [self](bool rewarded) {
            if (self) self->OnContinueVideoEnded(rewarded);
        },
        CONTINUE_AD_REASON);
}

// The popup closes whatever the result: a reward resumes the level, and an advertisement without
// one leads to the fail popup.
void StateTimeUp::OnContinueVideoEnded(bool rewarded) {
    StateManager* screens = SceneLookup::Screens();
    if (screens) screens->ExitPopUp();
    if (!rewarded) {
        if (screens) screens->LoadPopup(ScreenNames::FAIL);
        return;
    }
    if (GameManager* level = SceneLookup::LevelController()) level->OnContinue();
    AudioSystem::instance.playEffect(CONTINUE_SOUND);
    // Marks the free continue as used, which the daily option checks the next time it chooses a
    // layout.
    TimeFromEventHelper::OnEventExecute(FREE_CONTINUE);
    OnContinue();
}

void StateTimeUp::OnCoinClicked() {
    // One continue a showing, and the popup closes once the balance has counted down.
    if (_continuePaid) return;
    // Read once, so that the check, the charge, the record and the countdown all use the same
    // price.
    const int price = FirebaseRemoteConfigMgr::values.coinToContinue;
    // A balance equal to the price is enough. When short, the shop is loaded without setting
    // _continuePaid, so the player can try again afterwards.
    if (GameData::GetGem() < price) {
        if (StateManager* screens = SceneLookup::Screens()) screens->LoadPopup(ScreenNames::SHOP);
        return;
    }
    // Set before the charge, so that a further tap during the countdown cannot pay twice.
    _continuePaid = true;
    SetTakesTaps(false);
    // The balance is charged here at once, and the coroutine only shows it. The leading colons on
    // the next call select the global CoinPart class, which the member of the same name would
    // otherwise hide.
    GameData::IncreaseGem(-price, SPEND_ITEM);
    ::CoinPart::RecordSpending(SPEND_ITEM, price);
    VUzizuzezo::TrackingManager::I()->TrackEvent("CoinContinue");
    StartCoroutine(IPayAndContinue(price));
    // Counted as soon as the price is paid, before the coroutine has closed the popup.
    OnContinue();
}

// Plays out a payment already made: the balance text runs down, a short pause follows, and only
// then does the popup close and the level resume.
engine::Coroutine StateTimeUp::IPayAndContinue(int price) {
    co_await CoinBurst::CountBalance(CoinValue.Get(), -price);
    co_await engine::WaitRealtime(PAY_CLOSE_DELAY);
    if (StateManager* screens = SceneLookup::Screens()) screens->ExitPopUp();
    if (GameManager* level = SceneLookup::LevelController()) level->OnContinue();
    AudioSystem::instance.playEffect(CONTINUE_SOUND);
}

// An advertisement that ends without a reward changes nothing here and leaves the popup open,
// unlike the continue advertisement.
void StateTimeUp::OnVideoClicked() {
    const engine::Ref<StateTimeUp> self(this);
    AdsManager::I()->ShowRewardVideo(
        [self](bool rewarded) {
            if (rewarded && self) self->OnCoinVideoRewarded();
        },
        COIN_AD_REASON);
}

void StateTimeUp::OnCoinVideoRewarded() {
    // The coins are credited before the flight starts, so they do not depend on the animation
    // finishing.
    GameData::IncreaseGem(VIDEO_COIN_REWARD);
    engine::Transform* spawn = CoinSpawn ? CoinSpawn.Get() : &GetTransform();
    StartCoroutine(CoinBurst::PayOut(CoinTemplate.get(), spawn, Coin.Get(), CoinValue.Get(), VIDEO_COIN_REWARD));
    // Stamps the day that the count belongs to. Without it, Update could still find the day rule
    // met and delete the count raised on the next line.
    TimeFromEventHelper::OnEventExecute(VIDEO_COIN);
    IncreaseCount(VIDEO_COIN_COUNT);
    UpdateVideoCoinCount();
}

// With stars to lose, the first tap only opens the warning strip and the second gives up. With 12
// stars the strip shows 12; with none, or without a game screen, the first tap gives up.
void StateTimeUp::OnNoThanksClicked() {
    const StateGame* game = SceneLookup::GameScreen();
    const int stars = game ? game->StarCount : 0;
    // The height tells whether the warning has been shown, which is why OnEnter has to collapse
    // the strip.
    const bool stripOpen = _rtLoseStar && _rtLoseStar->SizeDelta().y != 0.0f;
    if (stripOpen || stars <= 0) {
        GiveUp();
        return;
    }
    AudioSystem::instance.playEffect(LOSE_STARS_SOUND);
    OpenLoseStrip(stars);
}

void StateTimeUp::OpenLoseStrip(int stars) {
    SetText(_textStarLoseQuantity.Get(), SAD_STAR + std::to_string(stars));
    if (_rtLoseStar) {
        _rtLoseStar->GetGameObject().SetActive(true);
        engine::Tweens::KillTarget(_rtLoseStar->GetTransform());
        // Starts from zero so the strip grows to the height captured in OnEnter.
        SetHeight(_rtLoseStar.Get(), 0.0f);
        engine::DoSizeDelta(*_rtLoseStar, {_rtLoseStar->SizeDelta().x, _rtLoseStarHeight}, LOSE_STRIP_DURATION)
            .SetEase(engine::Ease::OutBack);
    }
    if (!_canvasGroupButtonNoThanks) return;
    engine::CanvasGroup& noThanks = *_canvasGroupButtonNoThanks;
    // OnNoThanksClicked takes any height above zero as an open strip, so a quick double tap would
    // skip the warning if the button stayed active while it grows.
    noThanks.SetInteractable(false);
    const engine::Ref<engine::CanvasGroup> group(&noThanks);
    engine::DelayedCall(
        LOSE_STRIP_DURATION,
        [group] {
            if (group) group->SetInteractable(true);
        },
        true)
        .SetTarget(noThanks);
}

void StateTimeUp::GiveUp() {
    if (StateManager* screens = SceneLookup::Screens()) {
        // This popup has to leave before the fail popup is loaded.
        screens->ExitPopUp();
        screens->LoadPopup(ScreenNames::FAIL);
    }
    GameEventLog::TrackGameOver();
    // The reported number is one above the stored level, so a stored 4 is sent as 5.
    GameEventLog::TrackLevelEnd(GameData::GetCurrentLevel() + 1, false, "time_up");
}

void StateTimeUp::HideNoThanks() {
    if (!_canvasGroupButtonNoThanks) return;
    // Cancels the delayed calls tied to the group: the pending ShowNoThanks and the one that turns
    // the button back on after the strip has grown.
    engine::Tweens::KillTarget(*_canvasGroupButtonNoThanks);
    _canvasGroupButtonNoThanks->SetAlpha(0.0f);
    // Being transparent does not stop a button from taking taps, so input is turned off as well.
    _canvasGroupButtonNoThanks->SetInteractable(false);
    _canvasGroupButtonNoThanks->SetBlocksRaycasts(false);
}

void StateTimeUp::ShowNoThanks() {
    if (!_canvasGroupButtonNoThanks) return;
    // Taps count from the start of the fade, not from its end.
    _canvasGroupButtonNoThanks->SetInteractable(true);
    _canvasGroupButtonNoThanks->SetBlocksRaycasts(true);
    engine::DoFade(*_canvasGroupButtonNoThanks, 1.0f, NO_THANKS_FADE).SetUpdate(true);
}

void StateTimeUp::RefreshVideoCoinButton() {
    engine::GameObject* badge = nullptr;
    if (VideoCoinCount) {
        // The badge is the parent of the count text, so hiding it takes the number and its frame
        // away together.
        engine::Transform* parent = VideoCoinCount->GetTransform().Parent();
        badge = parent ? &parent->GetGameObject() : nullptr;
    }
    // At 10 watched nothing is left, and the active part gives way to the inactive one with its
    // countdown.
    const bool hasVideosLeft = VIDEO_COIN_PER_DAY - VideoCoinsWatched() > 0;
    Show(badge, hasVideosLeft);
    Show(ActivePart.Get(), hasVideosLeft);
    Show(InactivePart.Get(), !hasVideosLeft);
    Show(VideoTimeText.Get(), !hasVideosLeft);
    if (hasVideosLeft) return;
    if (VideoReward) VideoReward->SetInteractable(false);
    SetText(VideoTimeText.Get(), Countdown(TimeFromEventHelper::TimeToNewDay(VIDEO_COIN)));
}

// The tracker hears only of milestone counts, so a count of 4 sends Continue_4 and 5 sends
// nothing, while the event log records each continue.
void StateTimeUp::OnContinue() {
    const int count = IncreaseCount(CONTINUE_COUNT);
    if (Contains(CONTINUE_MILESTONES, count))
        VUzizuzezo::TrackingManager::I()->TrackEvent("Continue_" + std::to_string(count));
    GameEventLog::TrackContinue();
}

void StateTimeUp::CountTimeUp() {
    const int count = IncreaseCount(TIME_UP_COUNT);
    // Openings between milestones raise the stored count but send nothing; a count of 7 sends
    // TimeUp_7 both as a plain and as a limited event.
    if (!Contains(TIME_UP_MILESTONES, count)) return;
    const std::string eventName = "TimeUp_" + std::to_string(count);
    VUzizuzezo::TrackingManager& tracking = *VUzizuzezo::TrackingManager::I();
    tracking.TrackEvent(eventName);
    tracking.TrackLimitedEvent(eventName);
}
