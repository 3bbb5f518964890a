/*
 * Builds the camera's matrices from its transform and lens fields, and converts points between
 * world, viewport and screen. World to viewport goes through the cached view-projection matrix;
 * the way back is worked out from the field of view or orthographic size and the transform, with
 * no projection inverse. Both directions therefore have to share the same clamps and aspect. The
 * screen variants add only the step through PixelRect.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/math/Mathf.h"
#include "engine/platform/Screen.h"
#include "engine/render/RenderTexture.h"

namespace engine {
namespace {

constexpr const char* MAIN_CAMERA_TAG = "MainCamera";

// Takes the first match in the scene's object order; a tagged object without a usable camera
// doesn't end the search.
Camera* MainIn(const Scene& scene) {
    for (const auto& object : scene.Objects()) {
        if (!object || !object->CompareTag(MAIN_CAMERA_TAG) || !object->ActiveInHierarchy() || object->IsDestroying()) {
            continue;
        }
        for (const auto& component : object->Components()) {
            auto* camera = dynamic_cast<Camera*>(component.get());
            if (camera && camera->Enabled() && !camera->IsDestroying()) return camera;
        }
    }
    return nullptr;
}

}  // namespace

Camera* Camera::Main() {
    if (!Engine::HasCurrent()) return nullptr;
    SceneManager& scenes = Engine::Current().Scenes();
    // The active scene wins; the persistent scene is searched only when it has no match.
    if (Camera* camera = MainIn(scenes.ActiveScene())) return camera;
    return MainIn(scenes.PersistentScene());
}

int Camera::TargetWidth() const { return targetTexture ? targetTexture->Width() : Screen::Width(); }

int Camera::TargetHeight() const { return targetTexture ? targetTexture->Height() : Screen::Height(); }

Rect Camera::PixelRect() const {
    auto w = static_cast<float>(TargetWidth());
    auto h = static_cast<float>(TargetHeight());
    // Clamping edges rather than the size cuts off what hangs outside the target: a rect from
    // -0.25 to 0.25 on a target 800 wide gives x 0 and width 200.
    float x0 = Mathf::Clamp01(rect.x);
    float y0 = Mathf::Clamp01(rect.y);
    float x1 = Mathf::Clamp01(rect.XMax());
    float y1 = Mathf::Clamp01(rect.YMax());
    return {x0 * w, y0 * h, std::max(x1 - x0, 0.0f) * w, std::max(y1 - y0, 0.0f) * h};
}

float Camera::Aspect() const {
    Rect r = PixelRect();
    // An empty rectangle gives 1, so the projection never divides by a zero aspect.
    return r.height > 0.0f && r.width > 0.0f ? r.width / r.height : 1.0f;
}

// The lens fields are public and can change without notice, so each call compares them, exactly,
// with the values the cached set was made from. The reference points at the cache itself: a later
// call after a change overwrites what it shows.
const Camera::MatrixSet& Camera::Matrices() const {
    const Transform& t = GetTransform();
    const Vector3 position = t.Position();
    const Quaternion rotation = t.Rotation();
    const float aspect = Aspect();
    MatrixSet& m = matrices_;
    if (m.made && m.position == position && m.rotation == rotation && m.fieldOfView == fieldOfView &&
        m.orthographicSize == orthographicSize && m.nearClipPlane == nearClipPlane &&
        m.farClipPlane == farClipPlane && m.aspect == aspect && m.orthographic == orthographic) {
        return m;
    }
    m.position = position;
    m.rotation = rotation;
    m.fieldOfView = fieldOfView;
    m.orthographicSize = orthographicSize;
    m.nearClipPlane = nearClipPlane;
    m.farClipPlane = farClipPlane;
    m.aspect = aspect;
    m.orthographic = orthographic;
    m.view = Matrix4x4::TRS(position, rotation, Vector3::One()).Inverse();
    // The overload taking a far plane must be called here; the one without arguments calls
    // Matrices() and would recurse.
    m.projection = ProjectionMatrix(farClipPlane);
    m.viewProjection = m.projection * m.view;
    m.made = true;
    return m;
}

Matrix4x4 Camera::ProjectionMatrix(float zFar) const {
    float n = std::max(nearClipPlane, 1e-4f);
    // Keeps the far plane beyond the near one, so the depth range can't collapse to zero.
    float f = std::max(zFar, n + 1e-3f);
    float aspect = Aspect();
    if (!orthographic) return Matrix4x4::Perspective(Mathf::Clamp(fieldOfView, 1e-3f, 179.0f), aspect, n, f);
    float h = orthographicSize;
    return Matrix4x4::Orthographic(-h * aspect, h * aspect, -h, h, n, f);
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    const MatrixSet& m = Matrices();
    Vector4 clip = m.viewProjection * Vector4(world, 1.0f);
    // Depth comes from view space rather than clip space, so the result can be handed back to
    // ViewportToWorldPoint.
    float viewDepth = m.view.MultiplyPoint3x4(world).z;
    // Avoids dividing by zero; beyond that threshold w keeps its sign.
    float w = std::fabs(clip.w) > 1e-12f ? clip.w : 1e-12f;
    return {(clip.x / w + 1.0f) * 0.5f, (clip.y / w + 1.0f) * 0.5f, viewDepth};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }

Vector3 Camera::ViewportToView(Vector3 viewport) const {
    float ndcX = viewport.x * 2.0f - 1.0f;
    float ndcY = viewport.y * 2.0f - 1.0f;
    float aspect = Aspect();
    if (orthographic) return {ndcX * orthographicSize * aspect, ndcY * orthographicSize, viewport.z};
    // Half the view's height at depth z is z * tan(fov / 2): with 60 degrees and z = 10 it is
    // about 5.77, so viewport y = 0.75 lands 2.89 above the axis. The clamp matches
    // ProjectionMatrix.
    float tanHalf = std::tan(Mathf::Clamp(fieldOfView, 1e-3f, 179.0f) * Mathf::DEG2RAD * 0.5f);
    return {ndcX * viewport.z * tanHalf * aspect, ndcY * viewport.z * tanHalf, viewport.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    const Transform& t = GetTransform();
    return t.Position() + t.Rotation() * ViewportToView(viewport);
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
    Rect r = PixelRect();
    // An empty rectangle divides by 1 instead of 0.
    float w = r.width > 0.0f ? r.width : 1.0f;
    float h = r.height > 0.0f ? r.height : 1.0f;
    return {(screen.x - r.x) / w, (screen.y - r.y) / h, screen.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const {
    Rect r = PixelRect();
    return {r.x + viewport.x * r.width, r.y + viewport.y * r.height, viewport.z};
}

Ray Camera::ViewportPointToRay(Vector3 viewport) const {
    float n = std::max(nearClipPlane, 1e-4f);
    Vector3 onNear = ViewportToWorldPoint({viewport.x, viewport.y, n});
    if (orthographic) return {onNear, GetTransform().Forward()};
    // A second point at twice the near depth lies on the same line from the camera, so the
    // difference gives the direction; n being above zero keeps the two apart.
    Vector3 further = ViewportToWorldPoint({viewport.x, viewport.y, n * 2.0f});
    return {onNear, further - onNear};
}

Ray Camera::ScreenPointToRay(Vector3 screen) const { return ViewportPointToRay(ScreenToViewportPoint(screen)); }

}  // namespace engine
