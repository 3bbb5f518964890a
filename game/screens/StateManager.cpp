/*
 * Switches between full-screen states, one current at a time, and stacks popups above them. The
 * public load and exit calls do their checks and button changes at once, then start a coroutine
 * that shows or hides canvases, calls OnEnter and OnExit and waits out the animation.
 * `_showingPopups` runs from oldest to newest: its last entry gets the back key and closes first,
 * and its size sets the next popup's sorting order. `_isBusy` makes LoadState ignore requests,
 * while the shield's raycast target is switched on for the length of a transition. Start has to
 * come first, because it calls Init on the screens and enters the home screen.
 */
#include "game/screens/StateManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "game/core/ScreenNames.h"
#include "game/screens/GameState.h"
#include "game/screens/StateGame.h"

namespace {

constexpr const char* NO_POPUP_WARNING = "NO CURRENT POP-UP";

void SetCanvasEnabled(GameState* screen, bool enabled) {
    if (!screen) return;
    if (engine::Canvas* canvas = screen->ScreenCanvas()) canvas->SetEnabled(enabled);
}

// `openCount` is taken before the popup joins the list, so the first popup gets POPUP_SORTING + 0
// and one opened over two others gets POPUP_SORTING + 2.
void RaiseAboveOpenPopups(GameState* popup, std::size_t openCount) {
    engine::Canvas* canvas = popup ? popup->ScreenCanvas() : nullptr;
    if (!canvas) return;
    canvas->SetSortingOrder(StateManager::POPUP_SORTING + static_cast<int>(openCount));
}

// Run every frame (the coin texts), so each handle is read once.
GameState* FindByName(const std::vector<engine::Ref<GameState>>& screens, std::string_view name) {
    // Empty handles are skipped, and if two screens share a name the earlier one in the list wins.
    for (const engine::Ref<GameState>& ref : screens) {
        GameState* screen = ref.Get();
        if (screen && screen->Name() == name) return screen;
    }
    return nullptr;
}

}  // namespace

void StateManager::Start() {
    for (const engine::Ref<GameState>& state : states) {
        if (!state) continue;
        state->Init();
        SetCanvasEnabled(state.Get(), false);
    }
    for (const engine::Ref<GameState>& popup : popups) {
        if (!popup) continue;
        popup->Init();
        SetCanvasEnabled(popup.Get(), false);
    }
    // The home screen is reached through its name, so this file needs no knowledge of its class.
    _currentGameState = FindStateByName(ScreenNames::HOME);
    if (_currentGameState) {
        SetCanvasEnabled(_currentGameState.Get(), true);
        // Listeners hear the screen name before OnEnter, the same order as in ILoadState and
        // ILoadPopup.
        onScreenEntered.Invoke(std::string(ScreenNames::HOME));
        _currentGameState->OnEnter(false);
    } else {
        engine::Log::Error("No screen is named " + std::string(ScreenNames::HOME));
    }
    DisableShield();
}

void StateManager::Update() {
    if (!engine::Input::Current().BackKeyDown()) return;
    // While a popup is open the state below never sees the back key.
    if (!_showingPopups.empty()) {
        _showingPopups.back()->OnKeyBack();
        return;
    }
    if (_currentGameState) _currentGameState->OnKeyBack();
}

void StateManager::LoadState(std::string_view name) {
    if (_isBusy) return;
    if (_currentGameState && _currentGameState->Name() == name) {
        engine::Log::Error(name);
        return;
    }
    if (!FindStateByName(name)) {
        engine::Log::Error("No screen is named " + std::string(name));
        return;
    }
    // The coroutine gets its own string, because the caller's view may be gone by the time it
    // resumes after its wait.
    StartCoroutine(ILoadState(std::string(name)));
}

void StateManager::LoadPopup(std::string_view name) {
    if (!FindPopupByName(name)) {
        engine::Log::Error("No screen is named " + std::string(name));
        return;
    }
    // Home is included here because a popup can open over either screen; ExitPopUp shows both
    // groups again.
    SetTopRightButtonsShown(false, true);
    const bool open = std::any_of(_showingPopups.begin(), _showingPopups.end(), [name](const auto& popup) {
        return popup && popup->Name() == name;
    });
    if (open) return;
    StartCoroutine(ILoadPopup(std::string(name)));
}

void StateManager::ExitPopUp() {
    SetTopRightButtonsShown(true, true);
    // The coin texts are refreshed before the popup starts to leave, so a balance changed inside
    // it is already right when the screen below is uncovered.
    if (GameState* home = FindStateByName(ScreenNames::HOME)) home->RefreshCoinText();
    if (GameState* timeUp = FindPopupByName(ScreenNames::TIME_UP)) timeUp->RefreshCoinText();
    StartCoroutine(IExitPopUp());
}

void StateManager::ExitPopUpAll() {
    SetTopRightButtonsShown(true, false);
    StartCoroutine(IExitPopUpAll());
}

GameState* StateManager::FindStateByName(std::string_view name) const { return FindByName(states, name); }

GameState* StateManager::FindPopupByName(std::string_view name) const { return FindByName(popups, name); }

std::string StateManager::CurrentStateName() const {
    // During a switch this still gives the old state's name, since ILoadState replaces
    // `_currentGameState` only after its wait.
    return _currentGameState ? _currentGameState->Name() : std::string();
}

void StateManager::EnableShield() {
    if (Shield) Shield->SetRaycastTarget(true);
}

void StateManager::DisableShield() {
    if (Shield) Shield->SetRaycastTarget(false);
}

void StateManager::SetTopRightButtonsShown(bool shown, bool includeHome) {
    GameState* game = StateGame.Get();
    // A null entry is skipped in the loop, so passing false for `includeHome` leaves home's
    // buttons as they are.
    GameState* home = includeHome ? FindStateByName(ScreenNames::HOME) : nullptr;
    for (GameState* screen : {game, home}) {
        if (!screen) continue;
        if (shown) {
            screen->ShowTopRightFunctionButton();
        } else {
            screen->HideTopRightFunctionButton();
        }
    }
}

engine::Coroutine StateManager::ILoadState(std::string name) {
    _isBusy = true;
    EnableShield();
    GameState* previous = _currentGameState.Get();
    GameState* next = FindStateByName(name);
    SetCanvasEnabled(next, true);
    // The in-game screen brings its own panels in; only other states scale in.
    // Reported first: entering may open a popup of its own.
    onScreenEntered.Invoke(name);
    next->OnEnter(name != ScreenNames::GAME);
    // Both canvases stay enabled through the wait, so the old state's exit can be seen while the
    // new one enters.
    if (previous) previous->OnExit(true);
    co_await engine::Wait(STATE_SWITCH_DURATION);
    SetCanvasEnabled(previous, false);
    _isBusy = false;
    _currentGameState = next;
    DisableShield();
}

engine::Coroutine StateManager::ILoadPopup(std::string name) {
    _isBusy = true;
    EnableShield();
    GameState* popup = FindPopupByName(name);
    popup->GetGameObject().SetActive(true);
    RaiseAboveOpenPopups(popup, _showingPopups.size());
    SetCanvasEnabled(popup, true);
    // Closing a popup turns its taps off, so they must be turned on again each time it opens.
    popup->SetTakesTaps(true);
    onScreenEntered.Invoke(name);
    popup->OnEnter(true);
    _showingPopups.push_back(popup);
    co_await engine::Wait(popup->durationIn);
    _isBusy = false;
    DisableShield();
}

engine::Coroutine StateManager::IExitPopUp() {
    if (_showingPopups.empty()) {
        engine::Log::Warning(NO_POPUP_WARNING);
        co_return;
    }
    EnableShield();
    GameState* closing = _showingPopups.back().Get();
    // The popup object is gone, so there is no exit to play: its entry is dropped at once, without
    // a wait.
    if (!closing) {
        _showingPopups.pop_back();
        DisableShield();
        co_return;
    }
    // A tap on a popup on its way out would act on a screen that is going.
    closing->SetTakesTaps(false);
    closing->OnExit(true);
    co_await engine::Wait(closing->durationOut);
    // The popup captured above, even when another one opened above it meanwhile.
    auto found = std::find(_showingPopups.begin(), _showingPopups.end(), closing);
    if (found != _showingPopups.end()) _showingPopups.erase(found);
    DisableShield();
}

engine::Coroutine StateManager::IExitPopUpAll() {
    if (_showingPopups.empty()) {
        engine::Log::Warning(NO_POPUP_WARNING);
        co_return;
    }
    EnableShield();
    GameState* top = _showingPopups.back().Get();
    for (const engine::Ref<GameState>& popup : _showingPopups) {
        if (!popup) continue;
        popup->SetTakesTaps(false);
        // Popups under the top one vanish at once and get no OnExit; only the top one plays its
        // exit.
        if (popup != top) SetCanvasEnabled(popup.Get(), false);
    }
    if (top) top->OnExit(true);
    co_await engine::Wait(EXIT_ALL_DURATION);
    // The top canvas stays on until EXIT_ALL_DURATION has passed, or its exit would be cut off.
    SetCanvasEnabled(top, false);
    _showingPopups.clear();
    DisableShield();
}
