/*
 * Reads and updates the current engine's ScreenState, so an engine must be current. Setters clamp
 * each value alone; SafeArea reconciles the insets with the height.
 */
#include "engine/platform/Screen.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace engine {
namespace {
ScreenState& State() { return Engine::Current().GetScreen(); }
}  // namespace

int Screen::Width() { return State().width; }
int Screen::Height() { return State().height; }
float Screen::Dpi() { return State().dpi; }

Rect Screen::SafeArea() {
    const ScreenState& s = State();
    // The bottom inset wins: with height 100, bottom 80 and top 50, top shrinks to 20 and the
    // area's height is 0.
    int bottom = std::clamp(s.safeBottom, 0, s.height);
    int top = std::clamp(s.safeTop, 0, s.height - bottom);
    return {0.0f, static_cast<float>(bottom), static_cast<float>(s.width), static_cast<float>(s.height - top - bottom)};
}

void Screen::SetSize(int width, int height) {
    State().width = std::max(width, 1);
    State().height = std::max(height, 1);
}

void Screen::SetDpi(float dpi) { State().dpi = dpi > 0.0f ? dpi : 160.0f; }

void Screen::SetSafeAreaInsets(int top, int bottom) {
    State().safeTop = std::max(top, 0);
    State().safeBottom = std::max(bottom, 0);
}

}  // namespace engine
