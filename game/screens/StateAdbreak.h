// The advertisement break popup ("StateAdbreak"), opened during a long level: a one-second
// count-down ring, then an interstitial, then the opener's callback, whatever the ad did. The
// back key does nothing while it shows.
#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "game/screens/GameState.h"

namespace engine {
class Image;
}  // namespace engine

class StateAdbreak : public GameState {
public:
    static constexpr float COUNT_DOWN = 1.0f;
    static constexpr const char* AD_REASON = "AdBreak";

    struct Values {
        // What runs once the break is over; set by the opener before opening.
        std::function<void()> callback;
    };

    static Values values;

    static void ResetValues() { values = {}; }

    // The count-down ring, a radially filled image.
    engine::Ref<engine::Image> Fill;

    void OnEnter(bool isAnim = true) override;
    void OnExit(bool isAnim = true) override;
    void OnKeyBack() override;

private:
    void OnCountDownEnd();
    static void RunCallback();
};

inline StateAdbreak::Values StateAdbreak::values;
