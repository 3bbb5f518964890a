#include "game/screens/ButtonTapSound.h"

#include "engine/core/GameObject.h"
#include "engine/ui/EventTrigger.h"
#include "game/audio/AudioSystem.h"
#include "game/audio/VibrateManager.h"

void ButtonTapSound::Awake() {
    trigger_ = GetComponent<engine::EventTrigger>();
    if (!trigger_) trigger_ = &GetGameObject().AddComponent<engine::EventTrigger>();
    listener_ =
        trigger_->AddListener(engine::EventTriggerType::PointerDown, [this](engine::PointerEventData&) { OnTap(); });
}

void ButtonTapSound::OnDestroy() {
    // The trigger may outlive this component; it must not call into it afterwards.
    if (engine::EventTrigger* trigger = GetComponent<engine::EventTrigger>(); trigger && trigger == trigger_) {
        trigger->Entry(engine::EventTriggerType::PointerDown).RemoveListener(listener_);
    }
    trigger_ = nullptr;
}

void ButtonTapSound::OnTap() const {
    if (playSoundByDefault) AudioSystem::instance.playEffect(CLICK_SOUND);
    // The game's vibration manager already keeps to the player's switch.
    if (vibrateByDefault) VibrateManager::I()->Haptic(sdk::HapticPattern::LightImpact);
}
