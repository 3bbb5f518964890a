/*
 * Computes pixels per canvas unit, either as a constant or by comparing the screen with a
 * reference resolution. The setters keep their values in range, and ScaleFor checks its own
 * arguments too, as it can be called directly.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/platform/Screen.h"

namespace engine {

float CanvasScaler::ScaleFor(Vector2 screenSize, Vector2 referenceResolution, float matchWidthOrHeight) {
    // Keeps zero or negative sizes away from the division and the logarithms.
    if (screenSize.x <= 0.0f || screenSize.y <= 0.0f || referenceResolution.x <= 0.0f ||
        referenceResolution.y <= 0.0f) {
        return 1.0f;
    }
    float logWidth = std::log2(screenSize.x / referenceResolution.x);
    float logHeight = std::log2(screenSize.y / referenceResolution.y);
    float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    // Blending logarithms lets opposite ratios cancel out: a width ratio of 2 and a height ratio
    // of 0.5 at match 0.5 give 2^0 = 1, where a plain average would give 1.25.
    return std::exp2(logWidth + (logHeight - logWidth) * match);
}

void CanvasScaler::SetReferenceResolution(Vector2 resolution) {
    if (resolution.x <= 0.0f || resolution.y <= 0.0f) {
        Log::Warning("CanvasScaler: reference resolution must be positive; keeping the old one");
        return;
    }
    reference_ = resolution;
}

void CanvasScaler::SetMatchWidthOrHeight(float match) { match_ = std::clamp(match, 0.0f, 1.0f); }

// A factor that is not positive resets to 1, whereas a bad reference resolution leaves the old one
// in place.
void CanvasScaler::SetScaleFactor(float factor) { constantFactor_ = factor > 0.0f ? factor : 1.0f; }

float CanvasScaler::ScaleFactor() const {
    if (mode_ == CanvasScaleMode::ConstantPixelSize) return constantFactor_;
    Vector2 screen{static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
    return ScaleFor(screen, reference_, match_);
}

}  // namespace engine
