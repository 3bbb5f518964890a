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
    const engine::Bounds local = renderer.GetMesh()->GetBounds();
    const engine::Transform& transform = renderer.GetTransform();
    engine::Bounds world(transform.TransformPoint(local.center), Vector3::Zero());
    for (int corner = 0; corner < 8; ++corner) {
        const Vector3 sign{(corner & 1) ? 1.0f : -1.0f, (corner & 2) ? 1.0f : -1.0f, (corner & 4) ? 1.0f : -1.0f};
        const Vector3 offset{local.extents.x * sign.x, local.extents.y * sign.y, local.extents.z * sign.z};
        world.Encapsulate(transform.TransformPoint(local.center + offset));
    }
    return world;
}

bool OnScreen(Vector3 screen) {
    return screen.z > 0.0f && screen.x >= 0.0f && screen.y >= 0.0f &&
           screen.x < static_cast<float>(engine::Screen::Width()) &&
           screen.y < static_cast<float>(engine::Screen::Height());
}

bool BelongsTo(const engine::Collider& collider, const engine::GameObject& object) {
    const engine::Transform& hit = collider.GetTransform();
    return &hit.GetGameObject() == &object || hit.IsChildOf(object.GetTransform()) ||
           object.GetTransform().IsChildOf(hit);
}

// Faint or hidden UI is not seen.
constexpr float VISIBLE_ALPHA = 0.2f;

bool Drawn(const engine::Image& image) {
    if (!image.IsActiveAndEnabled() || image.GetColor().a < VISIBLE_ALPHA) return false;
    const engine::Canvas* canvas = image.GetCanvas();
    if (!canvas || !canvas->IsActiveAndEnabled() || !canvas->RootCanvas().IsActiveAndEnabled()) return false;
    return engine::CanvasGroup::Combined(image.GetGameObject()).alpha >= VISIBLE_ALPHA;
}

}  // namespace

std::vector<SeenObject> ScreenView::Look(const engine::Camera& camera) {
    std::vector<SeenObject> seen;
    for (engine::MeshRenderer* renderer : engine::FindObjectsOfType<engine::MeshRenderer>()) {
        if (!renderer->Enabled() || !renderer->GetMesh()) continue;
        SeenObject piece;
        if (!Sees(camera, *renderer, piece)) continue;
        piece.object = engine::Ref<engine::GameObject>(renderer->GetGameObject());
        piece.look = renderer->GetMesh().get();
        piece.highlighted = IsHighlighted(renderer->GetGameObject());
        seen.push_back(piece);
    }
    return seen;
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
        if (!own->Raycast(ray, mine, reach)) return false;
        reach = mine.distance + REACH_SLACK;
    }
    if (!engine::Physics::Raycast(ray, hit, reach, engine::Physics::ALL_LAYERS)) return false;
    return hit.collider && BelongsTo(*hit.collider, object) && hit.point.y <= HEAP_MAX_HEIGHT;
}

std::vector<bool> ScreenView::Uncovered(const std::vector<engine::Vector2>& points) {
    engine::EventSystem* events = engine::EventSystem::Current();
    if (!events) return std::vector<bool>(points.size(), true);
    std::vector<bool> open;
    for (const engine::GameObject* top : events->RaycastTop(points)) {
        open.push_back(top && top->Name() == GameHudBuilder::TOUCH_SURFACE_NAME);
    }
    return open;
}

bool ScreenView::PointingHand(engine::Vector2& fingertip) {
    for (engine::Image* image : engine::FindObjectsOfType<engine::Image>()) {
        const auto& sprite = image->GetSprite();
        if (!sprite || sprite->Name() != HAND_ICON || !Drawn(*image)) continue;
        // The hand's pivot is its fingertip.
        fingertip = image->GetRectTransform().ScreenPosition();
        return true;
    }
    return false;
}

const engine::GameObject* ScreenView::PieceAt(const engine::Camera& camera, engine::Vector2 point) {
    engine::RaycastHit hit;
    const engine::Ray ray = camera.ScreenPointToRay({point.x, point.y, 0.0f});
    if (!engine::Physics::Raycast(ray, hit, camera.farClipPlane, engine::Physics::ALL_LAYERS) || !hit.collider) {
        return nullptr;
    }
    return &hit.collider->GetGameObject();
}

bool ScreenView::Sees(const engine::Camera& camera, const engine::MeshRenderer& renderer, SeenObject& piece) {
    const engine::Bounds bounds = WorldBounds(renderer);
    const Vector3 size = bounds.Size();
    if (std::max({size.x, size.y, size.z}) > PIECE_MAX_SIZE) return false;
    const Vector3 top{bounds.center.x, bounds.Max().y, bounds.center.z};
    const float nx = bounds.extents.x * NEAR_PART;
    const float nz = bounds.extents.z * NEAR_PART;
    const float fx = bounds.extents.x * FAR_PART;
    const float fz = bounds.extents.z * FAR_PART;
    const std::array<Vector3, 9> samples{{top, top + Vector3{nx, 0, 0}, top - Vector3{nx, 0, 0},
                                          top + Vector3{0, 0, nz}, top - Vector3{0, 0, nz}, top + Vector3{fx, 0, 0},
                                          top - Vector3{fx, 0, 0}, top + Vector3{0, 0, fz}, top - Vector3{0, 0, fz}}};
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const Vector3 screen = camera.WorldToScreenPoint(samples[i]);
        if (!OnScreen(screen)) continue;
        const engine::Vector2 pixel{screen.x, screen.y};
        if (!ShowsAt(camera, renderer.GetGameObject(), pixel)) continue;
        piece.point = pixel;
        piece.topShows = i == 0;
        return true;
    }
    return false;
}

}  // namespace brimvale
