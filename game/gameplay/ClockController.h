// The level clock: counts the level's time down when the level controller advances it, shows
// it as mm:ss, ticks in the last seconds, stands still during a freeze, takes extra time and
// declares time-up. After a clear it turns the remaining time into stars and hands over to the
// level controller's follow-up.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/coroutine/Coroutine.h"
#include "engine/tween/Tween.h"
#include "game/core/MonoSingleton.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

struct SavedLevel;

class ClockController : public MonoSingleton<ClockController> {
public:
    // Frozen frames of one freeze, in seconds.
    static constexpr float FREEZE_DURATION = 10.0f;
    // The clock holds this long after being set.
    static constexpr float INIT_HOLD = 1.0f;
    // Length of the count-up of AddTime.
    static constexpr float ADD_TIME_DURATION = 1.0f;
    // Ticks play while the shown time is above 0 and below this.
    static constexpr float WARNING_TIME = 6.0f;
    // The star count-down takes STAR_STEP_SECONDS per step and flies a star per
    // SECONDS_PER_STAR counted (and for the last, partial, block).
    static constexpr float STAR_STEP_SECONDS = 5.0f;
    static constexpr float STAR_STEP_INTERVAL = 0.01f;
    static constexpr int SECONDS_PER_STAR = 15;
    // No level's clock comes near an hour; a damaged time beyond it is counted down as an hour,
    // so the count-down ends within seconds whatever the clock held.
    static constexpr float MAX_COUNTED_TIME = 3600.0f;
    // The label has two digits of minutes: 99:59.
    static constexpr float MAX_SHOWN_TIME = 5999.0f;
    static constexpr std::string_view DELAY_END_FREEZE_TWEEN_ID = "delayendfreeze";
    static constexpr float DELAY_END_FREEZE = 0.3f;

    float remainTime = 0.0f;
    // The level's full time; saved and restored with the level.
    float maxTime = 0.0f;
    // Just set: holding for INIT_HOLD.
    bool isAnimating = false;
    bool isTimeUp = false;
    bool isFreeze = false;
    // Seconds the current freeze has lasted.
    float freezeTimeCounter = 0.0f;
    // Extra time is being (or about to be) added; the clock holds.
    bool isAddingTime = false;
    // Scene references: the time label, the frost overlay, the animated frost effect and the
    // in-game freeze button (non-interactive while frozen).
    engine::Ref<engine::Text> TimeText;
    engine::Ref<engine::Image> FreezeImage;
    engine::Ref<engine::Image> FreezeEffect;
    engine::Ref<engine::Button> Freeze;
    // Length of the frost effect's show and hide animations; a scene value.
    float freezeEffectDuration = 0.5f;

    float RemainTime() const { return remainTime; }
    void SetRemainTime(float value) { remainTime = value; }
    float MAXTime() const { return maxTime; }
    bool IsTimeUp() const { return isTimeUp; }
    bool IsFreeze() const { return isFreeze; }

    // Sets the clock (ending any freeze) and holds it for INIT_HOLD.
    void Init(float current, float max);
    // Counts down; the level controller calls it every frame while play is allowed.
    void _Update(float deltaTime);
    void OnTimeUp();
    // Stops the clock for FREEZE_DURATION.
    void StartFreeze();
    void EndFreeze();
    // Holds the clock until AddTime has ended.
    void PrepareAddTime();
    // Adds time with a count-up over ADD_TIME_DURATION.
    void AddTime(float amount);
    // Starts the star count-down.
    void OnClear();
    // The star count-down; with checkEffectCardList it first waits for the tray flights.
    engine::Coroutine IAddStar(bool checkEffectCardList = false);
    // Shows "00:00".
    void _Reset();
    // The clock's part of the in-level save: the seconds left and the full time.
    void SaveTo(SavedLevel& level) const;
    // Sets the clock from a save (with the usual hold).
    void RestoreFrom(const SavedLevel& level);

    // "mm:ss" of whole seconds left (the fraction is dropped), from 00:00 to 99:59.
    static std::string FormatTime(float seconds);

private:
    // Refreshes the label; true when it shows another text than before.
    bool ShowTime();
    bool ShowText(const std::string& text);
    // Ends a freeze without its animations: overlay and frost effect hidden.
    void ResetFreezeAtOnce();
    void ShowFrostEffect();
    void HideFrostEffect();
    void RefreshBoosterButtons();

    // The text last shown, kept even without a label so new seconds are noticed.
    std::string _shownText;
    engine::Tween _holdTween;
    engine::Tween _addTimeTween;
    // The overlay's fade out at the end of a freeze; isFreeze clears when it ends.
    engine::Tween _endFreezeFade;
};
