// The level-cleared popup ("Clear"): progress towards the next pack, then the next level (or the
// rating prompt) or home. While a chest is ready the next button gives way to a notice: the
// player opens the chest at home.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "game/screens/GameState.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine

class StateClear : public GameState {
public:
    static constexpr const char* RATING_KEY = "RateShow";
    // The pack progress waits this long, then fills to this clear's share.
    static constexpr float PROGRESS_DELAY = 0.3f;
    static constexpr float PROGRESS_DURATION = 1.0f;
    // The rating prompt is offered on the clear of this level, or on the popup's second showing.
    static constexpr int RATING_LEVEL = 1;
    static constexpr int RATING_SHOWING = 2;
    static constexpr const char* WIN_SOUND = "Win Orchestral";
    static constexpr const char* HOME_AD_REASON = "WinHome";

    struct Values {
        // False right after a new pack was presented, so the following clear popup hides the
        // pack progress; true again whenever this popup exits.
        bool ShouldShowNewPackPart = true;

        bool operator==(const Values&) const = default;
    };

    static Values values;

    static void ResetValues() { values = {}; }

    // Shown instead of the next button while a chest is ready.
    engine::Ref<engine::Text> TextReward;
    // Showings of this popup since the scene started.
    int count = 0;
    engine::Ref<engine::Button> ButtonNext;
    engine::Ref<engine::Button> ButtonHome;
    engine::Ref<engine::Image> ProgressImage;
    engine::Ref<engine::Text> ProgressText;
    // Shown while a pack remains to unlock / once every pack is unlocked.
    engine::Ref<engine::GameObject> HasPackToUnlockPart;
    engine::Ref<engine::GameObject> NoPackToUnlockPart;
    engine::Ref<engine::Transform> TransformNewPackProgress;
    // The whole pack-progress block.
    engine::Ref<engine::GameObject> NewPackPart;

    void OnEnter(bool isAnim = true) override;
    void OnExit(bool isAnim = true) override;
    // The back key does nothing here.
    void OnKeyBack() override;

    void OnNextClicked();
    void OnHomeClicked();

    // The star chest is full, or the stored level has reached the next level chest.
    static bool IsChestReady();
    // "%" and the share as a whole percentage, halves rounded to the even neighbour.
    static std::string PercentText(float share);
    static int RoundHalfToEven(float value);

private:
    void ShowPackProgress();
    void SetTakesTouches(bool takes);
    void SetProgress(float share);
    // The next popup of the next button: the booster selection, or the rating prompt.
    std::string_view ChooseNext() const;
    static void GoHome();
};

inline StateClear::Values StateClear::values;
