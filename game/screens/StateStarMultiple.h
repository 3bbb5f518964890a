// The star multiplier popup ("StarMultiple"): the level's stars go into the star chest, either
// as they are or multiplied by where a sweeping needle stands on the multiplier bar, after a
// rewarded advertisement. The multiplied claim flies a burst of stars into the counter and runs
// it up before the popup moves on.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/coroutine/Coroutine.h"
#include "engine/math/Vector2.h"
#include "game/core/Timer.h"
#include "game/screens/GameState.h"

namespace engine {
class Button;
class Prefab;
class RectTransform;
class Text;
}  // namespace engine

class StateStarMultiple : public GameState {
public:
    // Advertisement availability is checked this often while the popup shows.
    static constexpr float AD_CHECK_PERIOD = 0.5f;
    // One sweep of the needle from end to end.
    static constexpr float SWEEP_DURATION = 1.0f;
    // The star text is laid out by then, so the burst target can find its first character.
    static constexpr float TARGET_DELAY = 0.2f;
    // The light and the needle stop this long after the popup starts leaving.
    static constexpr float STOP_TWEENS_DELAY = 0.5f;
    // Burst sequence, real time.
    static constexpr int BURST_STARS = 10;
    static constexpr engine::Vector2 BURST_START{0.0f, -200.0f};
    // The stars land a little left of the counter's icon.
    static constexpr engine::Vector2 BURST_TARGET_OFFSET{-20.0f, 0.0f};
    static constexpr float BURST_START_WAIT = 0.01f;
    static constexpr float BURST_LAND_WAIT = 0.7f;
    static constexpr float COUNT_DURATION = 0.3f;
    static constexpr float CLOSE_WAIT = 0.6f;
    // The bands of the bar from its left end: the share of the bar each reaches to, inclusive,
    // and its multiplier. Cool at the ends, hot in the middle.
    struct Band {
        float upTo;
        int multiplier;
    };
    static constexpr std::array<Band, 7> BANDS{{
        {0.121163167f, 2},
        {0.247172862f, 3},
        {0.403877228f, 4},
        {0.596122801f, 5},
        {0.752827108f, 4},
        {0.878836811f, 3},
        {1.0f, 2},
    }};
    // The multiplied claims after which the N = 3 counter reports itself.
    static constexpr int STAR_VIDEO3_REPORTED[] = {2, 3, 4, 5, 9};

    static constexpr const char* INDICATOR_TWEEN = "Indicator";
    static constexpr const char* LIGHT_TWEEN = "star_multiple_light";
    static constexpr const char* AD_REASON = "StarMultiple";
    static constexpr const char* STAR_VIDEO3_KEY = "starVideo3Count";
    static constexpr const char* ENTER_SOUND = "Sound -008";
    static constexpr const char* COUNT_SOUND = "Sound -009";

    // The star icon of the burst (pooled).
    std::shared_ptr<engine::Prefab> StarTemplate;
    // Where the burst lands: kept on the first character of the star text.
    engine::Ref<engine::RectTransform> StarTargetl;
    engine::Ref<engine::Button> ButtonMultiple;
    engine::Ref<engine::Text> TextMultiple;
    engine::Ref<engine::Text> TextStarQuanlity;
    // The needle over the multiplier bar.
    engine::Ref<engine::RectTransform> Indicator;
    // Horizontal extent of the bar and sweep range of the needle, anchored units.
    engine::Vector2 Limit{-310.0f, 310.0f};
    engine::Vector2 MoveLimit{-267.0f, 267.0f};
    // The multiplied claim was granted; the plain claim is refused from then on.
    bool didGetStars = false;
    KovanaLibs::Timer _timer{AD_CHECK_PERIOD};

    void Update() override;
    void OnEnter(bool isAnim = true) override;
    void OnExit(bool isAnim = true) override;

    // Bound to the plain claim button and to ButtonMultiple.
    void OnClaimClicked();
    void OnMultipleClaimClicked();

    // The multiplier of the band under a needle at `x` on a bar spanning `limit`.
    static int MultiplierAt(float x, engine::Vector2 limit);
    // The band under the needle now.
    int CurrentMultiplier() const;
    static std::string StarText(int stars);
    static std::string ClaimText(int multiplier);

private:
    void OnRewardResult(bool rewarded);
    engine::Coroutine IBurst(int multiplier, int stars);
    // Puts StarTargetl on the centre of the star text's first character.
    void PlaceTarget();
    void RefreshClaimText();
    static int LevelStars();
    static void TrackMultipliedClaim(int multiplier);
    // Closes this popup and goes on to what follows a clear.
    static void MoveOn();

    // The burst is under way: the target follows the star text.
    bool followText_ = false;
};
