/*
 * Finds the smallest light-aligned box around the visible part of the receivers and turns it into
 * an orthographic projection. SeenReceivers gathers the points that bound the overlap of view
 * volume and receiver box, working in world space and adding them to a LightBox in light space.
 * FitShadowVolume then adds a filter margin at the sides, moves the near side back over the
 * casters and pads the depth. In light space, z grows away from the light.
 */
#include "engine/render/ShadowFit.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

constexpr float INF = std::numeric_limits<float>::max();
// Corner index pairs: the near ring, the far ring, then the four edges joining them. BoxCorners
// and ViewVolumeCorners must both keep this order, since one table serves both shapes.
constexpr int EDGES[12][2] = {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {4, 5}, {5, 6},
                              {6, 7}, {7, 4}, {0, 4}, {1, 5}, {2, 6}, {3, 7}};

std::array<Vector3, 8> BoxCorners(const Bounds& box) {
    Vector3 lo = box.Min();
    Vector3 hi = box.Max();
    return {Vector3{lo.x, lo.y, lo.z}, Vector3{hi.x, lo.y, lo.z}, Vector3{hi.x, hi.y, lo.z}, Vector3{lo.x, hi.y, lo.z},
            Vector3{lo.x, lo.y, hi.z}, Vector3{hi.x, lo.y, hi.z}, Vector3{hi.x, hi.y, hi.z}, Vector3{lo.x, hi.y, hi.z}};
}

bool InsideBox(const Bounds& box, Vector3 p) {
    Vector3 d = p - box.center;
    // Keeps points lying on a face from being lost to rounding.
    constexpr float slack = 1e-4f;
    return std::fabs(d.x) <= box.extents.x + slack && std::fabs(d.y) <= box.extents.y + slack &&
           std::fabs(d.z) <= box.extents.z + slack;
}

float Axis(Vector3 v, int axis) { return axis == 0 ? v.x : (axis == 1 ? v.y : v.z); }

// Part of the segment a..b inside the box (slab method); false when it misses.
bool ClipToBox(const Bounds& box, Vector3 a, Vector3 b, float& t0, float& t1) {
    t0 = 0.0f;
    t1 = 1.0f;
    Vector3 lo = box.Min();
    Vector3 hi = box.Max();
    Vector3 d = b - a;
    for (int axis = 0; axis < 3; ++axis) {
        float start = Axis(a, axis);
        float delta = Axis(d, axis);
        float low = Axis(lo, axis);
        float high = Axis(hi, axis);
        // Parallel to this pair of faces: the segment is either wholly outside or not limited by
        // them, and dividing by delta would blow up.
        if (std::fabs(delta) < 1e-12f) {
            if (start < low || start > high) return false;
            continue;
        }
        // With faces at 0 and 2, start -1 and delta 4, the segment is inside from t = 0.25 to
        // 0.75. A negative delta gives the two in reverse order, hence the swap.
        float ta = (low - start) / delta;
        float tb = (high - start) / delta;
        if (ta > tb) std::swap(ta, tb);
        t0 = std::max(t0, ta);
        t1 = std::min(t1, tb);
        if (t0 > t1) return false;
    }
    return true;
}

// Part of the segment a..b inside the frustum (Cyrus-Beck); false when it misses.
bool ClipToFrustum(const Frustum& frustum, Vector3 a, Vector3 b, float& t0, float& t1) {
    t0 = 0.0f;
    t1 = 1.0f;
    for (const Vector4& plane : frustum.Planes()) {
        Vector3 n = plane.XYZ();
        float da = Vector3::Dot(n, a) + plane.w;
        float db = Vector3::Dot(n, b) + plane.w;
        if (da < 0.0f && db < 0.0f) return false;
        if (da >= 0.0f && db >= 0.0f) continue;
        // The signed distances are positive inside, so with da = -1 and db = 3 the segment enters
        // at t = 0.25 and t0 rises. When a is the inside end, the crossing is an exit and lowers
        // t1.
        float t = da / (da - db);
        if (da < 0.0f) {
            t0 = std::max(t0, t);
        } else {
            t1 = std::min(t1, t);
        }
        if (t0 > t1) return false;
    }
    return true;
}

// Starts inside out, so the first Add sets both corners to that point.
struct LightBox {
    Vector3 lo{INF, INF, INF};
    Vector3 hi{-INF, -INF, -INF};
    bool empty = true;

    void Add(Vector3 p) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
        empty = false;
    }
};

// Every vertex of the intersection of the view volume and the receiver box lies among these:
// corners of one inside the other, and the crossings of each one's edges with the other.
LightBox SeenReceivers(const ShadowFitInput& input, const Matrix4x4& toLight) {
    LightBox box;
    auto add = [&](Vector3 world) { box.Add(toLight.MultiplyPoint3x4(world)); };
    const std::array<Vector3, 8>& view = input.viewCorners;
    std::array<Vector3, 8> receiver = BoxCorners(input.receivers);
    for (Vector3 p : view) {
        if (InsideBox(input.receivers, p)) add(p);
    }
    for (Vector3 p : receiver) {
        if (input.view.Contains(p)) add(p);
    }
    float t0 = 0.0f;
    float t1 = 0.0f;
    for (const auto& edge : EDGES) {
        Vector3 a = view[static_cast<std::size_t>(edge[0])];
        Vector3 b = view[static_cast<std::size_t>(edge[1])];
        // An edge wholly inside yields its own two ends again, which leaves the minimum and
        // maximum unchanged.
        if (ClipToBox(input.receivers, a, b, t0, t1)) {
            add(Vector3::LerpUnclamped(a, b, t0));
            add(Vector3::LerpUnclamped(a, b, t1));
        }
        a = receiver[static_cast<std::size_t>(edge[0])];
        b = receiver[static_cast<std::size_t>(edge[1])];
        if (ClipToFrustum(input.view, a, b, t0, t1)) {
            add(Vector3::LerpUnclamped(a, b, t0));
            add(Vector3::LerpUnclamped(a, b, t1));
        }
    }
    return box;
}

}  // namespace

// Unprojects the corners of the clip cube, with z = -1 as the near ring and z = 1 as the far one.
// The far ring lies wherever the matrix ends, so the shadow distance must already be in its
// projection.
std::array<Vector3, 8> ViewVolumeCorners(const Matrix4x4& inverseViewProjection) {
    const float xs[4] = {-1.0f, 1.0f, 1.0f, -1.0f};
    const float ys[4] = {-1.0f, -1.0f, 1.0f, 1.0f};
    std::array<Vector3, 8> corners{};
    for (std::size_t i = 0; i < 8; ++i) {
        float z = i < 4 ? -1.0f : 1.0f;
        corners[i] = inverseViewProjection.MultiplyPoint({xs[i % 4], ys[i % 4], z});
    }
    return corners;
}

ShadowVolume FitShadowVolume(const ShadowFitInput& input, const std::vector<Bounds>& casters) {
    ShadowVolume result;
    // Rotation only: the light's position plays no part, and the fitted box alone places the
    // volume.
    Matrix4x4 toLight = Matrix4x4::Rotate(input.lightRotation).Inverse();
    LightBox seen = SeenReceivers(input, toLight);
    if (seen.empty) return result;
    float extent = std::max(seen.hi.x - seen.lo.x, seen.hi.y - seen.lo.y);
    // Gives a seen area that shrinks to a point some width, through the margin. An extent of 20
    // with 8 margin texels on a 2048 map adds about 0.078 on each side.
    extent = std::max(extent, 1e-3f);
    float margin = extent * input.marginTexels / static_cast<float>(std::max(input.mapSize, 1));
    Vector3 lo{seen.lo.x - margin, seen.lo.y - margin, seen.lo.z};
    Vector3 hi{seen.hi.x + margin, seen.hi.y + margin, seen.hi.z};
    // Casters between the light and the seen area widen the volume towards the light.
    for (const Bounds& caster : casters) {
        Bounds inLight = caster.Transformed(toLight);
        Vector3 cLo = inLight.Min();
        Vector3 cHi = inLight.Max();
        // Skips casters beside the area or wholly behind it, as their shadows cannot land there.
        // Only lo.z moves: nothing past the farthest seen receiver needs to be drawn.
        if (cHi.x < lo.x || cLo.x > hi.x || cHi.y < lo.y || cLo.y > hi.y || cLo.z > hi.z) continue;
        lo.z = std::min(lo.z, cLo.z);
    }
    // Keeps surfaces at either end off the clip planes and gives a flat volume some depth. A depth
    // of 10 is padded by 0.11 at both ends.
    float depthPad = std::max(hi.z - lo.z, 1e-2f) * 0.01f + 0.01f;
    Matrix4x4 projection = Matrix4x4::Orthographic(lo.x, hi.x, lo.y, hi.y, lo.z - depthPad, hi.z + depthPad);
    result.lightViewProjection = projection * toLight;
    // Width and height may differ, so the larger texel side is reported.
    result.texelSize = std::max(hi.x - lo.x, hi.y - lo.y) / static_cast<float>(std::max(input.mapSize, 1));
    result.valid = true;
    return result;
}

}  // namespace engine
