// The screen names against the built game scene: the state machine finds every listed state
// and popup by its name, so each must name exactly one built screen of its kind, and a screen
// built under any other name could never be opened.
#include "game/core/ScreenNames.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/app/HeadlessHarness.h"
#include "engine/core/SceneManager.h"
#include "game/scenes/GameScene.h"
#include "game/screens/GameState.h"
#include "game/screens/StateManager.h"

namespace {

constexpr const char* SCENE = "ScreenNamesTest";

// The listed names not built exactly once, then the built names not listed.
std::vector<std::string> Mismatches(const std::vector<engine::Ref<GameState>>& built,
                                    std::span<const std::string_view> listed) {
    std::map<std::string, int, std::less<>> counts;
    for (const engine::Ref<GameState>& screen : built) ++counts[screen ? screen->Name() : std::string("(null)")];
    std::vector<std::string> mismatches;
    for (std::string_view name : listed) {
        const auto found = counts.find(name);
        const int count = found == counts.end() ? 0 : found->second;
        if (count != 1) mismatches.push_back(std::string(name) + " built " + std::to_string(count) + " times");
        if (found != counts.end()) counts.erase(found);
    }
    for (const auto& [name, count] : counts) mismatches.push_back(name + " is not a listed name");
    return mismatches;
}

TEST(ScreenNamesTest, EveryListedNameNamesOneBuiltScreenAndNoScreenHasAnotherName) {
    engine::HeadlessHarness harness;
    engine::SceneManager& scenes = harness.GetEngine().Scenes();
    StateManager* screens = nullptr;
    scenes.Register(SCENE, [&screens](engine::Scene& scene) { screens = &GameScene::Build(scene); });
    scenes.LoadScene(SCENE);
    ASSERT_NE(screens, nullptr);

    EXPECT_EQ(Mismatches(screens->states, ScreenNames::STATES), std::vector<std::string>{}) << "states";
    EXPECT_EQ(Mismatches(screens->popups, ScreenNames::POPUPS), std::vector<std::string>{}) << "popups";
}

}  // namespace
