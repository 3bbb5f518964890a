// The screen the game draws to, in pixels with the origin at the lower-left corner: its size,
// pixel density and the safe area left by notches and rounded corners. The platform layer
// sets it (from the window, or from the command line on desktop); the game reads it.
#pragma once

#include "engine/math/Rect.h"

namespace engine {

struct ScreenState {
    int width = 1080;
    int height = 1920;
    float dpi = 160.0f;
    // Insets of the safe area from the top and bottom edges, in pixels.
    int safeTop = 0;
    int safeBottom = 0;
};

class Screen {
public:
    static int Width();
    static int Height();
    static float Dpi();
    // The part of the screen not covered by notches and system bars.
    static Rect SafeArea();

    // Platform layer: the window changed size, or the insets were set.
    static void SetSize(int width, int height);
    static void SetDpi(float dpi);
    static void SetSafeAreaInsets(int top, int bottom);
};

}  // namespace engine
