#include "game/screens/StateHome.h"

#include "game/data/GameData.h"

void StateHome::UpdateCoinQuanlity() {}

void StateHome::DoAnimIncreaseGem(int volume) { GameData::IncreaseGem(volume); }

void StateHome::UpdateProgressChest() {}

void StateHome::UpdatePiggyBankUI() {}

void StateHome::UpdateSpecialOfferAvailability() {}

void StateHome::UpdateEventOfferAvailable() {}

void StateHome::UpdatePrizeBoxSprite() {}
