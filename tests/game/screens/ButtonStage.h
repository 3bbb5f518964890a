// A bare UI for the press-feedback components: a canvas filling the 1080 x 1920 screen with an
// event system, buttons placed on it, the click sounds as silent clips and recorders for the
// haptics and the mobile-analytics service. Presses go through the engine's input.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/app/HeadlessHarness.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/resources/ResourceRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/audio/AudioSystem.h"
#include "game/audio/VibrateManager.h"
#include "game/services/RecordingAnalytics.h"
#include "game/services/TrackingManager.h"
#include "sdk/haptics/HapticsSdk.h"

namespace buttonstage {

class RecordingHaptics final : public sdk::HapticsSdk {
public:
    void Play(sdk::HapticPattern pattern) override { played.push_back(pattern); }
    std::vector<sdk::HapticPattern> played;
};

// The clips the buttons play; each lasts long enough to be counted after a press.
inline const std::vector<std::string> SOUNDS{"Button2", "ui_decline"};

class ButtonStage {
public:
    ButtonStage() {
        engine::Screen::SetSize(1080, 1920);
        for (const std::string& sound : SOUNDS) {
            std::vector<float> samples(engine::AudioClip::SAMPLE_RATE * 2, 0.0f);
            harness_.GetEngine().Resources().Add<engine::AudioClip>(
                "Sounds/" + sound,
                engine::AudioClip::FromSamples(sound, engine::AudioClip::SAMPLE_RATE, 1, std::move(samples)));
        }
        AudioSystem::instance.Init();
        VibrateManager::SetHaptics(&haptics);
        engine::GameObject::Create("EventSystem").AddComponent<engine::EventSystem>();
        canvas_ = &engine::GameObject::Create("Canvas");
        canvas_->AddComponent<engine::Canvas>();
    }
    ~ButtonStage() {
        VibrateManager::SetHaptics(nullptr);
        if (VUzizuzezo::TrackingManager::IsInstanceValid()) {
            VUzizuzezo::TrackingManager::I()->SetMobileAnalyticsSdk(nullptr);
        }
    }
    ButtonStage(const ButtonStage&) = delete;
    ButtonStage& operator=(const ButtonStage&) = delete;

    // A 300 x 200 rect centred on `centre`.
    engine::RectTransform& Rect(const std::string& name, engine::Vector2 centre = ON) {
        engine::RectTransform& rect = engine::RectTransform::Create(name, canvas_->GetTransform());
        rect.SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
        rect.SetAnchoredPosition(centre);
        rect.SetSizeDelta({300.0f, 200.0f});
        return rect;
    }
    // Such a rect with a pointer-target image, carrying T.
    template <typename T>
    T& Add(const std::string& name, engine::Vector2 centre = ON) {
        engine::RectTransform& rect = Rect(name, centre);
        rect.GetGameObject().AddComponent<engine::Image>();
        return rect.GetGameObject().AddComponent<T>();
    }
    // A child image filling `parent`, e.g. a face.
    engine::Image& Child(engine::GameObject& parent, const std::string& name) {
        engine::RectTransform& rect = engine::RectTransform::Create(name, parent.GetTransform());
        rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
        rect.SetSizeDelta({0.0f, 0.0f});
        auto& image = rect.GetGameObject().AddComponent<engine::Image>();
        image.SetRaycastTarget(false);
        return image;
    }

    void Step(int frames = 1) { harness_.Step(frames); }
    void StepSeconds(double seconds) { harness_.StepSeconds(seconds); }

    void Down(engine::Vector2 at = ON) {
        engine::Input::Current().QueuePointerDown(at);
        Step();
    }
    void Move(engine::Vector2 to) {
        engine::Input::Current().QueuePointerMove(to);
        Step();
    }
    void Up(engine::Vector2 at = ON) {
        engine::Input::Current().QueuePointerUp(at);
        Step();
    }
    void Tap(engine::Vector2 at = ON) {
        Down(at);
        Up(at);
    }

    // Effects started under this name and still playing.
    int Played(const std::string& sound) const {
        const auto& effects = AudioSystem::instance.sfxs;
        return static_cast<int>(std::count_if(effects.begin(), effects.end(), [&sound](const auto& effect) {
            return effect && effect->Name() == sound;
        }));
    }
    int Haptics() const { return static_cast<int>(haptics.played.size()); }

    // Installs a recording mobile-analytics service, as the services start-up would.
    brimvale_test::RecordingMobileAnalytics& InstallAnalytics() {
        VUzizuzezo::TrackingManager::I()->SetMobileAnalyticsSdk(&analytics);
        return analytics;
    }

    // The centre of the default button, and a point well off it.
    static constexpr engine::Vector2 ON{540.0f, 960.0f};
    static constexpr engine::Vector2 OFF{540.0f, 300.0f};

    RecordingHaptics haptics;
    brimvale_test::RecordingMobileAnalytics analytics;

private:
    engine::HeadlessHarness harness_;
    engine::GameObject* canvas_ = nullptr;
};

}  // namespace buttonstage
