// The booster selection before every level ("StateBoosterSelect"): the level number, the two
// pre-boosters (magnet and extra time) with their switches, and the play button that starts
// the level.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "game/data/PreBoosterChoice.h"
#include "game/screens/GameState.h"

namespace engine {
class Button;
class GameObject;
class RectTransform;
class Text;
}  // namespace engine

class StateBoosterSelection : public GameState {
public:
    static constexpr const char* MagnetKey = PreBoosterChoice::MAGNET_KEY;
    static constexpr const char* TimeKey = PreBoosterChoice::TIME_KEY;
    // The slots unlock above these stored 0-based levels.
    static constexpr int MAGNET_LOCKED_UP_TO = 13;
    static constexpr int TIME_LOCKED_UP_TO = 18;
    static constexpr float MAIN_WIDTH = 648.5f;
    static constexpr float MAIN_HEIGHT = 805.1393f;
    // The level starts this long (unscaled) after the interstitial before it ended.
    static constexpr float START_AFTER_AD_DELAY = 0.1f;

    struct Values {
        // Set by the home screen's play button just before opening; consumed on entry.
        bool IsFromHome = false;
        // Set by the pause and fail popups when the level is replayed; LastScreen names which.
        bool OpenWhenRestart = false;
        std::string LastScreen;
    };

    static Values values;

    static void ResetValues() { values = {}; }

    // Scene references.
    engine::Ref<engine::RectTransform> RtMain;
    engine::Ref<engine::Text> LevelText;
    engine::Ref<engine::Button> ButtonPlay;
    engine::Ref<engine::GameObject> MagnetLockedPart;
    engine::Ref<engine::GameObject> MagnetUnlockedPart;
    engine::Ref<engine::GameObject> TimeLockedPart;
    engine::Ref<engine::GameObject> TimeUnlockedPart;
    engine::Ref<engine::Text> MagnetQuantity;
    engine::Ref<engine::Text> TimeQuantity;
    engine::Ref<engine::GameObject> MagnetActivePart;
    engine::Ref<engine::GameObject> MagnetDisactivePart;
    engine::Ref<engine::GameObject> MagnetOutOfStockPart;
    engine::Ref<engine::GameObject> TimeActivePart;
    engine::Ref<engine::GameObject> TimeDisactivePart;
    engine::Ref<engine::GameObject> TimeOutOfStockPart;
    engine::Ref<engine::GameObject> ButtonClose;
    // From entering until durationIn has passed; Play is ignored meanwhile.
    bool isAnimating = false;

    // The remembered pre-booster switches ("magnetActive" / "timeActive" equal 1).
    static bool IsMagnetActive();
    static bool IsTimeActive();

    void OnEnter(bool isAnim = true) override;
    void OnExit(bool isAnim = true) override;
    // The back key does nothing here.
    void OnKeyBack() override;

    // Stocks into their texts and the remembered switches, kept on only while stocked.
    void CheckHistoryAndUpdateUI();

    // Bound to the slots, the close button and Play.
    void OnMagnetClicked();
    void OnTimeBoosterClicked();
    void OnCloseClicked();
    void OnPlayClicked();

    // Whether the current opening came from the home screen.
    bool OpenedFromHome() const { return _openedFromHome; }

private:
    // One pre-booster slot's looks, its stock and its switch.
    struct PreBooster {
        const char* key = nullptr;
        engine::GameObject* active = nullptr;
        engine::GameObject* inactive = nullptr;
        engine::GameObject* outOfStock = nullptr;
        int stock = 0;
    };
    PreBooster MagnetSlot() const;
    PreBooster TimeSlot() const;
    static void SwitchOn(const PreBooster& slot);
    static void SwitchOff(const PreBooster& slot);
    static void ShowUnlocked(engine::GameObject* locked, engine::GameObject* unlocked, bool isUnlocked);
    // Toggles the slot, or swaps this popup for the booster's shop when it is out of stock.
    void OnSlotClicked(const PreBooster& slot, std::string_view shop);
    void StartLevel();
    void TrackLevelStart(int shownLevel) const;

    bool _openedFromHome = false;
};

inline StateBoosterSelection::Values StateBoosterSelection::values;
