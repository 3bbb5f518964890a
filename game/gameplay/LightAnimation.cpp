/*
 * Blinks an image by running one endless sequence of alpha fades, built when the object is enabled
 * and killed when it is disabled.
 */
#include "game/gameplay/LightAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/tween/LoopType.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"

void LightAnimation::Awake() { _image = GetComponent<engine::Image>(); }

void LightAnimation::OnEnable() { PlayAnimation(); }

void LightAnimation::OnDisable() { StopAnimation(); }

void LightAnimation::PlayAnimation() {
    StopAnimation();
    if (!_image) return;
    engine::Color color = _image->GetColor();
    // Each pass starts and ends at full alpha, so the Restart loop has no visible jump.
    color.a = 1.0f;
    _image->SetColor(color);
    engine::Sequence sequence = engine::DoSequence();
    // One pass takes 10 * (0.2 + 0.1 + 0.4 + 0.5) = 12 seconds.
    for (const BlinkStep& step : AnimData) {
        for (int blink = 0; blink < step.count; ++blink) {
            sequence.Append(engine::DoFade(*_image, 0.0f, step.duration));
            sequence.Append(engine::DoFade(*_image, 1.0f, step.duration));
        }
    }
    _sequence = sequence.SetLoops(engine::INFINITE_LOOPS, engine::LoopType::Restart).SetTarget(*_image);
}

void LightAnimation::StopAnimation() { _sequence.Kill(); }
