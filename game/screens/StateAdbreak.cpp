#include "game/screens/StateAdbreak.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "game/ads/AdsManager.h"
#include "game/screens/StateManager.h"

void StateAdbreak::OnEnter(bool isAnim) {
    if (Fill) {
        engine::Tweens::KillTarget(*Fill);
        Fill->SetFillAmount(0.0f);
        engine::DoFillAmount(*Fill, 1.0f, COUNT_DOWN).SetDelay(durationIn).OnComplete([this] { OnCountDownEnd(); });
    }
    GameState::OnEnter(isAnim);
    // Without a ring there is nothing to wait for.
    if (!Fill) OnCountDownEnd();
}

void StateAdbreak::OnExit(bool isAnim) { GameState::OnExit(isAnim); }

void StateAdbreak::OnKeyBack() {}

void StateAdbreak::OnCountDownEnd() {
    if (StateManager* screens = StateManager::I()) screens->ExitPopUp();
    VUzizuzezo::Ads::AdsManager::I()->ShowInterstitial([](bool) { RunCallback(); }, AD_REASON, false, false);
}

void StateAdbreak::RunCallback() {
    // A copy: the callback may set a new one for the next break.
    const std::function<void()> action = values.callback;
    if (action) action();
}
