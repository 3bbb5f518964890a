/*
 * Plays the pack bar's last step, unlocks the pack when the bar is full and moves on to the new
 * pack popup. OnEnter schedules the whole sequence at once: the bar opens until 0.3 s, its
 * contents fade in until 0.6 s, the fill runs from 1 to 2 s and the next popup comes at 2.2 s. The
 * unlock itself happens on entry, before the fill is seen.
 */
#include "game/screens/StateNewPackProgress.h"

#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/ValueTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/core/ScreenNames.h"
#include "game/levels/NewPackController.h"
#include "game/levels/ObjectLoader.h"
#include "game/screens/SceneLookup.h"
#include "game/screens/StateClear.h"

void StateNewPackProgress::Start() {
    if (ProgressParent) ProgressParent->SetSizeDelta(HOLDER_START_SIZE);
}

void StateNewPackProgress::OnEnter(bool isAnim) {
    // Drops the fill and the popup switch of an earlier showing, since both have this object as
    // their target.
    engine::Tweens::KillTarget(*this);
    const int progress = NewPackController::GetLevelProgressUnlockPack();
    const int needed = NewPackController::LevelsToUnlockNewPack();
    // The bar starts one level short of where it ends: with 5 of 5 levels done it runs from 0.8 to
    // 1. Both shares are worked out before UnlockNextPack resets the count. When no levels are
    // needed both are 1, which avoids dividing by zero.
    const float from = needed > 0 ? static_cast<float>(progress - 1) / static_cast<float>(needed) : 1.0f;
    const float to = needed > 0 ? static_cast<float>(progress) / static_cast<float>(needed) : 1.0f;

    if (_canvasGroup) {
        engine::Tweens::KillTarget(*_canvasGroup);
        _canvasGroup->SetAlpha(1.0f);
    }
    GameState::OnEnter(isAnim);
    SetProgress(from);
    OpenBar();
    // The decision that opened this popup saw the progress reach the levels needed.
    if (to >= 1.0f) UnlockNextPack();

    engine::DoVirtualFloat(from, to, FILL_DURATION, [this](float share) { SetProgress(share); })
        .SetDelay(FILL_DELAY)
        .SetTarget(*this);
    engine::DelayedCall(NEXT_POPUP_TIME, [] { ShowNewPack(); }, true).SetTarget(*this);
}

void StateNewPackProgress::OnExit(bool isAnim) {
    GameState::OnExit(isAnim);
    if (_canvasGroup) engine::DoFade(*_canvasGroup, 0.0f, durationOut);
}

void StateNewPackProgress::OpenBar() {
    if (ProgressParent) {
        engine::Tweens::KillTarget(ProgressParent->GetTransform());
        ProgressParent->SetSizeDelta({0.0f, 0.0f});
        engine::DoSizeDelta(*ProgressParent, HOLDER_OPEN_SIZE, OPEN_DURATION);
    }
    if (ProgressCvg) {
        engine::Tweens::KillTarget(*ProgressCvg);
        ProgressCvg->SetAlpha(0.0f);
        engine::DoFade(*ProgressCvg, 1.0f, FADE_DURATION).SetDelay(FADE_DELAY);
    }
}

void StateNewPackProgress::SetProgress(float share) {
    if (ProgressImage) ProgressImage->SetFillAmount(share);
    if (ProgressText) ProgressText->SetText(StateClear::PercentText(share));
}

void StateNewPackProgress::UnlockNextPack() {
    NewPackController::ResetLevelProgressUnlockPack();
    // The total is raised before it is read below, so going from 2 to 3 hands over names[2]. If
    // the total runs past the last name, the reset and the raise still stand and only the handover
    // is skipped.
    NewPackController::IncreaseTotalPackUnlocked();
    const GameManager* level = SceneLookup::LevelController();
    NewPackController::OnPackUnlock(level ? level->currentLevel : 0);
    const std::vector<std::string>& names = NewPackController::packNames;
    const int unlocked = NewPackController::GetTotalPackUnlocked();
    if (unlocked <= 0 || unlocked > static_cast<int>(names.size())) {
        engine::Log::Warning("No unlocked pack to hand to the object catalogue");
        return;
    }
    if (ObjectLoader* loader = ObjectLoader::I()) loader->SetPendingPack(names[static_cast<std::size_t>(unlocked - 1)]);
}

void StateNewPackProgress::ShowNewPack() {
    StateManager* screens = SceneLookup::Screens();
    if (!screens) return;
    screens->ExitPopUp();
    screens->LoadPopup(ScreenNames::NEW_PACK);
}
