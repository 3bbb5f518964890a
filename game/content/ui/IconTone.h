// The colours of one icon part: a gradient from `light` (top) to `base` (bottom) inside a
// darker `rim`. Every icon takes its colours from these tones, so the set reads as one.
#pragma once

#include "engine/math/Color.h"

// The three colours are set by position in every tone below, so the order light, base, rim must
// stay: swapping two fields would still compile and recolour the whole set.
struct IconTone {
    engine::Color light;
    engine::Color base;
    // Also used alone as a dark ink on the part itself, for example for a keyhole or the piggy
    // bank's nostrils, so it has to stand out against `base` too.
    engine::Color rim;
};

// Compile-time constants, so other constants such as the chest looks can be built from them.
struct IconTones {
    // Red stays at 1.0 while green falls from 0.93 to 0.66, so the gradient runs from yellow to
    // orange.
    static constexpr IconTone GOLD{{1.0f, 0.93f, 0.40f}, {1.0f, 0.66f, 0.06f}, {0.62f, 0.30f, 0.02f}};
    static constexpr IconTone RED{{1.0f, 0.46f, 0.42f}, {0.90f, 0.16f, 0.22f}, {0.50f, 0.04f, 0.12f}};
    static constexpr IconTone BLUE{{0.50f, 0.84f, 1.0f}, {0.16f, 0.50f, 0.96f}, {0.06f, 0.20f, 0.55f}};
    static constexpr IconTone GREEN{{0.66f, 0.96f, 0.36f}, {0.20f, 0.72f, 0.18f}, {0.05f, 0.36f, 0.10f}};
    static constexpr IconTone ORANGE{{1.0f, 0.76f, 0.32f}, {1.0f, 0.46f, 0.10f}, {0.58f, 0.20f, 0.04f}};
    static constexpr IconTone PURPLE{{0.82f, 0.62f, 1.0f}, {0.56f, 0.28f, 0.92f}, {0.26f, 0.10f, 0.50f}};
    static constexpr IconTone PINK{{1.0f, 0.80f, 0.86f}, {0.98f, 0.50f, 0.66f}, {0.60f, 0.18f, 0.36f}};
    static constexpr IconTone ICE{{0.88f, 0.99f, 1.0f}, {0.40f, 0.80f, 1.0f}, {0.08f, 0.34f, 0.68f}};
    static constexpr IconTone SILVER{{0.98f, 0.99f, 1.0f}, {0.64f, 0.70f, 0.82f}, {0.26f, 0.30f, 0.44f}};
    static constexpr IconTone PAPER{{1.0f, 1.0f, 1.0f}, {0.86f, 0.90f, 0.97f}, {0.22f, 0.30f, 0.56f}};
    static constexpr IconTone WOOD{{0.88f, 0.58f, 0.30f}, {0.64f, 0.34f, 0.14f}, {0.34f, 0.15f, 0.05f}};
    static constexpr IconTone BRONZE{{1.0f, 0.70f, 0.46f}, {0.82f, 0.42f, 0.20f}, {0.44f, 0.18f, 0.06f}};
    static constexpr IconTone SKIN{{1.0f, 0.90f, 0.78f}, {0.99f, 0.72f, 0.54f}, {0.52f, 0.26f, 0.16f}};
    static constexpr IconTone SLATE{{0.80f, 0.86f, 0.96f}, {0.50f, 0.58f, 0.74f}, {0.20f, 0.24f, 0.38f}};
    static constexpr IconTone GREY{{0.90f, 0.90f, 0.92f}, {0.66f, 0.67f, 0.72f}, {0.32f, 0.33f, 0.40f}};
};
