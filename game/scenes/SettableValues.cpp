/*
 * Puts the shared static settings back to their defaults by calling the reset of each owner. The
 * smaller function covers what one game scene gathers, and the larger one adds configuration, ads,
 * platform and music hooks before running the smaller. An owner whose values are installed before
 * the scene is built belongs in the larger function alone, or building a scene would wipe them.
 */
#include "game/scenes/SettableValues.h"

#include "game/ads/AdsLimiter.h"
#include "game/ads/AdsManager.h"
#include "game/ads/RemoveAdChecker.h"
#include "game/ads/SessionFlag.h"
#include "game/audio/BackgroundMusicManager.h"
#include "game/audio/MusicHooks.h"
#include "game/gameplay/PlayState.h"
#include "game/matchpass/support/SoundList.h"
#include "game/meta/StateEventOffer.h"
#include "game/meta/StatePiggyBank.h"
#include "game/meta/StateSpecialOffer.h"
#include "game/screens/CustomButton.h"
#include "game/screens/StateAdbreak.h"
#include "game/screens/StateBoosterSelection.h"
#include "game/screens/StateClear.h"
#include "game/screens/StateNotEnoughLevel.h"
#include "game/screens/StateOpenChest.h"
#include "game/services/FirebaseRemoteConfigMgr.h"
#include "game/services/PlatformServices.h"

void SettableValues::ResetForGameScene() {
    PlayState::ResetValues();
    DavoViziz::SupportLib::CustomButton::ResetValues();
    DavoViziz::SupportLib::SoundList::ResetValues();
    BackgroundMusicManager::ResetValues();
    StateAdbreak::ResetValues();
    StateBoosterSelection::ResetValues();
    StateClear::ResetValues();
    StateEventOffer::ResetValues();
    StateNotEnoughLevel::ResetValues();
    StateOpenChest::ResetValues();
    StatePiggyBank::ResetValues();
    StateSpecialOffer::ResetValues();
}

void SettableValues::ResetAll() {
    FirebaseRemoteConfigMgr::ResetValues();
    VUzizuzezo::Ads::AdsLimiter::ResetValues();
    VUzizuzezo::Ads::AdsManager::ResetValues();
    VUzizuzezo::Ads::RemoveAdChecker::ResetValues();
    VUzizuzezo::Ads::SessionFlag::ResetValues();
    PlatformServices::ResetValues();
    MusicHooks::ResetValues();
    // Owners listed in the scene reset are covered here as well, so a new one needs adding to one
    // of the two functions, not both.
    ResetForGameScene();
}
