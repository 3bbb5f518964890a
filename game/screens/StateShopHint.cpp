/*
 * Publishes the shop instance, adds one pack to the stored hint stock on a purchase, and on
 * closing wakes the paused level.
 */
#include "game/screens/StateShopHint.h"

#include "game/data/GameData.h"
#include "game/gameplay/ComboBar.h"
#include "game/gameplay/GameManager.h"
#include "game/screens/SceneLookup.h"
#include "game/screens/StateGame.h"

void StateShopHint::Awake() { instance_ = engine::Ref<StateShopHint>(this); }

void StateShopHint::OnCloseClicked() {
    StateManager* screens = SceneLookup::Screens();
    if (screens) screens->ExitPopUp();
    if (GameManager* level = SceneLookup::LevelController()) level->OnResume();
    if (ComboBar* combo = ComboBar::I()) combo->ForceResumeCombo();
    // Redraws the hint button with the new stock; needs the state manager, unlike the two resumes
    // above.
    if (StateGame* game = screens ? screens->StateGame.Get() : nullptr) game->OnHintChange();
}

void StateShopHint::Grant() const { GameData::IncreaseHint(hintQuantity); }
