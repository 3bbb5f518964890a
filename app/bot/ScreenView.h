// What a player sees of the play area, found the way an eye finds it: nothing is drawn, but
// points of every small drawn object are projected through the camera and a ray from the camera
// through such a pixel tells whether the first thing it meets is that object. The top and a
// cross of points around it come first; when none of them shows, a grid over the whole area the
// object is drawn in finds any other part that does (an edge peeking out from under a twin
// resting on it). Kinds are told apart by the mesh they show; a highlight shows as the outline,
// which draws over everything. Objects high above the heap (the tray row) are left out; whether
// a HUD widget covers a point is a separate, dearer look.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {
class Camera;
class Collider;
class Mesh;
class MeshRenderer;
class Transform;
}  // namespace engine

namespace brimvale {

struct SeenObject {
    engine::Ref<engine::GameObject> object;
    // Its look: objects that show the same mesh are of one kind.
    const engine::Mesh* look = nullptr;
    // A visible pixel of it, where a tap lands on it.
    engine::Vector2 point;
    // Its top shows; otherwise only another part of it does.
    bool topShows = false;
    bool highlighted = false;
};

// What the last look found, so that the next one casts rays only where something changed: a
// piece that kept its place is seen as before unless a collider that moved, came or went was,
// before or after, drawn over the area the piece is drawn in, where all its sample points lie
// (a ray can only meet what is drawn over its pixel). Looks through one memory see exactly what
// fresh looks see.
class LookMemory {
public:
    // A transform's place in the world and in the tree.
    struct Pose {
        engine::Vector3 position;
        engine::Quaternion rotation;
        engine::Vector3 scale;
        const engine::Transform* parent = nullptr;
        const engine::Transform* root = nullptr;
        bool operator==(const Pose&) const = default;
    };
    struct CameraKey {
        Pose pose;
        bool orthographic = false;
        float fieldOfView = 0.0f;
        float orthographicSize = 0.0f;
        float nearClipPlane = 0.0f;
        float farClipPlane = 0.0f;
        int width = 0;
        int height = 0;
        bool operator==(const CameraKey&) const = default;
    };

private:
    friend class ScreenView;

    struct ColliderState {
        engine::Ref<engine::Collider> collider;
        Pose pose;
        // Its box in the world, which also changes with its shape.
        engine::Vector3 low;
        engine::Vector3 high;
        bool inWorld = false;
        bool trigger = false;
        int layer = 0;
        // Where it is drawn over the screen (the whole screen when it reaches behind the camera).
        engine::Rect area;
    };
    struct PieceState {
        engine::Ref<engine::MeshRenderer> renderer;
        const engine::Mesh* mesh = nullptr;
        std::uint32_t meshVersion = 0;
        Pose pose;
        bool seen = false;
        engine::Vector2 point;
        bool topShows = false;
    };

    CameraKey camera_;
    std::unordered_map<const engine::Collider*, ColliderState> colliders_;
    std::unordered_map<const engine::MeshRenderer*, PieceState> pieces_;
};

class ScreenView {
public:
    // Drawn things larger than this are scenery, not pieces.
    static constexpr float PIECE_MAX_SIZE = 3.0f;
    // What shows this far above the floor is not in the heap.
    static constexpr float HEAP_MAX_HEIGHT = 3.0f;
    // How far past a piece's own surface a ray is followed to find what is hit first.
    static constexpr float REACH_SLACK = 0.01f;
    // Points of the upper side tried when the top does not show, as shares of its extents:
    // a near ring, then a far one.
    static constexpr float NEAR_PART = 0.45f;
    static constexpr float FAR_PART = 0.8f;
    // Cells across and down the grid over an object's drawn area, whose centres are tried when
    // no point of its upper side shows.
    static constexpr int GRID_CELLS = 12;

    // The pieces that show: their top, or another point of their upper side.
    static std::vector<SeenObject> Look(const engine::Camera& camera);
    // The same, remembering this look for the next one.
    static std::vector<SeenObject> Look(const engine::Camera& camera, LookMemory& memory);
    // The outline of the piece is showing.
    static bool IsHighlighted(const engine::GameObject& object);
    // The first thing a ray from the camera through `point` meets belongs to `object`.
    static bool ShowsAt(const engine::Camera& camera, const engine::GameObject& object, engine::Vector2 point);
    // For each point, no HUD widget is drawn over it: the topmost pointer target there is the
    // play area's own invisible touch surface (or there is no UI at all).
    static std::vector<bool> Uncovered(const std::vector<engine::Vector2>& points);
    // A point where `object` shows and no HUD widget covers it, the top first; false when none.
    static bool OpenPoint(const engine::Camera& camera, const engine::GameObject& object, engine::Vector2& point);
    // A tutorial's pointing hand that shows, and the screen point its fingertip touches.
    static bool PointingHand(engine::Vector2& fingertip);
    // The piece a ray through `point` meets first, or null.
    static const engine::GameObject* PieceAt(const engine::Camera& camera, engine::Vector2 point);

    // The icon the tutorials point with.
    static constexpr const char* HAND_ICON = "hand";

private:
    // Where the colliders that moved, came or went since the memory's look were drawn, before
    // and after; the memory then holds them as they are now.
    static std::vector<engine::Rect> ChangedAreas(const engine::Camera& camera, LookMemory& memory);
    // What a piece shows now: as remembered when nothing changed around it, else by rays.
    static LookMemory::PieceState LookAt(const engine::Camera& camera, engine::MeshRenderer& renderer,
                                         const LookMemory& memory, const std::vector<engine::Rect>& changed);
};

}  // namespace brimvale
