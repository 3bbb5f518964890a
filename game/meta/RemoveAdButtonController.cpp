#include "game/meta/RemoveAdButtonController.h"

void RemoveAdButtonController::EnterHome() {}

void RemoveAdButtonController::OnOpenShop() {}

void RemoveAdButtonController::OnOpenSpecialOffer() {}
