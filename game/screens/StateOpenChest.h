// The chest popup ("OpenChest"): opens the level chest or the star chest and pays out a random
// reward of coins and two booster items.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "game/screens/GameState.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Image;
class Sprite;
class Text;
}  // namespace engine

class StateOpenChest : public GameState {
public:
    struct Values {
        // Set by the home screen before opening.
        bool IsStarChest = false;

        bool operator==(const Values&) const = default;
    };

    static Values values;

    static void ResetValues() { values = {}; }

    // The coin reward is a whole number in [MIN_COINS, MAX_COINS].
    static constexpr int MIN_COINS = 6;
    static constexpr int MAX_COINS = 19;
    static constexpr int CASES = 3;
    static constexpr float PUNCH_DELAY = 0.5f;
    static constexpr float PUNCH_DURATION = 0.3f;
    static constexpr int PUNCH_VIBRATO = 10;
    static constexpr float OPEN_TIME = 0.65f;
    static constexpr float REWARD_SCALE_DURATION = 0.2f;
    // The light behind the chest stops this long after leaving.
    static constexpr float LIGHT_PAUSE_DELAY = 0.5f;
    static constexpr const char* LIGHT_TWEEN = "open_chest_light";
    static constexpr float ROW_HEIGHT = 100.0f;
    static constexpr float ROW_WIDTH_TWO_BADGES = 790.0f;
    static constexpr float ROW_WIDTH_ONE_BADGE = 570.0f;

    // Scene references.
    engine::Ref<engine::Image> ImageChest;
    // The reward icons: hint or freeze in the first badge, magnet or extra time in the second.
    engine::Ref<engine::GameObject> Hint;
    engine::Ref<engine::GameObject> Freeze;
    engine::Ref<engine::GameObject> Magnet;
    engine::Ref<engine::GameObject> ExtraTime;
    std::shared_ptr<const engine::Sprite> LevelChestClose;
    std::shared_ptr<const engine::Sprite> LevelChestOpen;
    std::shared_ptr<const engine::Sprite> StarChestClose;
    std::shared_ptr<const engine::Sprite> StarChestOpen;
    engine::Ref<engine::CanvasGroup> CanvasGroupReward;
    engine::Ref<engine::Text> TextCoinQuanlity;
    // The first badge's and the second badge's counts; each badge is the text's parent.
    engine::Ref<engine::Text> TextHintQuanlity;
    engine::Ref<engine::Text> TextFreezeQuanlity;
    // "Level Chest" or "Star Chest"; optional.
    engine::Ref<engine::Text> TextTitle;

    int coinReward = 0;
    int caseIndex = 0;
    int HintCount = 0;
    int FreezeCount = 0;
    int MagnetCount = 0;
    int ExtraTimeCount = 0;

    void OnEnter(bool isAnim = true) override;
    void OnExit(bool isAnim = true) override;
    // Bound to the claim button.
    void OnClaimClick();

    // Draws the reward from the shared generator and shows it in the reward row.
    void DrawReward();

private:
    void OpenLid();
    void ShowBadges(bool first, bool second, const std::string& firstText, const std::string& secondText);
    void ShowIcons(engine::GameObject* firstIcon, engine::GameObject* secondIcon);

    // Set by the claim, so a second tap before the popup has gone pays nothing.
    bool _claimed = false;
    int _showing = 0;
};

inline StateOpenChest::Values StateOpenChest::values;
