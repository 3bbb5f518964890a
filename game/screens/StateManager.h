// Owns every screen: switches the current state, opens and closes popups (stacked, the newest
// on top), routes the back key to the top-most screen, and guards transitions with a busy flag
// and an invisible input shield. Screens are found by the name of their scene object, compared
// exactly. A name that matches no screen is logged and ignored.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/coroutine/Coroutine.h"
#include "engine/ui/UiEvent.h"
#include "game/core/SingletonMono.h"

namespace engine {
class Graphic;
}  // namespace engine

class GameState;
class StateGame;
class StateHome;
class StateTimeUp;

class StateManager : public SingletonMono<StateManager> {
public:
    static constexpr bool BUILT_BY_SCENE = true;
    // A state switch waits this long before the previous state's canvas goes.
    static constexpr float STATE_SWITCH_DURATION = 0.3f;
    // Closing all popups waits this fixed time, whatever the top popup's durationOut.
    static constexpr float EXIT_ALL_DURATION = 0.4f;
    // An opened popup's canvas sorts above every state and every popup already open.
    static constexpr int POPUP_SORTING = 100;

    // Every full screen and every popup; filled in the scene.
    std::vector<engine::Ref<GameState>> states;
    std::vector<engine::Ref<GameState>> popups;
    // Invisible full-screen graphic above all screens; as a touch target it swallows touches.
    engine::Ref<engine::Graphic> Shield;
    engine::Ref<GameState> _currentGameState;
    // A state switch or a popup opening runs.
    bool _isBusy = false;
    // Direct references to the in-game screen, the home screen and the time-up popup; set in
    // the scene.
    engine::Ref<::StateGame> StateGame;
    engine::Ref<::StateHome> StateHome;
    engine::Ref<::StateTimeUp> StateTimeUp;
    // Open popups in opening order; the last is the top.
    std::vector<engine::Ref<GameState>> _showingPopups;
    // Fired with a screen's name each time a state or a popup starts entering.
    engine::UiEvent<const std::string&> onScreenEntered;

    bool IsBusy() const { return _isBusy; }

    // Initialises every screen and shows the home screen.
    void Start() override;
    // Routes the back key.
    void Update() override;

    void LoadState(std::string_view name);
    void LoadPopup(std::string_view name);
    // Closes the top popup.
    void ExitPopUp();
    void ExitPopUpAll();
    GameState* FindStateByName(std::string_view name) const;
    GameState* FindPopupByName(std::string_view name) const;
    std::string CurrentStateName() const;
    // Make the shield a touch target, or not.
    void EnableShield();
    void DisableShield();

private:
    // The top-right buttons of the in-game screen and, with includeHome, the home screen.
    void SetTopRightButtonsShown(bool shown, bool includeHome);

    // Take the name by value: a coroutine outlives its caller's string.
    engine::Coroutine ILoadState(std::string name);
    engine::Coroutine ILoadPopup(std::string name);
    engine::Coroutine IExitPopUp();
    engine::Coroutine IExitPopUpAll();
};
