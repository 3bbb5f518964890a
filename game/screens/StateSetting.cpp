/*
 * Runs the settings popup, whose switch taps flip a stored option through OptionActions and then
 * redraw from the stored values. The player id takes a slower path: Start requests it, the answer
 * is put into PlatformServices::values on the main thread, and OnEnter copies it from there into
 * the texts. An id that arrives while the popup is open therefore shows at the next entry.
 */
#include "game/screens/StateSetting.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Clipboard.h"
#include "engine/platform/MainThreadDispatcher.h"
#include "engine/tween/ValueTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/data/GameData.h"
#include "game/levels/Constant.h"
#include "game/screens/FeedbackMail.h"
#include "game/screens/LinkOpener.h"
#include "game/screens/OptionActions.h"
#include "game/screens/RatingCotroller.h"
#include "game/screens/SceneLookup.h"
#include "game/screens/ToggleButton.h"

void StateSetting::Start() { GetAnalyticsInstanceId(); }

void StateSetting::OnEnter(bool isAnim) {
    RefreshSwitches();
    // OnExit fades this same group to zero, so a reopened popup would stay invisible without the
    // reset.
    if (_canvasGroup) _canvasGroup->SetAlpha(1.0f);
    GameState::OnEnter(isAnim);
    SetId(PlatformServices::values._pseudoId);
}

void StateSetting::OnExit(bool) {
    GameState::OnExit(true);
    if (_canvasGroup) engine::DoFade(*_canvasGroup, 0.0f, durationOut);
}

void StateSetting::OnCloseClicked() {
    if (StateManager* screens = SceneLookup::Screens()) screens->ExitPopUp();
}

void StateSetting::OnCopyClicked() {
    // The label doubles as the state: while it holds NOT_SET there is nothing to copy. What is
    // copied is the whole label, prefix included.
    if (!_textPlayerID || _textPlayerID->GetText().find(NOT_SET) != std::string::npos) return;
    engine::Clipboard::SetText(_textPlayerID->GetText());
    if (!_textTapToCopy) return;
    _textTapToCopy->SetText(COPIED);
    // A second tap within the 1.5 seconds drops the earlier timer, which would otherwise put the
    // prompt back too soon.
    copiedTimer_.Kill();
    engine::Text* tapToCopy = _textTapToCopy.Get();
    copiedTimer_ = engine::DelayedCall(
                       COPIED_SECONDS, [tapToCopy] { tapToCopy->SetText(TAP_TO_COPY); }, true)
                       .SetTarget(*tapToCopy);
}

void StateSetting::OnMailUsClicked() { LinkOpener::Open(FeedbackMail::ForThisDevice().Link(Constant::SUPPORT_MAIL)); }

void StateSetting::OnMoreGamesClicked() { LinkOpener::Open(std::string(Constant::MORE_GAMES_LINK)); }

void StateSetting::OnSoundClicked() {
    OptionActions::FlipSound();
    RefreshSwitches();
}

void StateSetting::OnVibrateClicked() {
    OptionActions::FlipVibrate();
    RefreshSwitches();
}

void StateSetting::OnRatingClicked() { RatingCotroller::Rate(); }

void StateSetting::OnLeaderboardClicked() { OptionActions::ShowLeaderboard(); }

void StateSetting::RefreshSwitches() {
    // The toggles on this popup too: a switch may have changed while it was closed.
    for (ToggleButton* toggle : GetGameObject().GetComponentsInChildren<ToggleButton>(true)) toggle->UpdateStatus();
    OptionActions::ShowSwitch(Sound.Get(), GameData::GetIsSound(), SoundOn, SoundOff);
    OptionActions::ShowSwitch(Vibrate.Get(), GameData::GetIsVibrate(), VibrateOn, VibrateOff);
}

void StateSetting::SetId(const std::string& id) {
    if (_textTapToCopy) _textTapToCopy->SetText(id.empty() ? "" : TAP_TO_COPY);
    if (_textPlayerID) _textPlayerID->SetText(PlayerIdText(id));
}

void StateSetting::GetAnalyticsInstanceId() {
    if (!PlatformServices::values.RequestAnalyticsInstanceId) return;
    // Looked up at request time, so the answer needs just this pointer to hop to the main thread.
    engine::MainThreadDispatcher* dispatcher = &engine::Engine::Current().Dispatcher();
    PlatformServices::values.RequestAnalyticsInstanceId([dispatcher](std::optional<std::string> id) {
        dispatcher->Enqueue([id = std::move(id)] {
            // A failed request leaves the id as it was.
            if (!id) {
                engine::Log::Warning(INSTANCE_ID_FAILED);
                return;
            }
            PlatformServices::values._pseudoId = *id;
        });
    });
}

std::string StateSetting::PlayerIdText(const std::string& id) {
    std::string text(PLAYER_ID_TEMPLATE_STRING);
    // An id of "abc" gives "User ID: abc". The template must contain the field, since the position
    // found is used unchecked.
    text.replace(text.find(PLAYER_ID_FIELD), PLAYER_ID_FIELD.size(), id.empty() ? std::string(NOT_SET) : id);
    return text;
}
