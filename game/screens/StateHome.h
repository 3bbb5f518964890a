// The home screen (state "Home"): next level, coin balance, the two chests, and the entries to
// play, the shop, the settings, the piggy bank, the offers and the leaderboard. On every entry
// it may open one offer popup by itself; while shown it runs the offer count-downs.
#pragma once

#include <string>

#include "game/screens/GameState.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

class StateHome : public GameState {
public:
    // Event keys of the automatic offer popups.
    static constexpr const char* AutoShowSpecialOffer = "AutoShowSpecialOffer";
    static constexpr const char* AutoShowPiggyBank = "AutoShowPiggyBank";

    // The special offer entry and its count-down, and the event offer's count-down; the shop
    // and the offer popups read them.
    engine::Button* ButtonSpecialOffer = nullptr;
    engine::Text* TimeLeft = nullptr;
    engine::Text* TimeLeftEventOffer = nullptr;

    // The coin text from the balance.
    void UpdateCoinQuanlity();
    void RefreshCoinText() override { UpdateCoinQuanlity(); }
    // Adds `volume` coins and flies them into the balance.
    void DoAnimIncreaseGem(int volume);
    void UpdateProgressChest();
    void UpdatePiggyBankUI();
    void UpdateSpecialOfferAvailability();
    void UpdateEventOfferAvailable();
    // The special offer icon: blue for the no-ads bundle, red otherwise.
    void UpdatePrizeBoxSprite();
};
