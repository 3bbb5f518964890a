// An on/off switch: a tap flips it (while interactable) and fires onValueChanged. Its graphic
// (a check mark) fades in when on and out when off.
#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Graphic;

class Toggle : public Selectable, public IPointerClickHandler {
public:
    UiEvent<bool> onValueChanged;

    bool IsOn() const { return isOn_; }
    // Fires onValueChanged when the value changes.
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);

    Graphic* GetGraphic() const { return graphic_.Get(); }
    void SetGraphic(Graphic* graphic);

    void OnPointerClick(PointerEventData& data) override;
    void OnEnable() override;

private:
    void ShowGraphic(bool instant);

    bool isOn_ = false;
    Ref<Graphic> graphic_;
};

}  // namespace engine
