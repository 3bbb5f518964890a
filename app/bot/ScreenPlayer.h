// The bot's hand on the screens between levels: it reads the buttons of the screen in front as
// a player reads them (their captions, or the icon's name for a bare icon button) and taps the
// one the tour asks for, through the engine's pointer input, after a short look like a person
// takes. A button counts only when it is drawn, tappable and the topmost thing at its centre.
#pragma once

#include <string>
#include <vector>

#include "engine/math/Vector2.h"

namespace engine {
class Button;
class GameObject;
class Input;
}  // namespace engine

class GameState;

namespace brimvale {

class ScreenPlayer {
public:
    // A person looks at a new screen this long before tapping.
    static constexpr double LOOK_TIME = 0.6;
    static constexpr int HOLD_FRAMES = 2;

    // Before each frame: when the screen has been still for LOOK_TIME and a button of `screen`
    // matches one of `labels` (earlier labels first), queues a tap on it. Returns whether a tap
    // is under way or was queued.
    bool Press(const GameState& screen, const std::vector<std::string>& labels, engine::Input& input, double now);
    // Forgets the look: the next screen is looked at afresh.
    void Reset(double now);
    bool Tapping() const { return holdFrames_ > 0; }

    // Words as a player reads them, whatever the case, punctuation and spacing: lower case,
    // letters and digits, one space between words ("No, thanks" and "NO THANKS" read "no
    // thanks"; an apostrophe joins, "TIME'S UP!" reads "times up").
    static std::string Read(const std::string& text);
    // What a player reads on the button: its captions and the names of its icons, as Read reads.
    static std::vector<std::string> LabelsOf(const engine::Button& button);
    // The tappable button of `screen` that shows `label` (read as Read reads), or null.
    static engine::Button* Find(const GameState& screen, const std::string& label);

private:
    double lookFrom_ = 0.0;
    int holdFrames_ = 0;
    engine::Vector2 fingerAt_;
    const GameState* lastScreen_ = nullptr;
};

}  // namespace brimvale
