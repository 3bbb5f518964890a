// What the pair filter, the contact scan and the queries need to know about a collision
// object, packed into its second user index so those hot loops never leave Bullet's data.
// The first user index holds the object's pair id; the user pointer its (first) Collider.
#pragma once

#include <cstdint>

namespace engine::body_flags {

inline constexpr int LAYER_BITS = 31;
// Carried by a Rigidbody (kinematic or not).
inline constexpr int HAS_RIGIDBODY = 1 << 5;
// Carried by a non-kinematic Rigidbody.
inline constexpr int DYNAMIC = 1 << 6;
// Every collider of the object is a trigger.
inline constexpr int TRIGGER = 1 << 7;
// Takes part in contacts (a Rigidbody's detectCollisions; always set for static colliders).
inline constexpr int DETECTS = 1 << 8;

constexpr int Layer(int flags) { return flags & LAYER_BITS; }

constexpr int Make(int layer, bool hasRigidbody, bool dynamic, bool trigger, bool detects) {
    return (layer & LAYER_BITS) | (hasRigidbody ? HAS_RIGIDBODY : 0) | (dynamic ? DYNAMIC : 0) |
           (trigger ? TRIGGER : 0) | (detects ? DETECTS : 0);
}

// Whether two objects may ever touch: the pair must be wanted by the layer matrix, and either
// be a contact with at least one dynamic body or a trigger overlap with at least one body.
constexpr bool PairWanted(int a, int b, std::uint32_t layerMaskOfA) {
    if ((a & b & DETECTS) == 0) return false;
    if ((layerMaskOfA & (1u << Layer(b))) == 0) return false;
    if (((a | b) & TRIGGER) != 0) return ((a | b) & HAS_RIGIDBODY) != 0;
    return ((a | b) & DYNAMIC) != 0;
}

}  // namespace engine::body_flags
