// What the pause and settings popups share: their sound and vibration switch images, flipping
// those switches, and the leaderboard entry.
#pragma once

#include <memory>

namespace engine {
class Image;
class Sprite;
}  // namespace engine

class OptionActions {
public:
    OptionActions() = delete;

    // Shows `on` or `off` on the image and sizes it to the sprite's natural size.
    static void ShowSwitch(engine::Image* image, bool isOn, const std::shared_ptr<const engine::Sprite>& on,
                           const std::shared_ptr<const engine::Sprite>& off);
    static void FlipSound();
    static void FlipVibrate();
    // Leaving the app for the leaderboard must not bring the app-open ad on the way back. No
    // games-services client exists yet, so the request is logged.
    static void ShowLeaderboard();
};
