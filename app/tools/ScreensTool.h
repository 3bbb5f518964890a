// `brimvale tool screens --out DIR [--window WxH] [SHOT...]`: renders every screen and popup of
// the game (or the shots named) offscreen at 1080 x 1920 (or the size given), each in a
// representative state set up through the profile and the screens' own operations, and writes
// one PNG per shot named after the screen (variants get a suffix). The run keeps its profile in
// memory, so the player's own is never touched.
#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "app/CommandLine.h"

namespace brimvale {

struct ScreenShot {
    // The file name without ".png".
    std::string file;
    // Profile values set before the game scene loads.
    std::function<void()> profile;
    // A level to start at once (the in-game screen), or -1 for the home screen.
    int level = -1;
    // Seconds the level plays (by the bot) before `show`.
    double play = 0.0;
    // Opens what the shot shows, once the scene runs.
    std::function<void()> show;
};

// One rendered shot: RGBA rows from the top down.
struct ScreenPicture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

class ScreensTool {
public:
    ScreensTool() = delete;

    static constexpr int WIDTH = 1080;
    static constexpr int HEIGHT = 1920;
    // Time given to the scene and to the shown screen to settle.
    static constexpr double START_SECONDS = 1.0;
    static constexpr double SETTLE_SECONDS = 1.6;

    static const std::vector<ScreenShot>& Shots();
    // The shot written as `file`.png, or null.
    static const ScreenShot* Find(const std::string& file);
    // Takes one shot at `width` x `height` with an engine, a data folder and a GL context of its
    // own, so the picture does not depend on the shots taken before it. Empty with `error` set
    // when nothing can be rendered here.
    static std::optional<ScreenPicture> Take(const ScreenShot& shot, int width, int height, std::string& error);
    static int Run(const CommandLine& commandLine, std::ostream& out, std::ostream& err);
};

}  // namespace brimvale
