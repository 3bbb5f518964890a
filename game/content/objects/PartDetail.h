// Round parts that can be made again at another tessellation. A design asks for a sphere or a
// lathe at the detail it would want seen up close; the part is made so and remembered with the
// way to remake it, so that ObjectModel can remake each part with the fewest segments that keep
// its curves round at the size the part ends up on a phone screen, and coarser still for the
// copy the shadow pass draws.
#pragma once

#include <functional>
#include <cstddef>
#include <memory>
#include <vector>

#include "engine/math/Vector3.h"

namespace engine {
class Mesh;
}

namespace PartDetail {

// Fewest segments a remade full turn keeps (a hexagon still reads as round when small), fewest
// a tube keeps round its path, and fewest rings from pole to pole.
inline constexpr int MIN_TURN = 6;
inline constexpr int MIN_TUBE_SIDES = 5;
inline constexpr int MIN_RINGS = 3;
// A full turn on a phone screen looks round with this many segments whatever its size.
inline constexpr int MAX_TURN = 20;
// A round part this few pixels in radius (a seed, a pip) is a dot: this many segments do.
inline constexpr float DOT_PIXELS = 5.0f;
inline constexpr int DOT_TURN = 4;

// How finely a part is remade: pixels per unit of the part's own mesh, and the widest gap in
// pixels left between a curve and its chords. The default makes parts as they were asked for.
struct Fineness {
    float pixelsPerUnit = 0.0f;
    float tolerance = 0.0f;

    bool AsRequested() const { return pixelsPerUnit <= 0.0f || tolerance <= 0.0f; }
    // Segments for a full turn of `radius` (part units): enough for the tolerance, at most
    // `requested` and MAX_TURN, at least `minimum` unless fewer were asked for or the part
    // is a dot.
    int Turn(float radius, int requested, int minimum) const;
    // A count tied to a turn (rings to segments, a quarter turn to a full one), scaled the way
    // the turn was: `chosen` of `requested` segments.
    static int Scaled(int count, int requested, int chosen, int minimum);
    // Which points of a path to keep so that none dropped lies farther than the tolerance from
    // the line through those kept (the ends always stay); every one when made as requested.
    std::vector<std::size_t> KeptPoints(const std::vector<engine::Vector3>& path) const;
};

using Remake = std::function<std::shared_ptr<engine::Mesh>(const Fineness&)>;

// Makes the part as requested and remembers how to remake it (for the life of the mesh).
std::shared_ptr<engine::Mesh> Make(Remake remake);
// How `mesh` is remade; empty when it was not made through Make.
Remake RecipeOf(const std::shared_ptr<engine::Mesh>& mesh);

}  // namespace PartDetail
