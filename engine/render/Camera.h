// A view of the scene: perspective or orthographic, drawn into its viewport rectangle of the
// screen or of a render texture. Cameras draw in order of `depth` (lowest first) and only the
// objects whose layer bit (1 << layer) is in `cullingMask`.
//
// Conversions: screen points are pixels from the lower-left corner of the target (z is the
// distance from the camera along its forward axis), viewport points run 0..1 over the
// camera's rectangle. They need no GL context.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Ray.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"
#include "engine/render/CameraClearFlags.h"

namespace engine {

class RenderTexture;

class Camera : public Component {
public:
    Camera() = default;

    // The first enabled camera on an active object tagged "MainCamera", or null.
    static Camera* Main();

    bool orthographic = false;
    // Vertical, in degrees.
    float fieldOfView = 60.0f;
    // Half the height of the view, in world units.
    float orthographicSize = 5.0f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
    float depth = 0.0f;
    std::uint32_t cullingMask = 0xFFFFFFFFu;
    // Normalised part of the target the camera draws into.
    Rect rect{0.0f, 0.0f, 1.0f, 1.0f};
    // Draws into this texture instead of the screen when set.
    std::shared_ptr<RenderTexture> targetTexture;

    // Pixel size of what the camera draws into: the target texture or the screen.
    int TargetWidth() const;
    int TargetHeight() const;
    // The viewport rectangle in pixels of the target.
    Rect PixelRect() const;
    float Aspect() const;

    // World to the camera's left-handed view space (+z forward); the transform's scale is ignored.
    Matrix4x4 WorldToCameraMatrix() const { return Matrices().view; }
    Matrix4x4 ProjectionMatrix() const { return Matrices().projection; }
    // The projection with the far plane pulled in to `zFar` (shadow fitting).
    Matrix4x4 ProjectionMatrix(float zFar) const;
    Matrix4x4 ViewProjectionMatrix() const { return Matrices().viewProjection; }

    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;
    // From the near plane through the point (perspective: away from the camera position).
    Ray ScreenPointToRay(Vector3 screen) const;
    Ray ViewportPointToRay(Vector3 viewport) const;

private:
    // The matrices and what they were made from: callers project many points a frame, and
    // the view matrix takes a general inverse.
    struct MatrixSet {
        Vector3 position;
        Quaternion rotation;
        float fieldOfView = 0.0f;
        float orthographicSize = 0.0f;
        float nearClipPlane = 0.0f;
        float farClipPlane = 0.0f;
        float aspect = 0.0f;
        bool orthographic = false;
        bool made = false;
        Matrix4x4 view;
        Matrix4x4 projection;
        Matrix4x4 viewProjection;
    };

    const MatrixSet& Matrices() const;
    // A point of view space at depth z under the viewport point.
    Vector3 ViewportToView(Vector3 viewport) const;

    mutable MatrixSet matrices_;
};

}  // namespace engine
