/*
 * Publishes the shop instance, adds one pack to the stored freeze stock on a purchase, and on
 * closing hands control back to the paused level.
 */
#include "game/screens/StateShopFreeze.h"

#include "game/data/GameData.h"
#include "game/gameplay/ComboBar.h"
#include "game/gameplay/GameManager.h"
#include "game/screens/SceneLookup.h"
#include "game/screens/StateGame.h"

void StateShopFreeze::Awake() { instance_ = engine::Ref<StateShopFreeze>(this); }

void StateShopFreeze::OnCloseClicked() {
    StateManager* screens = SceneLookup::Screens();
    if (screens) screens->ExitPopUp();
    if (GameManager* level = SceneLookup::LevelController()) level->OnResume();
    if (ComboBar* combo = ComboBar::I()) combo->ForceResumeCombo();
    // Reached through the state manager, so without one only this refresh is skipped.
    if (StateGame* game = screens ? screens->StateGame.Get() : nullptr) game->UpdateBoosterUI();
}

void StateShopFreeze::Grant() const { GameData::IncreaseFreeze(freezeQuantity); }
