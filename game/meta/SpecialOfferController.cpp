#include "game/meta/SpecialOfferController.h"

void SpecialOfferController::Awake() { Init(); }

void SpecialOfferController::Init() {}

void SpecialOfferController::ResetSpecialOffer() {}

int SpecialOfferController::RefreshTime() { return -1; }

void SpecialOfferController::_Update() {}

bool SpecialOfferController::CanShowSpecialBeginer() { return true; }

bool SpecialOfferController::CanShowSpecial() { return false; }

bool SpecialOfferController::ShouldShowRemoveAd() { return false; }
