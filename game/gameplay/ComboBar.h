// The combo bar of the in-game screen: a label "X" + n and a bar that drains over a time that
// shortens as n grows. Each match from level 2 on raises n and refills the bar; an empty bar
// drops the combo back to 1. Its tweens carry ids so pausing, resuming and killing address them
// as a group.
#pragma once

#include <string_view>

#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/MonoSingleton.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class ComboBar : public MonoSingleton<ComboBar> {
public:
    static constexpr std::string_view COMBO_BAR_TWEEN_ID = "ComboBar";
    static constexpr std::string_view COMBO_BAR_DELAY_TWEEN_ID = "ComboBarDelay";
    // A resume after time-up or an advertisement waits this long.
    static constexpr float RESUME_DELAY = 3.0f;
    // The label pops to this scale on each raise and settles back.
    static constexpr float LABEL_POP_SCALE = 1.3f;
    static constexpr float REFILL_DURATION = 0.1f;

    // The combo n; 1 when idle.
    int comboIndex = 1;
    // Scene references: the "X" + n label, the bar (fill amount 0 to 1 is the time left) and
    // the group that fades the whole bar (alpha 0 from Awake).
    engine::Ref<engine::Text> ComboText;
    engine::Ref<engine::Image> ComboBackground;
    engine::Ref<engine::CanvasGroup> _canvasGroup;

    int ComboIndex() const { return comboIndex; }
    engine::CanvasGroup* CanvasGroup() const { return _canvasGroup.Get(); }

    void Awake() override;

    // Raises n, refills and starts draining.
    void IncreaseCombo();
    // Back to n = 1 with an empty bar.
    void ResetCombo();
    // Pauses every "ComboBar" tween.
    static void PauseComboBar();
    // Kills the pending delayed resume and plays the "ComboBar" tweens.
    static void ResumeCombo();
    // Plays the "ComboBar" tweens RESUME_DELAY later.
    static void ResumeComboBarWithDelay();
    // Restarts draining from the current fill, shortened in proportion.
    void ForceResumeCombo();
    // Runs the bar and the label down at the level's end.
    void OnLevelComplete();
    // Fades the bar in.
    void Show();
    // Drain time for the current n.
    float GetComboDuration() const;
    // Drain time for combo n: 9 s at 1, one second less per step to 5 s at 5, then half a second
    // less per step to 3 s at 9; 2.5 s from 10 on (and for anything else).
    static float ComboDurationFor(int combo);

private:
    // The bar's fill; kept here too so the timing works without a bar image.
    float Fill() const;
    void SetFill(float amount);
    void ShowLabel(int combo);
    static void KillBothGroups();
    void FillTo(float amount, float duration);
    // Empties the bar linearly over `duration` after REFILL_DURATION, then resets the combo.
    void StartDrain(float duration);

    float _fill = 0.0f;
};
