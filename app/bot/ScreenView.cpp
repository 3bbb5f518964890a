/*
 * Works out what a player could see and touch in the 3D scene, by casting physics rays through
 * sample points on the screen. Look walks the mesh renderers, and SamplesOf gives each one its
 * points, which ShowsAt tests until one shows the piece. LookMemory carries the results to the
 * next look: ChangedAreas compares the colliders with the remembered ones, and LookAt repeats the
 * rays only for a piece that changed or whose area meets a changed one. OpenPoint adds the test
 * that no UI covers the point, and PointingHand looks for the hand icon among the UI images.
 */
#include "app/bot/ScreenView.h"

#include <algorithm>
#include <array>

#include "engine/core/Find.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Screen.h"
#include "engine/render/Bounds.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Outline.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "game/scenes/GameHudBuilder.h"

namespace brimvale {
namespace {

using engine::Vector3;

// The renderer's mesh bounds in world space.
engine::Bounds WorldBounds(const engine::MeshRenderer& renderer) {
    // The renderer must have a mesh; the callers test that first.
    const engine::Bounds local = renderer.GetMesh()->GetBounds();
    const engine::Transform& transform = renderer.GetTransform();
    engine::Bounds world(transform.TransformPoint(local.center), Vector3::Zero());
    // The three low bits of the counter pick the side on each axis: corner 5 (binary 101) is high
    // x, low y, high z. All eight are needed because a rotation can make any of them the
    // outermost; a box of half-width 0.5 turned 45 degrees about y reaches about 0.71.
    for (int corner = 0; corner < 8; ++corner) {
        const Vector3 sign{(corner & 1) ? 1.0f : -1.0f, (corner & 2) ? 1.0f : -1.0f, (corner & 4) ? 1.0f : -1.0f};
        const Vector3 offset{local.extents.x * sign.x, local.extents.y * sign.y, local.extents.z * sign.z};
        world.Encapsulate(transform.TransformPoint(local.center + offset));
    }
    return world;
}

// The far edges are outside: on a screen 1080 wide, x = 1079.5 is on it and x = 1080 is not. A
// point with z at or below 0 is not in front of the camera.
bool OnScreen(Vector3 screen) {
    return screen.z > 0.0f && screen.x >= 0.0f && screen.y >= 0.0f &&
           screen.x < static_cast<float>(engine::Screen::Width()) &&
           screen.y < static_cast<float>(engine::Screen::Height());
}

bool BelongsTo(const engine::Collider& collider, const engine::GameObject& object) {
    const engine::Transform& hit = collider.GetTransform();
    // Counts in both directions: the collider may sit on the object, below it or on one of its
    // ancestors.
    return &hit.GetGameObject() == &object || hit.IsChildOf(object.GetTransform()) ||
           object.GetTransform().IsChildOf(hit);
}

// Faint or hidden UI is not seen.
constexpr float VISIBLE_ALPHA = 0.2f;

bool Drawn(const engine::Image& image) {
    if (!image.IsActiveAndEnabled() || image.GetColor().a < VISIBLE_ALPHA) return false;
    const engine::Canvas* canvas = image.GetCanvas();
    if (!canvas || !canvas->IsActiveAndEnabled() || !canvas->RootCanvas().IsActiveAndEnabled()) return false;
    // The image's own alpha and the combined alpha of its groups are each held against
    // VISIBLE_ALPHA, not their product.
    return engine::CanvasGroup::Combined(image.GetGameObject()).alpha >= VISIBLE_ALPHA;
}

// Far beyond any screen, in pixels.
constexpr float EVERYWHERE = 1e9f;

// The rectangle around the screen points added to it.
class ScreenSpan {
public:
    void Add(Vector3 screen) {
        // Asked once, before any field is written. With a first point at x = -5, writing minX_
        // would already make Empty() false, and maxX_ would then stay at -1 instead of becoming
        // -5.
        const bool first = Empty();
        minX_ = first ? screen.x : std::min(minX_, screen.x);
        minY_ = first ? screen.y : std::min(minY_, screen.y);
        maxX_ = first ? screen.x : std::max(maxX_, screen.x);
        maxY_ = first ? screen.y : std::max(maxY_, screen.y);
    }
    bool Empty() const { return maxX_ < minX_; }
    // Nothing: a point far off the screen.
    engine::Rect Area() const {
        return Empty() ? engine::Rect{-EVERYWHERE, -EVERYWHERE, 0.0f, 0.0f}
                       : engine::Rect{minX_, minY_, maxX_ - minX_, maxY_ - minY_};
    }

private:
    // A maximum below the minimum marks the span as empty. A single point gives equal values,
    // which is not empty but has no width.
    float minX_ = 0.0f;
    float minY_ = 0.0f;
    float maxX_ = -1.0f;
    float maxY_ = -1.0f;
};

// Where a box is drawn on screen: the rectangle around its projected corners, or the whole
// plane when part of it lies behind the camera; nothing for a collider out of the world.
engine::Rect DrawnArea(const engine::Camera& camera, const engine::Bounds& bounds, bool inWorld) {
    ScreenSpan span;
    if (!inWorld) return span.Area();
    for (int corner = 0; corner < 8; ++corner) {
        const Vector3 p{(corner & 1) ? bounds.Max().x : bounds.Min().x, (corner & 2) ? bounds.Max().y : bounds.Min().y,
                        (corner & 4) ? bounds.Max().z : bounds.Min().z};
        const Vector3 screen = camera.WorldToScreenPoint(p);
        // A corner at or behind the camera has no usable projection, so the area becomes the whole
        // plane. Too large an area only costs extra rays, while too small a one would let LookAt
        // keep an outdated answer. The negated test also catches a depth that is not a number.
        if (!(screen.z > camera.nearClipPlane * 0.5f)) return {-EVERYWHERE, -EVERYWHERE, 2 * EVERYWHERE, 2 * EVERYWHERE};
        span.Add(screen);
    }
    return span.Area();
}

// Where a piece may show: the points of its upper side on screen, top first, and the area it
// is drawn over, which the grid of further points covers.
struct Samples {
    // An entry holds a real position only where onScreen is true for the same index. Entry 0 is
    // the middle of the upper side, which ForEachPoint reports as the top.
    std::array<engine::Vector2, 9> pixel{};
    std::array<bool, 9> onScreen{};
    engine::Rect area;
};

// False for something too large to be a piece.
bool SamplesOf(const engine::Camera& camera, const engine::MeshRenderer& renderer, Samples& samples) {
    const engine::Bounds bounds = WorldBounds(renderer);
    const Vector3 size = bounds.Size();
    // On false the samples are not filled in, so callers must not use them.
    if (std::max({size.x, size.y, size.z}) > ScreenView::PIECE_MAX_SIZE) return false;
    const Vector3 top{bounds.center.x, bounds.Max().y, bounds.center.z};
    const float nx = bounds.extents.x * ScreenView::NEAR_PART;
    const float nz = bounds.extents.z * ScreenView::NEAR_PART;
    const float fx = bounds.extents.x * ScreenView::FAR_PART;
    const float fz = bounds.extents.z * ScreenView::FAR_PART;
    // The order is the order of preference: the middle, four points at NEAR_PART of the half-size,
    // then four at FAR_PART. They lie on the upper face of the box, not on the mesh itself, so a
    // ray still has to confirm each one.
    const std::array<Vector3, 9> points{{top, top + Vector3{nx, 0, 0}, top - Vector3{nx, 0, 0},
                                         top + Vector3{0, 0, nz}, top - Vector3{0, 0, nz}, top + Vector3{fx, 0, 0},
                                         top - Vector3{fx, 0, 0}, top + Vector3{0, 0, fz}, top - Vector3{0, 0, fz}}};
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vector3 screen = camera.WorldToScreenPoint(points[i]);
        samples.onScreen[i] = OnScreen(screen);
        if (samples.onScreen[i]) samples.pixel[i] = {screen.x, screen.y};
    }
    samples.area = DrawnArea(camera, bounds, true);
    return true;
}

// The centres of a grid of cells over the part of `area` on screen, row by row.
std::vector<engine::Vector2> GridOver(const engine::Rect& area) {
    const float width = static_cast<float>(engine::Screen::Width());
    const float height = static_cast<float>(engine::Screen::Height());
    // Clipping first puts all the cells on screen: an area from x = -50 to 150 is cut to 0 to 150,
    // and with 5 cells the centres would be at 15, 45, 75, 105 and 135. An area covering the whole
    // plane becomes the whole screen.
    const float left = std::max(area.x, 0.0f);
    const float bottom = std::max(area.y, 0.0f);
    const float right = std::min(area.XMax(), width);
    const float top = std::min(area.YMax(), height);
    std::vector<engine::Vector2> points;
    // An area wholly off the screen, or without width or height, gives no points.
    if (right <= left || top <= bottom) return points;
    const float cellX = (right - left) / static_cast<float>(ScreenView::GRID_CELLS);
    const float cellY = (top - bottom) / static_cast<float>(ScreenView::GRID_CELLS);
    const auto cells = static_cast<std::size_t>(ScreenView::GRID_CELLS);
    points.reserve(cells * cells);
    for (int row = 0; row < ScreenView::GRID_CELLS; ++row) {
        for (int column = 0; column < ScreenView::GRID_CELLS; ++column) {
            points.push_back({left + (static_cast<float>(column) + 0.5f) * cellX,
                              bottom + (static_cast<float>(row) + 0.5f) * cellY});
        }
    }
    return points;
}

// Every point of the piece's samples, the upper side's first and then the grid's, until
// `visit` returns true; returns whether one did.
template <typename Visit>
bool ForEachPoint(const Samples& samples, Visit&& visit) {
    for (std::size_t i = 0; i < samples.pixel.size(); ++i) {
        if (samples.onScreen[i] && visit(samples.pixel[i], i == 0)) return true;
    }
    // The grid is built only when no point of the upper side ended the search, so a piece in plain
    // view costs few rays.
    for (engine::Vector2 point : GridOver(samples.area)) {
        if (visit(point, false)) return true;
    }
    return false;
}

// Writes the point and topShows only on success; otherwise the piece keeps its defaults.
bool Sees(const engine::Camera& camera, const engine::GameObject& object, const Samples& samples, SeenObject& piece) {
    return ForEachPoint(samples, [&](engine::Vector2 point, bool top) {
        if (!ScreenView::ShowsAt(camera, object, point)) return false;
        piece.point = point;
        piece.topShows = top;
        return true;
    });
}

LookMemory::Pose PoseOf(const engine::Transform& transform) {
    const engine::Transform* root = &transform;
    while (root->Parent()) root = root->Parent();
    // The parent and the root are kept beside the placement because BelongsTo answers by
    // hierarchy: a new parent can change whom a hit counts for although nothing moved.
    return {transform.Position(), transform.Rotation(), transform.LossyScale(), transform.Parent(), root};
}

// Holds the camera and screen values that the remembered areas and rays depend on. A further
// setting that changes the projection has to be added here, or Look would reuse results from
// another view.
LookMemory::CameraKey CameraKeyOf(const engine::Camera& camera) {
    return {PoseOf(camera.GetTransform()), camera.orthographic, camera.fieldOfView, camera.orthographicSize,
            camera.nearClipPlane, camera.farClipPlane, engine::Screen::Width(), engine::Screen::Height()};
}

// Inclusive on the edges: a sample on the border of an area counts as inside it.
bool Overlaps(const engine::Rect& a, const engine::Rect& b) {
    // A span that is empty sits on a far-off point, so it meets only an area that reaches that
    // corner, such as the whole plane.
    return a.x <= b.XMax() && b.x <= a.XMax() && a.y <= b.YMax() && b.y <= a.YMax();
}

}  // namespace

std::vector<SeenObject> ScreenView::Look(const engine::Camera& camera) {
    LookMemory fresh;
    // An empty memory has no earlier pieces to match, so each piece is looked at with fresh rays.
    return Look(camera, fresh);
}

std::vector<SeenObject> ScreenView::Look(const engine::Camera& camera, LookMemory& memory) {
    // Another view: nothing remembered holds.
    const LookMemory::CameraKey view = CameraKeyOf(camera);
    // The colliders are forgotten along with the pieces, since their areas are in pixels of the
    // old view.
    if (!(memory.camera_ == view)) memory = LookMemory{};
    memory.camera_ = view;
    // Has to come before the loop, as LookAt needs the full list of changes to decide what it may
    // reuse.
    const std::vector<engine::Rect> changed = ChangedAreas(camera, memory);

    std::vector<SeenObject> seen;
    std::unordered_map<const engine::MeshRenderer*, LookMemory::PieceState> pieces;
    for (engine::MeshRenderer* renderer : engine::FindObjectsOfType<engine::MeshRenderer>()) {
        if (!renderer->Enabled() || !renderer->GetMesh()) continue;
        LookMemory::PieceState now = LookAt(camera, *renderer, memory, changed);
        // An empty renderer is LookAt's answer for something too large to be a piece.
        if (!now.renderer) continue;
        // Hidden pieces are remembered too, so they cost no rays again until something changes
        // over their area.
        pieces[renderer] = now;
        if (!now.seen) continue;
        SeenObject piece;
        piece.object = engine::Ref<engine::GameObject>(renderer->GetGameObject());
        piece.look = now.mesh;
        piece.point = now.point;
        piece.topShows = now.topShows;
        // Asked anew in each look, because an outline can change without any change that
        // LookMemory tracks.
        piece.highlighted = IsHighlighted(renderer->GetGameObject());
        seen.push_back(piece);
    }
    // Replaced only after the loop, which still reads the old entries. Renderers not met this time
    // drop out here.
    memory.pieces_ = std::move(pieces);
    return seen;
}

LookMemory::PieceState ScreenView::LookAt(const engine::Camera& camera, engine::MeshRenderer& renderer,
                                          const LookMemory& memory, const std::vector<engine::Rect>& changed) {
    Samples samples;
    // The samples are worked out even for an unchanged piece, because its area is needed for the
    // overlap test below.
    if (!SamplesOf(camera, renderer, samples)) return {};
    const engine::Mesh& mesh = *renderer.GetMesh();
    LookMemory::PieceState now{engine::Ref<engine::MeshRenderer>(renderer), &mesh, mesh.Version(),
                               PoseOf(renderer.GetTransform()), false, {}, false};
    auto before = memory.pieces_.find(&renderer);
    // The map key is a bare address, so an entry counts only if its Ref still gives this very
    // renderer. The mesh version catches a mesh edited in place, and the changed areas catch
    // colliders that moved in front of the piece or away from it.
    const bool same = before != memory.pieces_.end() && before->second.renderer.Get() == &renderer &&
                      before->second.mesh == now.mesh && before->second.meshVersion == now.meshVersion &&
                      before->second.pose == now.pose &&
                      std::none_of(changed.begin(), changed.end(),
                                   [&samples](const engine::Rect& area) { return Overlaps(area, samples.area); });
    if (same) {
        now.seen = before->second.seen;
        now.point = before->second.point;
        now.topShows = before->second.topShows;
        return now;
    }
    SeenObject piece;
    now.seen = Sees(camera, renderer.GetGameObject(), samples, piece);
    now.point = piece.point;
    now.topShows = piece.topShows;
    return now;
}

std::vector<engine::Rect> ScreenView::ChangedAreas(const engine::Camera& camera, LookMemory& memory) {
    std::vector<engine::Rect> changed;
    std::unordered_map<const engine::Collider*, LookMemory::ColliderState> colliders;
    // A collider on an inactive object is out of the world: leaving the list is going away.
    for (engine::Collider* collider : engine::FindObjectsOfType<engine::Collider>()) {
        const engine::Bounds bounds = collider->GetBounds();
        LookMemory::ColliderState now{engine::Ref<engine::Collider>(*collider), PoseOf(collider->GetTransform()),
                                      bounds.Min(), bounds.Max(), collider->InWorld(), collider->IsTrigger(),
                                      collider->GetGameObject().Layer(), {}};
        // Each collider met is taken out of the old map once compared, so what remains after the
        // loop is what went away.
        auto before = memory.colliders_.find(collider);
        const LookMemory::ColliderState* was = before != memory.colliders_.end() ? &before->second : nullptr;
        const bool same = was && was->collider.Get() == collider && was->pose == now.pose && was->low == now.low &&
                          was->high == now.high && was->inWorld == now.inWorld && was->trigger == now.trigger &&
                          was->layer == now.layer;
        if (same) {
            // The same pose and box under the same view is drawn over the same area.
            now.area = was->area;
        } else {
            now.area = DrawnArea(camera, bounds, now.inWorld);
            changed.push_back(now.area);
            // Both places matter: a collider that slides from x 100-200 to x 300-400 uncovers what
            // was behind the first and covers what is behind the second. A new collider has only
            // the one area.
            if (was) changed.push_back(was->area);
        }
        // Must follow the last use of was, which points into the erased entry.
        if (was) memory.colliders_.erase(before);
        colliders[collider] = now;
    }
    // Whatever is left went away.
    for (const auto& [collider, gone] : memory.colliders_) changed.push_back(gone.area);
    // Takes over only after the loop above has read the areas of the colliders that went away.
    memory.colliders_ = std::move(colliders);
    return changed;
}

bool ScreenView::IsHighlighted(const engine::GameObject& object) {
    const engine::Outline* outline = object.GetComponent<engine::Outline>();
    return outline && outline->IsActiveAndEnabled() && outline->width > 0.0f;
}

bool ScreenView::ShowsAt(const engine::Camera& camera, const engine::GameObject& object, engine::Vector2 point) {
    engine::RaycastHit hit;
    const engine::Ray ray = camera.ScreenPointToRay({point.x, point.y, 0.0f});
    float reach = camera.farClipPlane;
    // A piece is one collider: a ray that misses it cannot show it, and one that meets it need
    // only be followed that far (most rays of a look end on a piece's edge or behind another).
    if (auto* own = object.GetComponent<engine::Collider>(); own && own->GetTransform().ChildCount() == 0) {
        engine::RaycastHit mine;
        // Misses are settled against this one collider, without a cast through the whole scene. An
        // object with children skips the shortcut, since a collider below it may be the one that
        // is hit.
        if (!own->Raycast(ray, mine, reach)) return false;
        // If the piece is met at distance 12, the scene ray stops just past 12: anything nearer
        // still blocks it, and the slack keeps rounding from ending the ray before the piece
        // itself.
        reach = mine.distance + REACH_SLACK;
    }
    if (!engine::Physics::Raycast(ray, hit, reach, engine::Physics::ALL_LAYERS)) return false;
    // The nearest hit on any layer decides, so whatever lies in front hides the object. A hit
    // above HEAP_MAX_HEIGHT does not count even when it is on the object.
    return hit.collider && BelongsTo(*hit.collider, object) && hit.point.y <= HEAP_MAX_HEIGHT;
}

// The answers keep the order of the points, which OpenPoint relies on to get from an answer back
// to its point. Without an event system nothing can cover a point, so all are open.
std::vector<bool> ScreenView::Uncovered(const std::vector<engine::Vector2>& points) {
    engine::EventSystem* events = engine::EventSystem::Current();
    if (!events) return std::vector<bool>(points.size(), true);
    std::vector<bool> open;
    for (const engine::GameObject* top : events->RaycastTop(points)) {
        // The touch surface itself must be on top; a point where the UI ray meets nothing is not
        // open.
        open.push_back(top && top->Name() == GameHudBuilder::TOUCH_SURFACE_NAME);
    }
    return open;
}

bool ScreenView::OpenPoint(const engine::Camera& camera, const engine::GameObject& object, engine::Vector2& point) {
    const auto* renderer = object.GetComponent<engine::MeshRenderer>();
    Samples samples;
    if (!renderer || !renderer->GetMesh() || !SamplesOf(camera, *renderer, samples)) return false;
    std::vector<engine::Vector2> showing;
    ForEachPoint(samples, [&](engine::Vector2 candidate, bool) {
        if (ShowsAt(camera, object, candidate)) showing.push_back(candidate);
        // Going on through all points lets the UI be asked once for the whole list instead of once
        // for each point.
        return false;
    });
    const std::vector<bool> open = Uncovered(showing);
    const auto first = std::find(open.begin(), open.end(), true);
    if (first == open.end()) return false;
    // The first open point wins, so the middle of the upper side is preferred when it shows. The
    // caller's point is left as it was when the method returns false.
    point = showing[static_cast<std::size_t>(first - open.begin())];
    return true;
}

bool ScreenView::PointingHand(engine::Vector2& fingertip) {
    for (engine::Image* image : engine::FindObjectsOfType<engine::Image>()) {
        const auto& sprite = image->GetSprite();
        // The name test comes before Drawn, so the canvas and group checks run only for images
        // with the hand icon.
        if (!sprite || sprite->Name() != HAND_ICON || !Drawn(*image)) continue;
        // The hand's pivot is its fingertip.
        fingertip = image->GetRectTransform().ScreenPosition();
        return true;
    }
    return false;
}

// Gives the object of the nearest collider under the point, whatever it is, without the height
// limit of ShowsAt or any test for UI on top. It may be a child or parent of the object a caller
// has in mind.
const engine::GameObject* ScreenView::PieceAt(const engine::Camera& camera, engine::Vector2 point) {
    engine::RaycastHit hit;
    const engine::Ray ray = camera.ScreenPointToRay({point.x, point.y, 0.0f});
    if (!engine::Physics::Raycast(ray, hit, camera.farClipPlane, engine::Physics::ALL_LAYERS) || !hit.collider) {
        return nullptr;
    }
    return &hit.collider->GetGameObject();
}

}  // namespace brimvale
