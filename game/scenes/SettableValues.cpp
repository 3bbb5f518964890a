#include "game/scenes/SettableValues.h"

#include "game/ads/AdsLimiter.h"
#include "game/ads/AdsManager.h"
#include "game/ads/RemoveAdChecker.h"
#include "game/ads/SessionFlag.h"
#include "game/gameplay/PlayState.h"
#include "game/screens/CustomButton.h"
#include "game/services/FirebaseRemoteConfigMgr.h"
#include "game/services/PlatformServices.h"

void SettableValues::ResetForGameScene() {
    PlayState::ResetValues();
    DavoViziz::SupportLib::CustomButton::ResetValues();
}

void SettableValues::ResetAll() {
    FirebaseRemoteConfigMgr::ResetValues();
    VUzizuzezo::Ads::AdsLimiter::ResetValues();
    VUzizuzezo::Ads::AdsManager::ResetValues();
    VUzizuzezo::Ads::RemoveAdChecker::ResetValues();
    VUzizuzezo::Ads::SessionFlag::ResetValues();
    PlatformServices::ResetValues();
    ResetForGameScene();
}
