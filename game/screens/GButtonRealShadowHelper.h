// Lifts a button's drop shadow off while it is held, so the face looks pressed into its place;
// the shadow comes back on release. Works beside any button on the same object and only while
// that button is interactable (an object without one counts as interactable).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {
class Shape;
}  // namespace engine

class GButtonRealShadowHelper : public engine::Component,
                                public engine::IPointerDownHandler,
                                public engine::IPointerUpHandler {
public:
    // The shape whose shadow is switched.
    engine::Ref<engine::Shape> shadow;

    void OnDisable() override;
    void OnPointerDown(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;

    bool IsShadowLifted() const { return lifted_; }

private:
    void Restore();

    bool lifted_ = false;
};
