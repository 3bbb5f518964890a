/*
 * Cuts one convex polygon by another: each clip edge in turn trims what the edges before it left,
 * until all are used or fewer than three points remain.
 */
#include "engine/ui/ConvexPolygon.h"

namespace engine {
namespace {

float Cross(Vector2 a, Vector2 b, Vector2 p) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); }

Vector2 Intersect(Vector2 p, Vector2 q, float dp, float dq) {
    // Clip calls this only when one distance is negative and the other is not, so the divisor is
    // never zero; 3 and -1 give t = 0.75.
    float t = dp / (dp - dq);
    return p + (q - p) * t;
}

}  // namespace

ConvexPolygon ConvexPolygon::FromRect(const Rect& rect) {
    ConvexPolygon polygon;
    polygon.Add({rect.x, rect.y});
    polygon.Add({rect.XMax(), rect.y});
    polygon.Add({rect.XMax(), rect.YMax()});
    polygon.Add({rect.x, rect.YMax()});
    return polygon;
}

float ConvexPolygon::SignedArea2() const {
    float area = 0.0f;
    for (int i = 0; i < count; ++i) {
        Vector2 a = At(i);
        Vector2 b = At((i + 1) % count);
        area += a.x * b.y - b.x * a.y;
    }
    return area;
}

ConvexPolygon ConvexPolygon::Clip(const ConvexPolygon& subject, const ConvexPolygon& clip) {
    if (subject.Empty() || clip.Empty()) return {};
    // Cross is positive to the left of an edge, which is inside only for a counter-clockwise clip;
    // the sign lets a clockwise one work too.
    float orientation = clip.SignedArea2() >= 0.0f ? 1.0f : -1.0f;
    ConvexPolygon current = subject;
    for (int e = 0; e < clip.count && !current.Empty(); ++e) {
        Vector2 a = clip.At(e);
        Vector2 b = clip.At((e + 1) % clip.count);
        ConvexPolygon next;
        for (int i = 0; i < current.count; ++i) {
            Vector2 p = current.At(i);
            Vector2 q = current.At((i + 1) % current.count);
            float dp = Cross(a, b, p) * orientation;
            float dq = Cross(a, b, q) * orientation;
            if (dp >= 0.0f) next.Add(p);
            // An edge that changes sides adds its crossing point, after p when p is kept.
            if ((dp >= 0.0f) != (dq >= 0.0f)) next.Add(Intersect(p, q, dp, dq));
        }
        current = next;
    }
    return current.Empty() ? ConvexPolygon{} : current;
}

}  // namespace engine
