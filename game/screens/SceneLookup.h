// Look-ups of the scene singletons the screens and the clock talk to, which never create one:
// a partial scene (a test, a tool) without a level controller or a state machine simply has
// nothing to tell.
#pragma once

#include "engine/core/Find.h"
#include "game/gameplay/GameManager.h"
#include "game/screens/StateManager.h"

class SceneLookup {
public:
    SceneLookup() = delete;

    // The instance of a SingletonMono when the scene has one, else null.
    template <typename T>
    static T* Existing() {
        if (T::IsInstanceValid() || engine::FindObjectOfType<T>(true)) return T::I();
        return nullptr;
    }

    static GameManager* LevelController() { return Existing<GameManager>(); }
    static StateManager* Screens() { return Existing<StateManager>(); }
    static ::StateGame* GameScreen();
};
