// Scales a root canvas with the screen: canvas units are pixels of a 1080 x 1920 reference
// screen, matched to the real screen's width, height or a blend of both.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"

namespace engine {

enum class CanvasScaleMode : std::uint8_t {
    // One canvas unit is `ScaleFactor` pixels.
    ConstantPixelSize,
    // The reference resolution is stretched to the screen.
    ScaleWithScreenSize,
};

class CanvasScaler : public Component {
public:
    static constexpr Vector2 DEFAULT_REFERENCE_RESOLUTION{1080.0f, 1920.0f};

    // scale = 2^lerp(log2(screenW / refW), log2(screenH / refH), match)
    static float ScaleFor(Vector2 screenSize, Vector2 referenceResolution, float matchWidthOrHeight);

    CanvasScaleMode UiScaleMode() const { return mode_; }
    void SetUiScaleMode(CanvasScaleMode mode) { mode_ = mode; }
    Vector2 ReferenceResolution() const { return reference_; }
    void SetReferenceResolution(Vector2 resolution);
    // 0 matches the width, 1 the height.
    float MatchWidthOrHeight() const { return match_; }
    void SetMatchWidthOrHeight(float match);
    // The constant pixel size mode's factor.
    void SetScaleFactor(float factor);

    // Pixels per canvas unit on the current screen.
    float ScaleFactor() const;

private:
    CanvasScaleMode mode_ = CanvasScaleMode::ScaleWithScreenSize;
    Vector2 reference_ = DEFAULT_REFERENCE_RESOLUTION;
    float match_ = 0.0f;
    float constantFactor_ = 1.0f;
};

}  // namespace engine
