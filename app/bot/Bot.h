// A quick player for headless runs. It looks at the screen (ScreenView), picks a kind with
// three pieces whose tops show and that lie still, and taps them one by one through the
// engine's pointer input, 0.25 to 0.6 s apart. It remembers its own taps and checks each
// against the highlight it sees, so a refused tap (a blocked touch) makes it choose again; a
// piece that shows the highlight counts as chosen, whoever chose it, and is not tapped again
// (a second tap lets go of it).
// When a tutorial's hand points at something it taps there, as a new player does; otherwise
// it never touches a booster.
#pragma once

#include <cstdint>
#include <map>
#include <random>
#include <vector>

#include "app/bot/ScreenView.h"

namespace engine {
class Camera;
class Input;
class Mesh;
}  // namespace engine

namespace brimvale {

class Bot {
public:
    static constexpr double MIN_TAP_GAP = 0.25;
    static constexpr double MAX_TAP_GAP = 0.6;
    // A tap holds the finger down this many frames.
    static constexpr int HOLD_FRAMES = 2;
    // With nothing to tap, it looks again after this long.
    static constexpr double LOOK_AGAIN = 0.25;
    // A piece counts as lying still when it moved less than this share of the screen height
    // since the last look.
    static constexpr float STILL_SHARE = 0.004f;
    // A kind whose taps were refused this many times in a row is left alone for a while.
    static constexpr int REFUSALS_TO_AVOID = 2;
    static constexpr double AVOID_SECONDS = 2.0;

    explicit Bot(std::uint32_t seed);

    // Forgets everything about the last level.
    void Reset(double now);
    // Runs before each frame at game time `now`: queues this frame's pointer events, if any.
    void BeforeFrame(const engine::Camera& camera, engine::Input& input, double now);

private:
    struct Choice {
        SeenObject piece;
        bool found = false;
    };

    void Decide(const engine::Camera& camera, engine::Input& input, double now);
    // Drops the remembered taps when one of their pieces does not show the highlight.
    void ConfirmTaps(double now);
    // Takes what the screen shows chosen as the kind being collected: pieces of one look that
    // show the highlight, one or two of them (three or more outlined at once are a guide, as
    // in the tutorial), whoever's taps chose them.
    void ReadSelection(const std::vector<SeenObject>& seen);
    // The pieces that lay at the same place at the last look.
    std::vector<SeenObject> StillPieces(const engine::Camera& camera, const std::vector<SeenObject>& seen);
    Choice Choose(const engine::Camera& camera, const std::vector<SeenObject>& pieces, double now);
    // The next piece of the kind being collected, when enough of it show.
    Choice ContinueKind(const engine::Camera& camera, const std::vector<SeenObject>& pieces, bool topsOnly) const;
    // A piece of a kind with three that show, the commonest such kind first, none of `chosen`.
    Choice NewKind(const engine::Camera& camera, const std::vector<SeenObject>& pieces,
                   const std::vector<engine::Ref<engine::GameObject>>& chosen, bool topsOnly, double now);
    Choice Nearest(const std::vector<SeenObject>& pieces) const;
    // The pieces that show somewhere no HUD widget covers, each with such a point.
    static std::vector<SeenObject> Uncovered(const engine::Camera& camera, const std::vector<SeenObject>& pieces);
    bool Tapped(const engine::GameObject* object) const;
    // Taps where a tutorial's hand points; false when no hand shows.
    bool FollowHand(const engine::Camera& camera, const std::vector<SeenObject>& seen, engine::Input& input,
                    double now);
    void Tap(const SeenObject& piece, engine::Input& input, double now);
    void TapAt(engine::Vector2 point, engine::Input& input, double now);

    std::mt19937 random_;
    double nextDecision_ = 0.0;
    int holdFrames_ = 0;
    engine::Vector2 fingerAt_;
    // The kind being collected and the pieces tapped for it.
    const engine::Mesh* kind_ = nullptr;
    std::vector<engine::Ref<engine::GameObject>> tapped_;
    // Screen points of the last look, to tell still pieces from moving ones.
    std::map<const engine::GameObject*, engine::Vector2> lastSeen_;
    LookMemory memory_;
    std::map<const engine::Mesh*, int> refusals_;
    std::map<const engine::Mesh*, double> avoidUntil_;
};

}  // namespace brimvale
