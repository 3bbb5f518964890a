/*
 * Multiplies local matrices up the parent chain, with Get and ParentWorld calling each other until
 * the root. Parents are remembered by address, so one moved before Clear keeps its old matrix.
 */
#include "engine/render/WorldMatrixCache.h"

namespace engine {

Matrix4x4 WorldMatrixCache::Get(const Transform& transform) {
    Matrix4x4 local = Local(transform);
    const Transform* parent = transform.Parent();
    return parent ? ParentWorld(*parent) * local : local;
}

Matrix4x4 WorldMatrixCache::ParentWorld(const Transform& parent) {
    for (const auto& [known, matrix] : parents_) {
        if (known == &parent) return matrix;
    }
    Matrix4x4 world = Get(parent);
    if (parents_.size() < MAX_PARENTS) parents_.emplace_back(&parent, world);
    return world;
}

}  // namespace engine
