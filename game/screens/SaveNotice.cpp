/*
 * Each frame advances the running fade first and then polls the save problem, so a notice already
 * on screen finishes its fade even if saving recovers midway. The told_ flag limits it to one
 * showing per run of failures and clears once a poll finds no problem.
 */
#include "game/screens/SaveNotice.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/data/GameData.h"

using engine::StoreProblem;

std::string SaveNotice::TextFor(StoreProblem problem) { return problem == StoreProblem::Full ? FULL_TEXT : OTHER_TEXT; }

void SaveNotice::Start() {
    if (panel) panel->SetActive(false);
}

void SaveNotice::Update() {
    const float delta = engine::Time::UnscaledDeltaTime();
    Animate(delta);
    StoreProblem problem = GameData::SaveProblem();
    if (problem == StoreProblem::None) {
        told_ = false;
        lockedFor_ = 0.0f;
        return;
    }
    if (told_ || !ShouldTell(problem, delta)) return;
    told_ = true;
    // Asked again because the retry inside ShouldTell may have changed the problem.
    Show(GameData::SaveProblem());
}

bool SaveNotice::ShouldTell(StoreProblem problem, float delta) {
    if (problem != StoreProblem::Locked) return true;
    lockedFor_ += delta;
    if (lockedFor_ < LOCK_GRACE) return false;
    // Restarting the count means a lock that returns after a successful retry gets its full grace
    // again.
    lockedFor_ = 0.0f;
    return !GameData::RetrySave();
}

void SaveNotice::Show(StoreProblem problem) {
    if (message) message->SetText(TextFor(problem));
    if (group) group->SetAlpha(0.0f);
    if (panel) panel->SetActive(true);
    shownFor_ = 0.0f;
}

void SaveNotice::Animate(float delta) {
    if (!IsShowing()) return;
    shownFor_ += delta;
    const float t = shownFor_;
    if (t >= FADE_IN + HOLD + FADE_OUT) {
        shownFor_ = -1.0f;
        if (panel) panel->SetActive(false);
        return;
    }
    float alpha = 1.0f;
    if (t < FADE_IN) alpha = t / FADE_IN;
    // At t = 4.0 this gives 1 - (4.0 - 3.75) / 0.5 = 0.5.
    if (t > FADE_IN + HOLD) alpha = 1.0f - (t - FADE_IN - HOLD) / FADE_OUT;
    if (group) group->SetAlpha(std::clamp(alpha, 0.0f, 1.0f));
}
