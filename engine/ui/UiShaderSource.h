// The UI's one shader, in the GLSL subset shared by "#version 330 core" and "#version 300 es"
// (the renderer puts the version line and precision in front). Output is premultiplied alpha.
// Shapes are signed distances in shape-local units; fwidth turns them into one-pixel
// anti-aliased edges at any scale.
#pragma once

namespace engine::UiShaderSource {

// Positions arrive already in screen pixels, so the only transform is to clip space: on a 1920 by
// 1080 screen, (960, 270) becomes (0, -0.5), and y grows upwards. The attribute locations follow
// the field order of UiVertex and have to change together with it. The parameters and the clip are
// flat, which means that a primitive takes them from one of its vertices, so all its vertices must
// carry the same values; the colours and uv are interpolated and may differ. vScreen passes the
// pixel position on, in the same units as the clip rectangle it is compared with.
inline constexpr const char* VERTEX = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aColor2;
layout(location = 4) in vec4 aParams0;
layout(location = 5) in vec4 aParams1;
layout(location = 6) in vec4 aParams2;
layout(location = 7) in vec4 aClip;

uniform vec2 uScreenSize;

out vec2 vUv;
out vec4 vColor;
out vec4 vColor2;
flat out vec4 vParams0;
flat out vec4 vParams1;
flat out vec4 vParams2;
flat out vec4 vClip;
out vec2 vScreen;

void main() {
    vUv = aUv;
    vColor = aColor;
    vColor2 = aColor2;
    vParams0 = aParams0;
    vParams1 = aParams1;
    vParams2 = aParams2;
    vClip = aClip;
    vScreen = aPosition;
    gl_Position = vec4(aPosition / uScreenSize * 2.0 - 1.0, 0.0, 1.0);
}
)";

// The clip test is half-open, so neighbouring clips share no pixel. Modes and kinds arrive as
// floats and are rounded by adding 0.5; a kind above 4 draws the heart. Distances are negative
// inside: coverage is 0.5 on the outline and 1 half a pixel further in. A border lies inside the
// shape, changing colour at d = -border. A ring of outer radius 50 and ratio 0.8 has its middle at
// 45 and reaches 5 each way. Rounded stars and triangles are first shrunk by the rounding, then
// grown back. A text outline of 0.1 moves the outer edge from 0.5 to 0.4.
inline constexpr const char* FRAGMENT = R"(
uniform sampler2D uTexture;
uniform sampler2D uAtlas;

in vec2 vUv;
in vec4 vColor;
in vec4 vColor2;
flat in vec4 vParams0;
flat in vec4 vParams1;
flat in vec4 vParams2;
flat in vec4 vClip;
in vec2 vScreen;

out vec4 fragColor;

const float PI = 3.14159265;

// Radii: x top-right, y bottom-right, z top-left, w bottom-left.
float RoundedBox(vec2 p, vec2 halfSize, vec4 radii) {
    radii.xy = (p.x > 0.0) ? radii.xy : radii.zw;
    radii.x = (p.y > 0.0) ? radii.x : radii.y;
    vec2 q = abs(p) - halfSize + radii.x;
    return min(max(q.x, q.y), 0.0) + length(max(q, 0.0)) - radii.x;
}

float Ellipse(vec2 p, vec2 radii) {
    float k0 = length(p / radii);
    float k1 = length(p / (radii * radii));
    return k1 > 0.0 ? k0 * (k0 - 1.0) / k1 : -min(radii.x, radii.y);
}

// A ring of outer radius `outer`; fill < 1 keeps an arc with round ends, its middle turned to
// arc.xy (cos, sin) and half its sweep in arc.zw (sin, cos).
float Ring(vec2 p, float outer, float ratio, float fill, vec4 arc) {
    float inner = outer * ratio;
    float middle = (outer + inner) * 0.5;
    float thickness = (outer - inner) * 0.5;
    if (fill >= 0.9999) return abs(length(p) - middle) - thickness;
    vec2 q = vec2(p.x * arc.x - p.y * arc.y, p.x * arc.y + p.y * arc.x);
    q.x = abs(q.x);
    vec2 sc = arc.zw;
    float d = (sc.y * q.x > sc.x * q.y) ? length(q - sc * middle) : abs(length(q) - middle);
    return d - thickness;
}

// A star with `points` tips of radius `radius` pointing up, inner vertices at ratio * radius.
float Star(vec2 p, float radius, float points, float ratio) {
    float sector = PI / points;
    float angle = atan(p.x, p.y);
    float folded = mod(angle, 2.0 * sector) - sector;
    p = length(p) * vec2(cos(folded), abs(sin(folded)));
    vec2 tip = radius * vec2(cos(sector), sin(sector));
    vec2 valley = vec2(ratio * radius, 0.0);
    vec2 edge = valley - tip;
    vec2 w = p - tip;
    float h = clamp(dot(w, edge) / dot(edge, edge), 0.0, 1.0);
    float dist = length(w - edge * h);
    float side = edge.x * w.y - edge.y * w.x;
    float originSide = edge.x * (-tip.y) - edge.y * (-tip.x);
    return side * originSide > 0.0 ? -dist : dist;
}

float Triangle(vec2 p, vec2 p0, vec2 p1, vec2 p2) {
    vec2 e0 = p1 - p0;
    vec2 e1 = p2 - p1;
    vec2 e2 = p0 - p2;
    vec2 v0 = p - p0;
    vec2 v1 = p - p1;
    vec2 v2 = p - p2;
    vec2 pq0 = v0 - e0 * clamp(dot(v0, e0) / dot(e0, e0), 0.0, 1.0);
    vec2 pq1 = v1 - e1 * clamp(dot(v1, e1) / dot(e1, e1), 0.0, 1.0);
    vec2 pq2 = v2 - e2 * clamp(dot(v2, e2) / dot(e2, e2), 0.0, 1.0);
    float s = sign(e0.x * e2.y - e0.y * e2.x);
    vec2 d = min(min(vec2(dot(pq0, pq0), s * (v0.x * e0.y - v0.y * e0.x)),
                     vec2(dot(pq1, pq1), s * (v1.x * e1.y - v1.y * e1.x))),
                 vec2(dot(pq2, pq2), s * (v2.x * e2.y - v2.y * e2.x)));
    return -sqrt(d.x) * sign(d.y);
}

// A heart with its tip at the origin, 1.2071 wide and 1.1036 tall.
float UnitHeart(vec2 p) {
    p.x = abs(p.x);
    if (p.y + p.x > 1.0) return length(p - vec2(0.25, 0.75)) - sqrt(2.0) / 4.0;
    vec2 a = p - vec2(0.0, 1.0);
    vec2 b = p - 0.5 * max(p.x + p.y, 0.0);
    return sqrt(min(dot(a, a), dot(b, b))) * sign(p.x - p.y);
}

float ShapeDistance(vec2 p) {
    int kind = int(vParams0.y + 0.5);
    vec2 halfSize = vParams1.xy;
    if (kind == 0) return RoundedBox(p, halfSize, vParams2);
    if (kind == 1) return Ellipse(p, halfSize);
    if (kind == 2) return Ring(p, min(halfSize.x, halfSize.y), vParams1.z, vParams1.w, vParams2);
    if (kind == 3) {
        float rounding = vParams2.x;
        return Star(p + vec2(0.0, vParams2.z), vParams2.y - rounding, vParams1.w, vParams1.z) - rounding;
    }
    if (kind == 4) {
        float rounding = vParams2.x;
        vec2 inset = halfSize - vec2(rounding);
        float apexX = mix(-inset.x, inset.x, vParams2.y);
        return Triangle(p, vec2(-inset.x, -inset.y), vec2(inset.x, -inset.y), vec2(apexX, inset.y)) - rounding;
    }
    float scale = min(halfSize.x * 2.0 / 1.2071, halfSize.y * 2.0 / 1.1036);
    vec2 q = (p - vec2(0.0, -1.1036 * 0.5 * scale)) / scale;
    return UnitHeart(q) * scale;
}

vec4 ShapeColor() {
    float d = ShapeDistance(vUv);
    float width = max(fwidth(d), 1e-5);
    float blur = vParams0.w;
    float coverage = blur > 0.0 ? 1.0 - smoothstep(-0.5 * blur, 0.5 * blur, d) : clamp(0.5 - d / width, 0.0, 1.0);
    float border = vParams0.z;
    vec4 color = vColor;
    if (border > 0.0) {
        float inside = clamp(0.5 - (d + border) / width, 0.0, 1.0);
        color = mix(vColor2, vColor, inside);
    }
    return vec4(color.rgb, color.a * coverage);
}

vec4 TextColor() {
    float dist = texture(uAtlas, vUv).r;
    float width = max(fwidth(dist), 1e-5) * 0.75;
    float fill = smoothstep(0.5 - width, 0.5 + width, dist);
    float outline = vParams0.z;
    if (outline <= 0.0) return vec4(vColor.rgb, vColor.a * fill);
    float edge = smoothstep(0.5 - outline - width, 0.5 - outline + width, dist);
    vec4 color = mix(vColor2, vColor, fill);
    return vec4(color.rgb, color.a * edge);
}

void main() {
    if (vScreen.x < vClip.x || vScreen.y < vClip.y || vScreen.x >= vClip.z || vScreen.y >= vClip.w) discard;
    int mode = int(vParams0.x + 0.5);
    vec4 color;
    if (mode == 0) {
        color = vColor;
    } else if (mode == 1) {
        color = vColor * texture(uTexture, vUv);
    } else if (mode == 2) {
        color = TextColor();
    } else {
        color = ShapeColor();
    }
    if (color.a <= 0.0) discard;
    fragColor = vec4(color.rgb * color.a, color.a);
}
)";

}  // namespace engine::UiShaderSource
