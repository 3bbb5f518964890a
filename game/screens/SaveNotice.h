// A small notice over whatever screen shows, telling the player that progress is not being
// saved: the device is full, the data cannot be written, or there is no storage at all. It
// fades in, stays a moment and fades out, and comes again only after saving has worked in
// between. A lock held by another process is usually gone in a moment, so it is told only
// once it has lasted LOCK_GRACE and a fresh try to save has failed. Taps go through it.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/prefs/StoreHealth.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Text;
}  // namespace engine

class SaveNotice : public engine::Component {
public:
    static constexpr const char* FULL_TEXT = "Progress cannot be saved: the device is full";
    static constexpr const char* OTHER_TEXT = "Progress cannot be saved right now";
    // Seconds of real time.
    static constexpr float LOCK_GRACE = 3.0f;
    static constexpr float FADE_IN = 0.25f;
    static constexpr float HOLD = 3.5f;
    static constexpr float FADE_OUT = 0.5f;

    // Set by the builder: the panel shown (inactive while hidden), its fading group, its text.
    engine::Ref<engine::GameObject> panel;
    engine::Ref<engine::CanvasGroup> group;
    engine::Ref<engine::Text> message;

    static std::string TextFor(engine::StoreProblem problem);

    void Start() override;
    void Update() override;
    bool IsShowing() const { return shownFor_ >= 0.0f; }

private:
    // Whether the problem is one to tell now; a lock gets its grace first.
    bool ShouldTell(engine::StoreProblem problem, float delta);
    void Show(engine::StoreProblem problem);
    void Animate(float delta);

    // Told during the present run of failures.
    bool told_ = false;
    float lockedFor_ = 0.0f;
    // Seconds since it appeared; negative while hidden.
    float shownFor_ = -1.0f;
};
