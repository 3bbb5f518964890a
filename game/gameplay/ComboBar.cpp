/*
 * Runs the combo on tweens alone, with no per-frame update: when the drain tween completes, the
 * combo is over. IncreaseCombo kills what is running, refills the bar and queues a new drain timed
 * by the raised combo. Refill, label pop and drain share one id, so they pause and resume
 * together, while a delayed resume has its own id and can be cancelled separately. The fade in and
 * the run-down at the level's end carry neither id, so those group calls leave them alone.
 */
#include "game/gameplay/ComboBar.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/ValueTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"

namespace {

// Drain seconds for n = 1 to 9.
constexpr std::array<float, 9> DRAIN_BY_COMBO{9.0f, 8.0f, 7.0f, 6.0f, 5.0f, 4.5f, 4.0f, 3.5f, 3.0f};
constexpr float LONG_COMBO_DRAIN = 2.5f;
constexpr float RUN_DOWN_DELAY = 0.3f;
constexpr float RUN_DOWN_DURATION = 0.3f;
constexpr float SHOW_DELAY = 0.5f;
constexpr float SHOW_DURATION = 0.3f;

std::string Label(int combo) { return "X" + std::to_string(combo); }

}  // namespace

// A group assigned in the scene wins; otherwise the one on the same object is used.
void ComboBar::Awake() {
    if (!_canvasGroup) _canvasGroup = GetComponent<engine::CanvasGroup>();
    if (_canvasGroup) _canvasGroup->SetAlpha(0.0f);
}

// The combo is raised before its drain time is read, so the first raise from idle goes to 2 and
// drains in 8 seconds.
void ComboBar::IncreaseCombo() {
    ++comboIndex;
    ShowLabel(comboIndex);
    // The old drain has to go, or it would pull against the refill and reset the combo when it
    // completed.
    KillBothGroups();
    const std::string id(COMBO_BAR_TWEEN_ID);
    if (ComboText) {
        engine::Transform& label = ComboText->GetTransform();
        label.SetLocalScale(engine::Vector3::One() * LABEL_POP_SCALE);
        engine::DoScale(label, 1.0f, REFILL_DURATION).SetId(id);
    }
    FillTo(1.0f, REFILL_DURATION);
    StartDrain(GetComboDuration());
}

// Also the completion of the drain, so an emptied bar and a direct reset end in the same state.
void ComboBar::ResetCombo() {
    engine::Tweens::Kill(COMBO_BAR_TWEEN_ID);
    SetFill(0.0f);
    comboIndex = 1;
    ShowLabel(comboIndex);
}

void ComboBar::PauseComboBar() { engine::Tweens::Pause(COMBO_BAR_TWEEN_ID); }

void ComboBar::ResumeCombo() {
    engine::Tweens::Kill(COMBO_BAR_DELAY_TWEEN_ID);
    engine::Tweens::Play(COMBO_BAR_TWEEN_ID);
}

// The separate id keeps this timer out of reach of PauseComboBar and lets ResumeCombo cancel it.
void ComboBar::ResumeComboBarWithDelay() {
    engine::DelayedCall(RESUME_DELAY, [] { engine::Tweens::Play(COMBO_BAR_TWEEN_ID); })
        .SetId(std::string(COMBO_BAR_DELAY_TWEEN_ID));
}

void ComboBar::ForceResumeCombo() {
    KillBothGroups();
    // The pop may have been killed halfway, which would leave the label enlarged.
    if (ComboText) ComboText->GetTransform().SetLocalScale(engine::Vector3::One());
    // The bar keeps its place: what is left of it drains at the pace of the full bar.
    StartDrain(Fill() * GetComboDuration());
}

// Only the display runs down: comboIndex keeps its value, and the label counts from it to 1 while
// the bar empties.
void ComboBar::OnLevelComplete() {
    KillBothGroups();
    engine::To([this] { return Fill(); }, [this](float value) { SetFill(value); }, 0.0f, RUN_DOWN_DURATION)
        .SetDelay(RUN_DOWN_DELAY)
        .SetEase(engine::Ease::Linear)
        .SetTarget(*this);
    const auto from = static_cast<float>(comboIndex);
    engine::DoVirtualFloat(from, 1.0f, RUN_DOWN_DURATION,
                           [this](float value) { ShowLabel(static_cast<int>(std::lround(value))); })
        .SetDelay(RUN_DOWN_DELAY)
        .SetEase(engine::Ease::Linear)
        .SetTarget(*this);
}

void ComboBar::Show() {
    if (!_canvasGroup) return;
    engine::Tweens::KillTarget(*_canvasGroup);
    engine::DoFade(*_canvasGroup, 1.0f, SHOW_DURATION).SetDelay(SHOW_DELAY);
}

float ComboBar::GetComboDuration() const { return ComboDurationFor(comboIndex); }

float ComboBar::ComboDurationFor(int combo) {
    // The table starts at combo 1, so combo 3 reads entry 2, which is 7 seconds; the test keeps 0
    // and 10 from indexing outside it.
    if (combo < 1 || combo > static_cast<int>(DRAIN_BY_COMBO.size())) return LONG_COMBO_DRAIN;
    return DRAIN_BY_COMBO[static_cast<std::size_t>(combo - 1)];
}

float ComboBar::Fill() const { return ComboBackground ? ComboBackground->FillAmount() : _fill; }

void ComboBar::SetFill(float amount) {
    _fill = std::clamp(amount, 0.0f, 1.0f);
    if (ComboBackground) ComboBackground->SetFillAmount(_fill);
}

void ComboBar::ShowLabel(int combo) {
    if (ComboText) ComboText->SetText(Label(combo));
}

void ComboBar::KillBothGroups() {
    engine::Tweens::Kill(COMBO_BAR_TWEEN_ID);
    engine::Tweens::Kill(COMBO_BAR_DELAY_TWEEN_ID);
}

void ComboBar::FillTo(float amount, float duration) {
    engine::To([this] { return Fill(); }, [this](float value) { SetFill(value); }, amount, duration)
        .SetId(std::string(COMBO_BAR_TWEEN_ID))
        .SetTarget(*this);
}

// The delay equals the refill time, so the drain takes over just as FillTo finishes.
void ComboBar::StartDrain(float duration) {
    // The fill the drain starts from is read when its delay is over.
    engine::To([this] { return Fill(); }, [this](float value) { SetFill(value); }, 0.0f, duration)
        .SetDelay(REFILL_DURATION)
        .SetEase(engine::Ease::Linear)
        .SetId(std::string(COMBO_BAR_TWEEN_ID))
        .SetTarget(*this)
        .OnComplete([this] { ResetCombo(); });
}
