/*
 * Shows and hides the pass button through the holder's reference, and reports that no pass screen
 * was opened.
 */
#include "game/matchpass/MatchPassManager.h"

#include "engine/core/GameObject.h"

namespace DavoViziz::MatchPass {

void MatchPassManager::IncreaseProgress(int amount) {
    if (!_initialized) return;
    (void)amount;
}

void MatchPassManager::CheckMatchPassAvailable(const std::string& configData) { (void)configData; }

bool MatchPassManager::CheckToShowMatchPass(bool firstTimeCheck) {
    (void)firstTimeCheck;
    return false;
}

void MatchPassButton::SetActiveButton(bool active) {
    if (_button) _button->SetActive(active);
}

// A holder without a button reads as inactive, matching SetActiveButton, which then does nothing.
bool MatchPassButton::IsButtonActive() const { return _button && _button->ActiveSelf(); }

void MatchPassButton::OnExit() { SetActiveButton(false); }

}  // namespace DavoViziz::MatchPass
