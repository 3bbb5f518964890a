/*
 * Sizes a fill rect from the track's current size, the inset and a clamped amount, again after
 * each change and in every LateUpdate.
 */
#include "game/content/ui/UiProgressBar.h"

#include <algorithm>

#include "engine/core/GameObject.h"

void UiProgressBar::Setup(engine::RectTransform& fill, float inset) {
    fill_ = engine::Ref<engine::RectTransform>(&fill);
    inset_ = inset;
    // Pinned to the left edge and stretched vertically, so the width is absolute and the height
    // relative to the track.
    fill.SetAnchors({0.0f, 0.0f}, {0.0f, 1.0f});
    fill.SetPivot({0.0f, 0.5f});
    Apply();
}

void UiProgressBar::SetFill(float amount) {
    amount_ = std::clamp(amount, 0.0f, 1.0f);
    Apply();
}

void UiProgressBar::Apply() {
    if (!fill_) return;
    engine::Vector2 track = engine::RectTransform::Of(GetGameObject()).Size();
    float inner = std::max(track.x - 2.0f * inset_, 0.0f);
    float height = std::max(track.y - 2.0f * inset_, 0.0f);
    fill_->GetGameObject().SetActive(amount_ > 0.0f);
    // A 200 by 40 track with inset 6 has 188 by 28 inside: an amount of 0.1 gives 18.8, raised to
    // 28.
    float width = std::max(amount_ * inner, std::min(height, inner));
    fill_->SetAnchoredPosition({inset_, 0.0f});
    fill_->SetSizeDelta({width, -2.0f * inset_});
}
