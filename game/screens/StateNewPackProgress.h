// The pack progress popup ("NewPackProgress"): opened when a clear completes the levels the next
// pack needs. The bar opens, fills to 100 % and the pack is unlocked; then the new pack popup
// presents its objects.
#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "game/screens/GameState.h"

namespace engine {
class CanvasGroup;
class Image;
class RectTransform;
class Text;
}  // namespace engine

class StateNewPackProgress : public GameState {
public:
    // The bar's holder is closed to a sliver before the first showing and opens on each one.
    static constexpr engine::Vector2 HOLDER_START_SIZE{0.0f, 10.0f};
    static constexpr engine::Vector2 HOLDER_OPEN_SIZE{0.0f, 150.0f};
    static constexpr float OPEN_DURATION = 0.3f;
    static constexpr float FADE_DELAY = 0.3f;
    static constexpr float FADE_DURATION = 0.3f;
    static constexpr float FILL_DELAY = 1.0f;
    static constexpr float FILL_DURATION = 1.0f;
    // Real time after entering at which the new pack popup takes over.
    static constexpr float NEXT_POPUP_TIME = 2.2f;

    // The bar's holder, stretched across; its height is what opens.
    engine::Ref<engine::RectTransform> ProgressParent;
    engine::Ref<engine::CanvasGroup> ProgressCvg;
    engine::Ref<engine::Image> ProgressImage;
    engine::Ref<engine::Text> ProgressText;

    void Start() override;
    void OnEnter(bool isAnim = true) override;
    void OnExit(bool isAnim = true) override;

private:
    void OpenBar();
    void SetProgress(float share);
    // Unlocks the next pack for the level just cleared and hands it to the object catalogue.
    static void UnlockNextPack();
    static void ShowNewPack();
};
