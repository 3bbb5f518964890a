// Forwards the pointer events of its object to listeners, for objects that need a reaction
// without a component of their own (a tap sound on any button). Drags are left out on purpose:
// taking them would keep a scroll view from scrolling when the drag starts on this object.
#pragma once

#include <array>
#include <functional>

#include "engine/core/Component.h"
#include "engine/ui/EventTriggerType.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class EventTrigger : public Component,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler {
public:
    UiEvent<PointerEventData&>& Entry(EventTriggerType type) { return entries_[static_cast<std::size_t>(type)]; }
    int AddListener(EventTriggerType type, std::function<void(PointerEventData&)> listener) {
        return Entry(type).AddListener(std::move(listener));
    }

    void OnPointerEnter(PointerEventData& data) override { Entry(EventTriggerType::PointerEnter).Invoke(data); }
    void OnPointerExit(PointerEventData& data) override { Entry(EventTriggerType::PointerExit).Invoke(data); }
    void OnPointerDown(PointerEventData& data) override { Entry(EventTriggerType::PointerDown).Invoke(data); }
    void OnPointerUp(PointerEventData& data) override { Entry(EventTriggerType::PointerUp).Invoke(data); }
    void OnPointerClick(PointerEventData& data) override { Entry(EventTriggerType::PointerClick).Invoke(data); }

private:
    std::array<UiEvent<PointerEventData&>, 5> entries_;
};

}  // namespace engine
