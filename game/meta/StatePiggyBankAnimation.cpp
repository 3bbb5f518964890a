/*
 * Plays a timed show of coins flying at the piggy bank, then moves on to the next popup. Entry
 * decides once whether the bank is full: if not, it makes the deposit at once and the animation
 * merely counts up to the stored result; if full, nothing is deposited and the coins bounce off.
 * The steps are delayed calls scheduled up front through At, which drops them when _showing has
 * changed since. Coin flights are separate tweens that hand their coin back when they end. Finish
 * closes this popup and loads the next.
 */
#include "game/meta/StatePiggyBankAnimation.h"

#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/ValueTweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/audio/AudioSystem.h"
#include "game/core/GPoolManager.h"
#include "game/core/ScreenNames.h"
#include "game/meta/PiggyBankController.h"
#include "game/screens/StateManager.h"

namespace {

constexpr const char* DROP_SOUND = "Pick Coin 3";
constexpr const char* BOUNCE_SOUND = "Button Click";

// Where a point of the layout is on the screen now (a Transform lags behind until the next UI
// pass, and a popup's canvas has just been switched on).
engine::Vector3 PointOf(const engine::Transform& point) {
    const engine::Vector2 screen = engine::RectTransform::Of(point.GetGameObject()).ScreenPosition();
    return {screen.x, screen.y, point.Position().z};
}

// The reference may have gone empty while the coin was in flight. Without a pool the coin is just
// hidden, not destroyed.
void ReturnCoin(const engine::Ref<engine::GameObject>& coin) {
    if (!coin) return;
    if (GPoolManager* pool = GPoolManager::I()) {
        pool->Despawn(coin.Get());
        return;
    }
    coin->SetActive(false);
}

}  // namespace

void StatePiggyBankAnimation::OnEnter(bool isAnim) {
    // Cancels steps still waiting from an earlier showing, before new ones are scheduled with the
    // new number.
    ++_showing;
    _landed = 0;
    // Asked before the deposit, so the deposit that fills the bank still plays as a normal one.
    const bool full = PiggyBankController::IsFull();
    if (CaptionText) CaptionText->SetText(full ? FULL_CAPTION : DEPOSIT_CAPTION);
    if (full) {
        if (PiggyQuantity) PiggyQuantity->SetText(FULL_TEXT);
        PlayBounce();
    } else {
        PiggyBankController::IncreaseProgress(DEPOSIT);
        // Counted back from the stored content, so the last coin lands on it: with 200 stored the
        // text starts at 150 and ends at 150 + 5 * 10 = 200.
        quantityFrom = PiggyBankController::GetPiggybankProgress() - DEPOSIT;
        if (PiggyQuantity) PiggyQuantity->SetText(std::to_string(quantityFrom));
        PlayDeposit();
    }
    if (_canvasGroup) {
        engine::Tweens::KillTarget(*_canvasGroup);
        _canvasGroup->SetAlpha(1.0f);
    }
    GameState::OnEnter(isAnim);
}

void StatePiggyBankAnimation::OnExit(bool isAnim) {
    // Steps still pending, such as coins not yet launched or Finish itself, do nothing after this.
    ++_showing;
    GameState::OnExit(isAnim);
    if (!_canvasGroup) return;
    engine::Tweens::KillTarget(*_canvasGroup);
    engine::DoFade(*_canvasGroup, 0.0f, durationOut);
}

void StatePiggyBankAnimation::PlayDeposit() {
    for (int i = 0; i < COINS; ++i) {
        const float leave = COIN_INTERVAL * static_cast<float>(i);
        At(leave, [this] { FlyIn(); });
        // The number changes 0.15 s before the 0.8 s flight ends. The last coin leaves at 1.8 s
        // and counts at 2.45 s, ahead of Finish at 3.2 s.
        At(leave + LANDING_DELAY, [this] { OnCoinLanded(); });
    }
    At(FINISH_TIME, [this] { Finish(); });
}

void StatePiggyBankAnimation::PlayBounce() {
    for (int i = 0; i < COINS; ++i) {
        const float leave = COIN_INTERVAL * static_cast<float>(i);
        At(leave, [this] { FlyAndBounce(); });
        // Matches the flight time, so sound and pulse fall on the impact; for the last coin that
        // is 1.8 + 0.8 = 2.6 s.
        At(leave + BOUNCE_DELAY, [this] { OnCoinBounced(); });
    }
    At(FINISH_TIME, [this] { Finish(); });
}

void StatePiggyBankAnimation::At(float delay, std::function<void()> action) {
    const int showing = _showing;
    const engine::Ref<StatePiggyBankAnimation> self(this);
    engine::DelayedCall(delay, [self, showing, action = std::move(action)] {
        // The actions hold a bare this, so self is tested before they run; the number then tells
        // this showing from a later one.
        if (self && self->_showing == showing) action();
    }, true);
}

engine::GameObject* StatePiggyBankAnimation::TakeCoin() {
    // A non-null result also means RightBorder is set, which FlyIn and FlyAndBounce rely on when
    // they read it.
    if (!Coin || !CoinEffectParent || !RightBorder) return nullptr;
    GPoolManager* pool = GPoolManager::I();
    engine::GameObject* coin = pool ? pool->Spawn(Coin.get()) : &Coin->Instantiate(*CoinEffectParent);
    if (!coin) return nullptr;
    coin->SetActive(true);
    engine::Transform& transform = coin->GetTransform();
    // A pooled coin can still carry a tween and a scale from its last flight.
    engine::Tweens::KillTarget(transform);
    transform.SetParent(CoinEffectParent.Get(), false);
    transform.SetAsLastSibling();
    transform.SetLocalScale(engine::Vector3::One());
    // Placed after the parent is set, because SetParent with false keeps the local values and so
    // can move the coin on the screen.
    transform.SetPosition(PointOf(*RightBorder));
    return coin;
}

std::vector<engine::Vector3> StatePiggyBankAnimation::Arc(engine::Vector3 from, engine::Vector3 to) const {
    // Transforms of the UI read screen pixels: the rise follows the canvas's scale.
    const engine::Canvas* canvas = ScreenCanvas();
    const float rise = ARC_HEIGHT * (canvas ? canvas->ScaleFactor() : 1.0f);
    // From (800, 400) to (400, 200) at scale 1 the middle is (600, 300), raised to (600, 550). The
    // start is left out of the list, as the coin already stands there.
    const engine::Vector3 middle = (from + to) * 0.5f + engine::Vector3::Up() * rise;
    return {middle, to};
}

void StatePiggyBankAnimation::FlyIn() {
    engine::GameObject* coin = TakeCoin();
    if (!coin || !InsidePB) return;
    const engine::Ref<engine::GameObject> ref(coin);
    engine::Transform& transform = coin->GetTransform();
    engine::DoPath(transform, Arc(PointOf(*RightBorder), PointOf(*InsidePB)), FLIGHT_DURATION)
        .SetEase(engine::Ease::OutSine)
        .SetUpdate(true)
        .OnComplete([ref] { ReturnCoin(ref); });
}

void StatePiggyBankAnimation::FlyAndBounce() {
    engine::GameObject* coin = TakeCoin();
    if (!coin || !OutsidePB || !LeftBorder) return;
    const engine::Ref<engine::GameObject> ref(coin);
    engine::Transform& transform = coin->GetTransform();
    const engine::Vector3 outside = PointOf(*OutsidePB);
    // Worked out now and copied into the callback, so the second leg needs neither the popup nor
    // its markers.
    const std::vector<engine::Vector3> away = Arc(outside, PointOf(*LeftBorder));
    engine::DoPath(transform, Arc(PointOf(*RightBorder), outside), FLIGHT_DURATION)
        .SetEase(engine::Ease::InSine)
        .SetUpdate(true)
        .OnComplete([ref, away] {
            if (!ref) return;
            engine::DoPath(ref->GetTransform(), away, FLIGHT_DURATION).SetUpdate(true).OnComplete([ref] {
                ReturnCoin(ref);
            });
        });
}

void StatePiggyBankAnimation::OnCoinLanded() {
    ++_landed;
    // Follows the count of landings, not of coins on the screen, so it stays right even if no coin
    // could be spawned. The third landing shows quantityFrom + 15.
    if (PiggyQuantity) PiggyQuantity->SetText(std::to_string(quantityFrom + COIN_VALUE * _landed));
    AudioSystem::instance.playEffect(DROP_SOUND);
    Pulse();
}

void StatePiggyBankAnimation::OnCoinBounced() {
    AudioSystem::instance.playEffect(BOUNCE_SOUND);
    Pulse();
}

void StatePiggyBankAnimation::Pulse() {
    for (engine::RectTransform* rect : {Front.Get(), Back.Get(), CoinTextHolder.Get()}) {
        if (!rect) continue;
        engine::Transform& transform = rect->GetTransform();
        // The last pulse ends at once, so pulses never stack into a drift.
        engine::Tweens::CompleteTarget(transform);
        // A punch of 6 % lasting 0.15 s, shorter than the 0.2 s between coins.
        engine::DoPunchScale(transform, engine::Vector3::One() * PULSE, PULSE_DURATION, 1, 1.0f);
    }
}

void StatePiggyBankAnimation::Finish() {
    StateManager* screens = StateManager::I();
    if (!screens) return;
    // The close comes first, so that it applies to this popup and not to the one loaded next.
    screens->ExitPopUp();
    screens->LoadPopup(ScreenNames::STAR_MULTIPLE);
}
