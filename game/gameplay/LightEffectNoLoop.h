// A one-shot UI sparkle (the extra-time burst of the in-game screen): it shows, grows after a
// random part of its duration, shrinks and hides again.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace engine {
class RectTransform;
}  // namespace engine

class LightEffectNoLoop : public engine::Component {
public:
    engine::Ref<engine::RectTransform> _rect;
    float randomRange = 50.0f;
    float minSize = 0.5f;
    float maxSize = 1.0f;
    float duration = 0.7f;
    float loopTime = 2.0f;
    float timeCounter = 10.0f;

    // Remembers the laid-out position and size.
    void Awake() override;

    void DoAnim();

private:
    engine::Vector2 _originalPosition;
    engine::Vector2 _originalSize;
};
