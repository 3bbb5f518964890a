// World matrices of the frame being rendered. A transform's matrix is its parent's times its
// own local one, so parents (few: piles, holders) are remembered within the frame and a deep
// chain is walked once, not once per child.
#pragma once

#include <utility>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/math/Matrix4x4.h"

namespace engine {

class WorldMatrixCache {
public:
    // Forgets the last frame's matrices (keeps the storage).
    void Clear() { parents_.clear(); }
    Matrix4x4 Get(const Transform& transform);

    static Matrix4x4 Local(const Transform& transform) {
        return Matrix4x4::TRS(transform.LocalPosition(), transform.LocalRotation(), transform.LocalScale());
    }

private:
    // Beyond this many parents the cache stops growing and recomputes instead.
    static constexpr std::size_t MAX_PARENTS = 256;

    Matrix4x4 ParentWorld(const Transform& parent);

    std::vector<std::pair<const Transform*, Matrix4x4>> parents_;
};

}  // namespace engine
