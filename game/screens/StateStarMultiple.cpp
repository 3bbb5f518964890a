/*
 * Pays the level's stars into the star chest, plain or multiplied, and then lets the level decide
 * what comes next. The needle's position is the only record of the multiplier: the claim label and
 * the reward both read it through CurrentMultiplier. A multiplied claim pauses the needle, shows
 * the advertisement, credits the stars and only then plays the burst. Delayed calls are tied to
 * this object so that a new showing can cancel those left from the last one.
 */
#include "game/screens/StateStarMultiple.h"

#include <algorithm>
#include <iterator>

#include "engine/core/Prefab.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/ValueTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/ads/AdsManager.h"
#include "game/audio/AudioSystem.h"
#include "game/data/GameData.h"
#include "game/data/StoredCounter.h"
#include "game/screens/CoinBurst.h"
#include "game/screens/SceneLookup.h"
#include "game/screens/StateGame.h"
#include "game/services/TrackingManager.h"

namespace {

// Past either end of the bar the needle reads as the end bands.
constexpr int OUTER_MULTIPLIER = 2;
// Multiplied claims report themselves from this multiplier up.
constexpr int TRACKED_MULTIPLIER_FROM = 3;
// Inclusive, and the highest multiplier in BANDS, so only the bands of 2 go unreported.
constexpr int TRACKED_MULTIPLIER_TO = 5;
constexpr int STAR_VIDEO3_MULTIPLIER = 3;

void Track(const std::string& name) { VUzizuzezo::TrackingManager::I()->TrackEvent(name); }

}  // namespace

// Turns the needle position into a share of the bar and takes the first band that reaches that
// far. Only limit.y is used, so the bar must be centred on zero and limit.y must not be zero. With
// 310, x = 0 gives 0.5 and multiplier 5, while x = 200 gives 510 / 620 = 0.82 and multiplier 3.
int StateStarMultiple::MultiplierAt(float x, engine::Vector2 limit) {
    const float p = (x + limit.y) / (2.0f * limit.y);
    for (const Band& band : BANDS) {
        if (p <= band.upTo) return band.multiplier;
    }
    return OUTER_MULTIPLIER;
}

int StateStarMultiple::CurrentMultiplier() const {
    const float x = Indicator ? Indicator->AnchoredPosition().x : 0.0f;
    return MultiplierAt(x, Limit);
}

// The icon comes first, so character 0, which PlaceTarget aims at, is the star and not a digit.
std::string StateStarMultiple::StarText(int stars) { return "<sprite index=0>" + std::to_string(stars); }

std::string StateStarMultiple::ClaimText(int multiplier) { return "Claim x" + std::to_string(multiplier); }

int StateStarMultiple::LevelStars() {
    const StateGame* game = SceneLookup::GameScreen();
    return game ? game->StarCount : 0;
}

void StateStarMultiple::Update() {
    if (followText_) PlaceTarget();
    _timer.Update();
    if (!_timer.IsReachLimitTime()) return;
    const engine::Canvas* canvas = ScreenCanvas();
    // A hidden popup returns before the timer is reset; only a real check starts a new period.
    if (!canvas || !canvas->Enabled()) return;
    if (ButtonMultiple) ButtonMultiple->SetInteractable(VUzizuzezo::Ads::AdsManager::I()->IsRewardAvailable());
    _timer.Reset();
}

void StateStarMultiple::OnEnter(bool isAnim) {
    // A leave still pending from an earlier showing must not stop this one's tweens.
    engine::Tweens::KillTarget(*this);
    engine::Tweens::Restart(LIGHT_TWEEN);
    didGetStars = false;
    followText_ = false;
    AudioSystem::instance.playEffect(ENTER_SOUND);

    if (TextStarQuanlity) TextStarQuanlity->SetText(StarText(LevelStars()));
    // The sweep loops without end, so an old one must go before a second starts to move the same
    // needle.
    engine::Tweens::Kill(INDICATOR_TWEEN);
    if (Indicator) {
        Indicator->SetAnchoredPosition({MoveLimit.x, Indicator->AnchoredPosition().y});
        engine::DoAnchorPosX(*Indicator, MoveLimit.y, SWEEP_DURATION)
            .SetEase(engine::Ease::InOutSine)
            .SetLoops(engine::INFINITE_LOOPS, engine::LoopType::Yoyo)
            .SetId(INDICATOR_TWEEN)
            .OnUpdate([this] { RefreshClaimText(); });
    }
    // Sets the label at once instead of waiting for the first tween update.
    RefreshClaimText();
    engine::DelayedCall(TARGET_DELAY, [this] { PlaceTarget(); }, true).SetTarget(*this);
    GameState::OnEnter(isAnim);
}

void StateStarMultiple::OnExit(bool isAnim) {
    followText_ = false;
    // Works by tween id alone; the target set on it lets OnEnter cancel the stop if the popup
    // reopens within the delay.
    engine::DelayedCall(STOP_TWEENS_DELAY, [] {
        engine::Tweens::Pause(LIGHT_TWEEN);
        engine::Tweens::Pause(INDICATOR_TWEEN);
    }, true).SetTarget(*this);
    GameState::OnExit(isAnim);
}

void StateStarMultiple::OnClaimClicked() {
    if (didGetStars) return;
    GameData::IncreaseStarChestProgress(LevelStars());
    // Counts plain claims in a row: a multiplied claim sets this count back.
    GameData::IncreaseStarMultipleCount(1);
    MoveOn();
}

void StateStarMultiple::OnMultipleClaimClicked() {
    if (didGetStars) return;
    // The needle must stand still during the advertisement, because OnRewardResult reads the
    // multiplier from where it stopped.
    engine::Tweens::Pause(INDICATOR_TWEEN);
    VUzizuzezo::Ads::AdsManager::I()->ShowRewardVideo([this](bool rewarded) { OnRewardResult(rewarded); }, AD_REASON);
}

void StateStarMultiple::OnRewardResult(bool rewarded) {
    if (!rewarded) {
        // Without a reward nothing is credited and the sweep goes on, so either claim can still be
        // made.
        engine::Tweens::Play(INDICATOR_TWEEN);
        return;
    }
    if (StateManager* screens = SceneLookup::Screens()) screens->EnableShield();
    const int multiplier = CurrentMultiplier();
    const int stars = LevelStars();
    // Credited before the burst starts, so the animation only displays the result. With 12 stars
    // at multiplier 4 the chest gains 48.
    GameData::IncreaseStarChestProgress(multiplier * stars);
    GameData::ResetStarMultipleCount();
    TrackMultipliedClaim(multiplier);
    didGetStars = true;
    StartCoroutine(IBurst(multiplier, stars));
}

void StateStarMultiple::TrackMultipliedClaim(int multiplier) {
    if (multiplier < TRACKED_MULTIPLIER_FROM || multiplier > TRACKED_MULTIPLIER_TO) return;
    Track("ua_claim_star_video_" + std::to_string(multiplier));
    if (multiplier != STAR_VIDEO3_MULTIPLIER) return;
    const int count = StoredCounter::Increase(STAR_VIDEO3_KEY, 0, 0);
    // The list is matched against the count before this claim, while the event carries the new
    // one: a count of 3 finds 2 in the list and sends StarVideo3_3.
    if (std::find(std::begin(STAR_VIDEO3_REPORTED), std::end(STAR_VIDEO3_REPORTED), count - 1) ==
        std::end(STAR_VIDEO3_REPORTED)) {
        return;
    }
    Track("StarVideo3_" + std::to_string(count));
}

engine::Coroutine StateStarMultiple::IBurst(int multiplier, int stars) {
    if (StateManager* screens = SceneLookup::Screens()) screens->EnableShield();
    co_await engine::WaitRealtime(BURST_START_WAIT);
    // From here Update moves the target each frame, as the star text changes while it counts up.
    followText_ = true;
    PlaceTarget();
    engine::Transform& parent = moveablePanel ? moveablePanel->GetTransform() : GetTransform();
    // Without the template or the target only the flight is skipped; the count and the closing
    // still run.
    if (StarTemplate && StarTargetl) {
        CoinBurst::Fly(*StarTemplate, parent, BURST_START, *StarTargetl, BURST_STARS, BURST_TARGET_OFFSET);
    }
    co_await engine::WaitRealtime(BURST_LAND_WAIT);
    AudioSystem::instance.playEffect(COUNT_SOUND);
    if (TextStarQuanlity) CoinBurst::CountText(*TextStarQuanlity, stars, multiplier * stars, COUNT_DURATION, StarText);
    // Longer than COUNT_DURATION, leaving the final number on show for about 0.3 s before closing.
    co_await engine::WaitRealtime(CLOSE_WAIT);
    followText_ = false;
    MoveOn();
}

void StateStarMultiple::PlaceTarget() {
    if (!StarTargetl || !TextStarQuanlity) return;
    engine::Vector2 bottomLeft;
    engine::Vector2 topRight;
    // When the text gives no corners for its first character, the target stays where it was.
    if (!TextStarQuanlity->GetCharacterWorldCorners(0, bottomLeft, topRight)) return;
    StarTargetl->SetScreenPosition((bottomLeft + topRight) * 0.5f);
}

void StateStarMultiple::RefreshClaimText() {
    if (TextMultiple) TextMultiple->SetText(ClaimText(CurrentMultiplier()));
}

// Both claims end here, the plain one at once and the multiplied one after the burst.
void StateStarMultiple::MoveOn() {
    if (StateManager* screens = SceneLookup::Screens()) screens->ExitPopUp();
    if (GameManager* level = SceneLookup::LevelController()) level->DecideWhereToGo();
}
