// A selectable that fires onClick when tapped: pressed and released over it with no drag
// taking over, while it is active and interactable.
#pragma once

#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
public:
    UiEvent<> onClick;

    void OnPointerClick(PointerEventData& data) override;
    // Clicks it as a tap would.
    void Press();
};

}  // namespace engine
