// The seasonal event offer popup ("StateEventOffer"): three packs taken in order until the end
// date of the remote value eventOffer. The number of packs taken is kept under the whole
// eventOffer text, so a new event starts again at the first pack.
#pragma once

#include <array>
#include <chrono>
#include <optional>

#include "engine/core/Ref.h"
#include "game/screens/GameState.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

class StateEventOffer : public GameState {
public:
    struct Values {
        // When true, the next entry shows without the enter animation; cleared by it.
        bool ShouldShowWithoutAnim = false;

        bool operator==(const Values&) const = default;
    };

    static Values values;

    static void ResetValues() { values = {}; }

    static constexpr int CoinPack01 = 200;
    static constexpr int HintPack01 = 8;
    static constexpr int FreezePack01 = 8;
    static constexpr int CoinPack02 = 1200;
    static constexpr int HintPack02 = 20;
    static constexpr int FreezePack02 = 20;
    static constexpr int CoinPack03 = 5000;
    static constexpr int HintPack03 = 75;
    static constexpr int FreezePack03 = 75;
    static constexpr int PACK_COUNT = 3;
    static constexpr const char* SOUND_NAME = "Sound -004";

    // Scene references: the count-down copied from the home screen and the highlight of each
    // pack.
    engine::Ref<engine::Text> TimeLeft;
    engine::Ref<engine::GameObject> HLPack1;
    engine::Ref<engine::GameObject> HLPack2;
    engine::Ref<engine::GameObject> HLPack3;
    // Per pack: its buy button (only the pack on offer takes taps), and the marks of a pack
    // already taken and of one still to come.
    std::array<engine::Ref<engine::Button>, PACK_COUNT> BuyButtons{};
    std::array<engine::Ref<engine::GameObject>, PACK_COUNT> TakenMarks{};
    std::array<engine::Ref<engine::GameObject>, PACK_COUNT> LockedMarks{};

    // -1 without an event; else the pack on offer (0, 1, 2) or 3 when all were taken.
    static int EventOfferIndex();
    // An event runs, a pack is left, and its end date lies ahead.
    static bool HasSomeThingToBuy();
    // From the device's local now to the event's end date; nothing without a readable date.
    static std::optional<std::chrono::seconds> TimeToEventEnd();
    // Stores that `pack` packs (1 to 3) of this event are taken.
    static void OnBoughtPack(int pack);

    void OnEnter(bool isAnim = true) override;
    void OnExit(bool isAnim = true) override;
    void OnKeyBack() override;
    void Update() override;

    void OnCloseClick();
    void OnBoughtPack01();
    void OnBoughtPack02();
    void OnBoughtPack03();

private:
    void Highlight(int index);
    void MarkPacks(int index);
    void TakePack(int pack, int coins, int hints, int freezes);
};

inline StateEventOffer::Values StateEventOffer::values;
