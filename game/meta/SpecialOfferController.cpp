/*
 * Runs the special offer's periods and decides which bundle is on offer. Init starts a new period
 * once the stored timestamp allows it, which stamps the time and raises the stored period count.
 * That count's parity, with the two purchase states, then picks the offer.
 */
#include "game/meta/SpecialOfferController.h"

#include <algorithm>
#include <limits>

#include "engine/prefs/PlayerPrefs.h"
#include "game/ads/AdsManager.h"
#include "game/core/TimeFromEventHelper.h"
#include "game/data/StoredCounter.h"
#include "game/screens/SceneLookup.h"
#include "game/screens/StateHome.h"
#include "game/screens/StateShop.h"

namespace {

constexpr int BEGINNER_TAKEN = 1;
// The period count before the first period starts.
constexpr int NO_PERIOD = -1;

bool BeginnerTaken() { return engine::PlayerPrefs::GetInt(StateShop::BEGINNER_KEY) == BEGINNER_TAKEN; }

bool AdsRemoved() { return VUzizuzezo::Ads::AdsManager::I()->IsAdsRemoved(); }

StateHome* Home() {
    StateManager* screens = SceneLookup::Screens();
    return screens ? screens->StateHome.Get() : nullptr;
}

}  // namespace

void SpecialOfferController::Awake() { Init(); }

void SpecialOfferController::Init() {
    if (TimeFromEventHelper::MeetConditionToExecuteNextEvent(keyEvent, totoalWaitingHour)) ResetSpecialOffer();
}

void SpecialOfferController::ResetSpecialOffer() {
    TimeFromEventHelper::OnEventExecute(keyEvent);
    StoredCounter::Increase(refreshTime, NO_PERIOD, NO_PERIOD);
    // Comes after the count is raised, so the home screen refreshes against the new period;
    // without a home screen only the stored state changes.
    if (StateHome* home = Home()) home->UpdatePrizeBoxSprite();
}

int SpecialOfferController::RefreshTime() {
    return StoredCounter::Read(refreshTime, NO_PERIOD, NO_PERIOD, std::numeric_limits<int>::max());
}

void SpecialOfferController::_Update() {
    const auto period = std::chrono::hours{totoalWaitingHour};
    const auto left = std::chrono::duration_cast<std::chrono::seconds>(period - TimeFromEventHelper::TimeFromEvent(keyEvent));
    // The remainder turns negative once a period is overdue: 50 hours after the stamp it is -2
    // hours, shown as 0.
    timeToNextSpecialOffer = std::max(left, std::chrono::seconds::zero());
}

bool SpecialOfferController::CanShowSpecialBeginer() { return !BeginnerTaken(); }

// Taking the beginner bundle alone does not end the offer; it stays until ads are removed too.
bool SpecialOfferController::CanShowSpecial() { return BeginnerTaken() ? !AdsRemoved() : true; }

bool SpecialOfferController::ShouldShowRemoveAd() {
    if (AdsRemoved()) return false;
    // Until a bundle is taken, odd periods offer no ads and even ones the beginner bundle.
    if (RefreshTime() % 2 == 1) return true;
    // Reached with an even count, or with -1, since -1 % 2 is -1 in C++. At count 2 this offers no
    // ads only if the beginner bundle is already taken.
    return BeginnerTaken();
}
