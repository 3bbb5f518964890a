/*
 * Sells three packs one after another until a remotely configured end date. The remote text has
 * two uses: the part before its first comma is parsed as the end date, and the whole text is the
 * PlayerPrefs key for the number of packs taken. That number doubles as the zero-based index of
 * the pack on offer, from which entry sets the highlight, the buy buttons and the marks. A
 * purchase stores the new number first, then closes the popup and pays the rewards.
 */
#include "game/meta/StateEventOffer.h"

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/platform/WallClock.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/audio/AudioSystem.h"
#include "game/core/TimeFromEventHelper.h"
#include "game/core/UsDateParser.h"
#include "game/data/GameData.h"
#include "game/screens/SceneLookup.h"
#include "game/screens/StateHome.h"
#include "game/services/FirebaseRemoteConfigMgr.h"

namespace {

StateHome* Home() {
    StateManager* screens = SceneLookup::Screens();
    return screens ? screens->StateHome.Get() : nullptr;
}

const std::string& EventText() { return FirebaseRemoteConfigMgr::values.eventOffer; }

// UTC shifted by the device's offset at that moment, so the result carries no zone and compares
// directly with the parsed end date.
std::chrono::local_seconds LocalNow() {
    const engine::WallClock& clock = engine::Engine::Current().Clock();
    const engine::WallClock::TimePoint utc = clock.UtcNow();
    return std::chrono::local_seconds{
        std::chrono::floor<std::chrono::seconds>(utc.time_since_epoch() + clock.LocalOffset(utc))};
}

std::optional<std::chrono::local_seconds> EventEnd() {
    const std::string& text = EventText();
    // Without a comma, find returns npos and substr keeps the whole text, so a bare date is parsed
    // too.
    return UsDateParser::Parse(std::string_view(text).substr(0, text.find(',')));
}

void SetActive(engine::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace

int StateEventOffer::EventOfferIndex() {
    if (EventText().empty()) return -1;
    return engine::PlayerPrefs::GetInt(EventText(), 0);
}

bool StateEventOffer::HasSomeThingToBuy() {
    // After the last pack the stored number is 3, and 3 > 2 ends the offer even before its date.
    if (EventText().empty() || EventOfferIndex() > PACK_COUNT - 1) return false;
    std::optional<std::chrono::local_seconds> end = EventEnd();
    return end && *end > LocalNow();
}

std::optional<std::chrono::seconds> StateEventOffer::TimeToEventEnd() {
    std::optional<std::chrono::local_seconds> end = EventEnd();
    if (!end) return std::nullopt;
    // Negative once the end date has passed.
    return *end - LocalNow();
}

void StateEventOffer::OnBoughtPack(int pack) {
    if (EventText().empty()) return;
    // Storing 1 after the first pack makes EventOfferIndex return 1, the index of the second pack.
    engine::PlayerPrefs::SetInt(EventText(), pack);
}

void StateEventOffer::OnEnter(bool) {
    TimeFromEventHelper::OnEventExecute(StateHome::AutoShowSpecialOffer);
    // The caller's animation argument is ignored; the flag alone decides, and it is cleared below
    // so that it holds for one entry.
    const bool animate = !values.ShouldShowWithoutAnim;
    if (_canvasGroup) {
        _canvasGroup->SetAlpha(animate ? 0.0f : 1.0f);
        if (animate) engine::DoFade(*_canvasGroup, 1.0f, durationIn);
    }
    if (animate) AudioSystem::instance.playEffect(SOUND_NAME);
    const int index = EventOfferIndex();
    Highlight(index);
    MarkPacks(index);
    GameState::OnEnter(animate);
    values.ShouldShowWithoutAnim = false;
}

void StateEventOffer::OnExit(bool isAnim) {
    if (StateHome* home = Home()) home->UpdateEventOfferAvailable();
    GameState::OnExit(isAnim);
    if (_canvasGroup) engine::DoFade(*_canvasGroup, 0.0f, durationOut);
}

void StateEventOffer::OnKeyBack() {}

void StateEventOffer::Update() {
    engine::Canvas* canvas = ScreenCanvas();
    if (!canvas || !canvas->Enabled() || !TimeLeft) return;
    StateHome* home = Home();
    if (home && home->TimeLeftEventOffer) TimeLeft->SetText(home->TimeLeftEventOffer->GetText());
}

void StateEventOffer::OnCloseClick() {
    if (StateManager* screens = SceneLookup::Screens()) screens->ExitPopUp();
}

void StateEventOffer::OnBoughtPack01() { TakePack(1, CoinPack01, HintPack01, FreezePack01); }

void StateEventOffer::OnBoughtPack02() { TakePack(2, CoinPack02, HintPack02, FreezePack02); }

void StateEventOffer::OnBoughtPack03() { TakePack(3, CoinPack03, HintPack03, FreezePack03); }

void StateEventOffer::Highlight(int index) {
    // At 3 (every pack taken) or -1 (no event) the highlights keep their last state.
    if (index < 0 || index >= PACK_COUNT) {
        engine::Log::Warning("No event pack to highlight at index " + std::to_string(index));
        return;
    }
    SetActive(HLPack1.Get(), index == 0);
    SetActive(HLPack2.Get(), index == 1);
    SetActive(HLPack3.Get(), index == 2);
}

void StateEventOffer::MarkPacks(int index) {
    // Index 1 marks pack 0 as taken, makes pack 1 buyable and locks pack 2. Index 3 marks all
    // three as taken; -1 locks all three.
    for (int i = 0; i < PACK_COUNT; ++i) {
        const auto slot = static_cast<std::size_t>(i);
        if (BuyButtons[slot]) BuyButtons[slot]->SetInteractable(i == index);
        SetActive(TakenMarks[slot].Get(), i < index);
        SetActive(LockedMarks[slot].Get(), i > index);
    }
}

void StateEventOffer::TakePack(int pack, int coins, int hints, int freezes) {
    // Stored before closing, so the home screen refresh in OnExit finds the new number.
    OnBoughtPack(pack);
    OnCloseClick();
    GameData::IncreaseHint(hints);
    GameData::IncreaseFreeze(freezes);
    StateHome* home = Home();
    if (!home) {
        // Coins take one of two routes, added here directly or handed to the home screen's
        // animation, so they are not paid twice.
        GameData::IncreaseGem(coins);
        return;
    }
    home->DoAnimIncreaseGem(coins);
    home->UpdateSpecialOfferAvailability();
}
