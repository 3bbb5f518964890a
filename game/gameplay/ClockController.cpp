/*
 * Counts a level's time down and turns what is left at the end into stars. _Update does the
 * counting, but the time stands still while the sound mixer is paused or one of the hold,
 * add-time, freeze or time-up flags is set, so whatever raises a flag must also see to lowering
 * it. The time reaches the screen through ShowTime, whose report of a changed text also paces the
 * ticking. OnClear starts IAddStar, which waits for running effects, drains the clock and then
 * hands over to the GameManager.
 */
#include "game/gameplay/ClockController.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/ValueTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/audio/AudioSystem.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/ScreenNames.h"
#include "game/data/SaveLoadManager.h"
#include "game/data/SavedLevel.h"
#include "game/gameplay/ComboBar.h"
#include "game/gameplay/GameManager.h"

namespace {

constexpr const char* TICK_SOUND = "Clock";
constexpr float TICK_VOLUME = 1.0f;
constexpr const char* FREEZE_SOUND = "activate_bonus";
constexpr float FREEZE_VOLUME = 0.8f;
// Levels above this one pause before the count-down.
constexpr int TUTORIAL_LEVEL = 0;
constexpr float COUNT_DOWN_LEAD = 0.5f;
constexpr float AFTER_COUNT_DOWN = 0.5f;
// The frost effect settles from this scale as it shows and grows back to it as it hides.
constexpr float FROST_POP_SCALE = 1.15f;

constexpr int SECONDS_PER_MINUTE = 60;

void SetShown(engine::Image* image, bool shown) {
    if (image) image->GetGameObject().SetActive(shown);
}

}  // namespace

// The freeze is reset before the buttons are refreshed, because RefreshBoosterButtons itself gives
// the button back only when isFreeze is false. Lowering isTimeUp lets a clock that had run out
// count again, once INIT_HOLD has passed.
void ClockController::Init(float current, float max) {
    ResetFreezeAtOnce();
    RefreshBoosterButtons();
    remainTime = current;
    maxTime = max;
    isTimeUp = false;
    ShowTime();
    isAnimating = true;
    // A second Init restarts the hold rather than letting the first one end it early.
    _holdTween.Kill();
    _holdTween = engine::DelayedCall(INIT_HOLD, [this] { isAnimating = false; }).SetTarget(*this);
}

void ClockController::_Update(float deltaTime) {
    // An advertisement covering the game holds every sound; the clock waits with them.
    if (engine::AudioSource::Mixer().IsPaused() || isAddingTime || isAnimating || isTimeUp) return;
    if (isFreeze) {
        const float before = freezeTimeCounter;
        freezeTimeCounter += deltaTime;
        // True only in the frame that crosses the limit, so EndFreeze runs once per freeze. The
        // time stays frozen through the fade as well, because isFreeze is lowered only when that
        // has finished.
        if (before <= FREEZE_DURATION && freezeTimeCounter > FREEZE_DURATION) EndFreeze();
        return;
    }
    remainTime = std::max(remainTime - deltaTime, 0.0f);
    // The text changes once per displayed second, which keeps the tick from sounding every frame.
    const bool newSecond = ShowTime();
    if (newSecond && remainTime > 0.0f && remainTime < WARNING_TIME) {
        AudioSystem::instance.playEffect(TICK_SOUND, TICK_VOLUME);
    }
    if (remainTime <= 0.0f) OnTimeUp();
}

void ClockController::OnTimeUp() {
    // Raised first, so _Update cannot report the same time-up again.
    isTimeUp = true;
    SaveLoadManager::ClearSaveGame();
    if (GameManager* level = GameManager::Existing()) {
        level->events.popupWanted.Invoke(ScreenNames::TIME_UP);
        level->OnTimeUp();
    }
    ComboBar::PauseComboBar();
}

void ClockController::StartFreeze() {
    isFreeze = true;
    if (Freeze) Freeze->SetInteractable(false);
    AudioSystem::instance.playEffect(FREEZE_SOUND, FREEZE_VOLUME);
    // An earlier freeze may still be fading out or waiting to hide its frost; either callback
    // would switch off part of the new one.
    _endFreezeFade.Kill();
    engine::Tweens::Kill(DELAY_END_FREEZE_TWEEN_ID);
    if (FreezeImage) {
        SetShown(FreezeImage.Get(), true);
        ExtensionMethods::SetAlpha(FreezeImage.Get(), 0.0f);
        engine::Tweens::KillTarget(*FreezeImage);
        engine::DoFade(*FreezeImage, 1.0f, freezeEffectDuration);
    }
    ShowFrostEffect();
    freezeTimeCounter = 0.0f;
}

void ClockController::EndFreeze() {
    if (!isFreeze) return;
    HideFrostEffect();
    _endFreezeFade.Kill();
    // Runs after the fade. isFreeze is lowered before the buttons are refreshed, and the frost is
    // hidden DELAY_END_FREEZE later, under an id through which a new freeze can cancel it.
    auto finish = [this] {
        SetShown(FreezeImage.Get(), false);
        isFreeze = false;
        RefreshBoosterButtons();
        engine::DelayedCall(DELAY_END_FREEZE, [this] { SetShown(FreezeEffect.Get(), false); })
            .SetId(std::string(DELAY_END_FREEZE_TWEEN_ID))
            .SetTarget(*this);
    };
    if (FreezeImage) {
        // Killing comes first, as it would also stop the fade started next.
        engine::Tweens::KillTarget(*FreezeImage);
        _endFreezeFade = engine::DoFade(*FreezeImage, 0.0f, freezeEffectDuration).OnComplete(finish);
        return;
    }
    _endFreezeFade = engine::DelayedCall(freezeEffectDuration, finish).SetTarget(*this);
}

// Stops the clock ahead of AddTime, whose tween lowers the flag when it completes; until then the
// clock stays stopped.
void ClockController::PrepareAddTime() { isAddingTime = true; }

// The target is fixed at the call: 10 s plus 30 counts up to 40. isAddingTime keeps _Update from
// subtracting while the tween writes remainTime.
void ClockController::AddTime(float amount) {
    isAddingTime = true;
    _addTimeTween.Kill();
    _addTimeTween = engine::To([this] { return remainTime; },
                               [this](float value) {
                                   remainTime = value;
                                   ShowTime();
                               },
                               remainTime + amount, ADD_TIME_DURATION)
                        .SetTarget(*this)
                        .OnComplete([this] { isAddingTime = false; });
}

void ClockController::OnClear() { StartCoroutine(IAddStar(true)); }

engine::Coroutine ClockController::IAddStar(bool checkEffectCardList) {
    if (checkEffectCardList) {
        co_await engine::Until([] { return GameManager::NumPlayingEffect() <= 0; });
    }
    ResetFreezeAtOnce();
    const GameManager* level = GameManager::Existing();
    if (level && level->CurrentLevel() > TUTORIAL_LEVEL) co_await engine::Wait(COUNT_DOWN_LEAD);

    // A NaN is kept by min and fails the loop's test at once.
    remainTime = std::min(remainTime, MAX_COUNTED_TIME);
    float counted = 0.0f;
    // With nothing left the loop is skipped and no star is given. The GameManager is looked up
    // anew after the waits, as it may be gone by then.
    while (remainTime > 0.0f) {
        remainTime -= STAR_STEP_SECONDS;
        counted += STAR_STEP_SECONDS;
        ShowTime();
        // One star per started block: a full block, or whatever was left at the end.
        if (counted >= static_cast<float>(SECONDS_PER_STAR) || remainTime <= 0.0f) {
            counted = 0.0f;
            if (GameManager* controller = GameManager::Existing()) controller->events.clearStarEarned.Invoke();
        }
        co_await engine::Wait(STAR_STEP_INTERVAL);
    }
    // The last step can overshoot below zero.
    remainTime = 0.0f;
    ShowTime();
    co_await engine::Wait(AFTER_COUNT_DOWN);
    if (GameManager* controller = GameManager::Existing()) controller->AfterClockAddStar();
}

void ClockController::_Reset() { ShowText(FormatTime(0.0f)); }

// Rounds down, so 65.7 s shows as 01:05. The cap is applied before the conversion to int, which is
// undefined for a value too large to fit.
std::string ClockController::FormatTime(float seconds) {
    // Written so NaN reads as 0 too.
    const float shown = seconds > 0.0f ? std::min(seconds, MAX_SHOWN_TIME) : 0.0f;
    const int whole = static_cast<int>(std::floor(shown));
    char text[16] = {};
    std::snprintf(text, sizeof(text), "%02d:%02d", whole / SECONDS_PER_MINUTE, whole % SECONDS_PER_MINUTE);
    return text;
}

bool ClockController::ShowTime() { return ShowText(FormatTime(remainTime)); }

// The last text is remembered even without a TimeText, so the result still tells when a new second
// begins.
bool ClockController::ShowText(const std::string& text) {
    if (text == _shownText) return false;
    _shownText = text;
    if (TimeText) TimeText->SetText(text);
    return true;
}

// Cancels the pending callbacks of EndFreeze too, so none of them runs later. The freeze button is
// left alone; Init refreshes it afterwards.
void ClockController::ResetFreezeAtOnce() {
    isFreeze = false;
    _endFreezeFade.Kill();
    engine::Tweens::Kill(DELAY_END_FREEZE_TWEEN_ID);
    if (FreezeImage) {
        engine::Tweens::KillTarget(*FreezeImage);
        ExtensionMethods::SetAlpha(FreezeImage.Get(), 0.0f);
        SetShown(FreezeImage.Get(), false);
    }
    if (FreezeEffect) {
        engine::Tweens::KillTarget(*FreezeEffect);
        engine::Tweens::KillTarget(FreezeEffect->GetTransform());
        ExtensionMethods::SetAlpha(FreezeEffect.Get(), 0.0f);
        FreezeEffect->GetTransform().SetLocalScale(engine::Vector3::One());
        SetShown(FreezeEffect.Get(), false);
    }
}

void ClockController::ShowFrostEffect() {
    if (!FreezeEffect) return;
    SetShown(FreezeEffect.Get(), true);
    // The fade runs on the image and the scaling on its transform, so both targets have to be
    // cleared.
    engine::Tweens::KillTarget(*FreezeEffect);
    engine::Tweens::KillTarget(FreezeEffect->GetTransform());
    ExtensionMethods::SetAlpha(FreezeEffect.Get(), 0.0f);
    FreezeEffect->GetTransform().SetLocalScale(engine::Vector3::One() * FROST_POP_SCALE);
    engine::DoFade(*FreezeEffect, 1.0f, freezeEffectDuration);
    engine::DoScale(FreezeEffect->GetTransform(), 1.0f, freezeEffectDuration).SetEase(engine::Ease::OutBack);
}

void ClockController::HideFrostEffect() {
    if (!FreezeEffect) return;
    engine::Tweens::KillTarget(*FreezeEffect);
    engine::Tweens::KillTarget(FreezeEffect->GetTransform());
    engine::DoFade(*FreezeEffect, 0.0f, freezeEffectDuration);
    engine::DoScale(FreezeEffect->GetTransform(), FROST_POP_SCALE, freezeEffectDuration);
}

// Listeners of boostersChanged take over completely; the freeze button is set here only when there
// are none, or no GameManager.
void ClockController::RefreshBoosterButtons() {
    GameManager* level = GameManager::Existing();
    if (level && level->events.boostersChanged.ListenerCount() > 0) {
        level->events.boostersChanged.Invoke();
        return;
    }
    // Without the in-game screen nobody else gives the freeze button back.
    if (Freeze && !isFreeze) Freeze->SetInteractable(true);
}

void ClockController::SaveTo(SavedLevel& level) const {
    level.remainTime = remainTime;
    level.maxTime = maxTime;
}

// Going through Init ends any running freeze and holds the restored clock for INIT_HOLD.
void ClockController::RestoreFrom(const SavedLevel& level) { Init(level.remainTime, level.maxTime); }
