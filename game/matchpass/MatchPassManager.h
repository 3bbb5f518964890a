// Runs the seasonal match pass inside the game. Until a season document has been parsed the
// controller is not initialized and counting progress does nothing.
#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "game/matchpass/support/MonoSingleton.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace DavoViziz::MatchPass {

class MatchPassManager : public DavoViziz::MonoSingleton<MatchPassManager> {
public:
    // A season parsed successfully.
    bool _initialized = false;

    bool IsInitialized() const { return _initialized; }

    // Counts `amount` cleared levels toward the season; nothing without a season.
    void IncreaseProgress(int amount);

    // Picks up the season from the remote "MatchPassData" text on each home screen entry;
    // nothing yet, so the pass button stays hidden.
    void CheckMatchPassAvailable(const std::string& configData);
    // Opens the pass screen by itself when it should; whether it did. Never without a season.
    bool CheckToShowMatchPass(bool firstTimeCheck);
};

// The pass button on the home screen. The holder carrying this component stays active so the
// home screen can always find it and place it; only the button below it is shown or hidden.
class MatchPassButton : public DavoViziz::MonoSingleton<MatchPassButton> {
public:
    // The visible button under the holder.
    engine::Ref<engine::GameObject> _button;

    void SetActiveButton(bool active);
    bool IsButtonActive() const;
    void OnEnter() {}
    // The home screen was left: the button hides.
    void OnExit();
};

}  // namespace DavoViziz::MatchPass
