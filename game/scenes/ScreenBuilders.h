// The screens of the game scene, built in groups. Each group makes one canvas per screen (a root
// object named after the screen, SceneUi::ScreenCanvas), puts the screen component on it, lays
// it out in the game's UI kit and adds it to the set; the scene then hands the set to the state
// machine.
#pragma once

#include <vector>

namespace engine {
class Scene;
}  // namespace engine

class GameState;
class StateGame;
class StateHome;
class StateTimeUp;

struct ScreenSet {
    engine::Scene& scene;
    StateGame& game;
    std::vector<GameState*> states;
    std::vector<GameState*> popups;
    StateHome* home = nullptr;
    StateTimeUp* timeUp = nullptr;
};

namespace ScreenBuilders {

// Canvas sorting of the home screen; popups are sorted by the state machine when opened.
constexpr int HOME_SORTING = 0;
constexpr int POPUP_SORTING = 100;

// "Home".
void AddHome(ScreenSet& set);
// "Pause", "Setting", "Rating".
void AddOptionPopups(ScreenSet& set);
// "StarMultiple", "Clear", "NewPackProgress", "NewPack".
void AddLevelEndPopups(ScreenSet& set);
// "OpenChest", "StateAdbreak", "PanelNotEnoughLevel".
void AddChestAndBreakPopups(ScreenSet& set);
// "TimeUp", "Fail", "StateBoosterSelect", "StateShopHint", "StateShopFreeze", "StateShopMagnet",
// "StateShopTime".
void AddTimeUpAndBoosterPopups(ScreenSet& set);
// "Shop", "StateSpecialOffer", "StateEventOffer", with the special offer controller and the
// no-ads button controller.
void AddShopAndOffers(ScreenSet& set);
// "StatePiggyBank", "StatePiggyBankAnimation".
void AddPiggyBank(ScreenSet& set);

}  // namespace ScreenBuilders
