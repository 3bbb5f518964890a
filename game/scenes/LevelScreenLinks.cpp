/*
 * Subscribes the in-game screen and the state machine to the level's events. Each listener is
 * registered with its screen as owner while its lambda holds that screen by plain reference, so it
 * must not outlive the owner. Connecting the same pair twice would add every listener a second
 * time.
 */
#include "game/scenes/LevelScreenLinks.h"

#include <functional>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/core/ScreenNames.h"
#include "game/data/SavedLevel.h"
#include "game/gameplay/GameManager.h"
#include "game/screens/StateAdbreak.h"
#include "game/screens/StateGame.h"
#include "game/screens/StateManager.h"

namespace {

void ConnectGameScreen(LevelEvents& events, StateGame& game) {
    events.started.AddListener(game, [&game] { game.OnStartNewLevel(); });
    events.matched.AddListener(game, [&game](engine::Vector3 point, int combo) { game.OnMatch(point, combo); });
    events.clearStarEarned.AddListener(game, [&game] { game.AddStarOnClear(); });
    events.preboosterTimeDue.AddListener(game, [&game] { game.OnUsePreboosterTime(); });
    events.boostersChanged.AddListener(game, [&game] { game.UpdateBoosterUI(); });
    // Saving fills a field of the record it is handed; restoring reads that field back and then
    // redraws the star text.
    events.saving.AddListener(game, [&game](SavedLevel& level) { level.starCount = game.StarCount; });
    events.restoring.AddListener(game, [&game](const SavedLevel& level) {
        game.StarCount = level.starCount;
        game.UpdateStarQuanlityText();
    });
    // One assigned function, not a listener with an owner, so it holds a Ref and answers 0 once
    // the screen is gone.
    events.levelStars = [screen = engine::Ref<StateGame>(game)] { return screen ? screen->StarCount : 0; };
}

void ConnectStateMachine(LevelEvents& events, StateManager& screens) {
    events.popupWanted.AddListener(screens, [&screens](std::string_view name) { screens.LoadPopup(name); });
    events.cleared.AddListener(screens, [&screens] { screens.EnableShield(); });
    events.adBreakDue.AddListener(screens, [&screens](const std::function<void()>& resume) {
        // Without the popup nothing here would call resume later, so it is called at once.
        if (!screens.FindPopupByName(ScreenNames::AD_BREAK)) {
            engine::Log::Warning("No advertisement-break popup in the scene");
            resume();
            return;
        }
        // The break's popup gives play back once its interstitial is over.
        StateAdbreak::values.callback = resume;
        // Opened after the callback is stored, so the popup finds it in place.
        screens.LoadPopup(ScreenNames::AD_BREAK);
    });
}

}  // namespace

void LevelScreenLinks::Connect(GameManager& level, StateManager& screens) {
    // With no in-game screen, levelStars is not assigned here, but the state machine is still
    // connected.
    if (screens.StateGame) ConnectGameScreen(level.events, *screens.StateGame);
    ConnectStateMachine(level.events, screens);
}
