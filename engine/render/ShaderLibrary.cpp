/*
 * Compiles the GLSL for lit meshes, depth-only meshes, the outline id mask, outline quads and
 * particles, then looks up the uniform locations that draw code sets. The mesh programs take their
 * per-object data from instanced attributes at matching locations, so one instance layout can feed
 * them. Outlines need two programs in order: the mask pass writes ids into a texture, and the quad
 * pass searches that texture for its own id. The sources have no #version line, so the program
 * builder must supply one suited to the gles flag.
 */
#include "engine/render/ShaderLibrary.h"

namespace engine {
namespace {

// Material colours arrive as sRGB; lighting runs in linear light and the result is encoded for
// display here, so every target looks the same whether or not it is an sRGB surface.
constexpr const char* LIT_VERTEX = R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec4 a_color;
layout(location = 4) in mat4 i_model;
layout(location = 8) in vec4 i_color;
layout(location = 9) in vec4 i_emission;
layout(location = 10) in vec4 i_params;
uniform mat4 u_viewProj;
uniform mat4 u_lightViewProj;
uniform float u_normalBias;
out vec3 v_worldPos;
out vec3 v_normal;
out vec3 v_albedo;
out vec3 v_emission;
out vec3 v_material;
out vec4 v_shadowPos;

vec3 ToLinear(vec3 c) { return pow(max(c, vec3(0.0)), vec3(2.2)); }

void main() {
    vec4 world = i_model * vec4(a_position, 1.0);
    mat3 basis = mat3(i_model);
    // Normals of a scaled object: R * S^-1 * n, from R * S and the squared column lengths.
    vec3 scale2 = vec3(dot(basis[0], basis[0]), dot(basis[1], basis[1]), dot(basis[2], basis[2]));
    vec3 n = normalize(basis * (a_normal / max(scale2, vec3(1e-12))));
    v_worldPos = world.xyz;
    v_normal = n;
    v_albedo = ToLinear(i_color.rgb * a_color.rgb);
    v_emission = ToLinear(i_emission.rgb);
    v_material = vec3(i_params.x, i_params.y, i_emission.a);
    v_shadowPos = u_lightViewProj * vec4(world.xyz + n * u_normalBias, 1.0);
    gl_Position = u_viewProj * world;
}
)";

// Shadow dims only the sun's diffuse and highlight; ambient and emission stay. A point outside the
// shadow map or beyond its far plane counts as lit, so the map's border casts no false shadow.
// With strength 0.6, a fully shadowed point keeps 1 - 0.6 = 0.4 of the light. The sky term scales
// ambient by the normal's height: a bias of 0.3 gives 1.3 facing up and 0.7 facing down. step()
// removes highlights from faces turned away from the light, where the half vector alone could
// still give one.
constexpr const char* LIT_FRAGMENT = R"(
in vec3 v_worldPos;
in vec3 v_normal;
in vec3 v_albedo;
in vec3 v_emission;
in vec3 v_material;
in vec4 v_shadowPos;
uniform vec3 u_lightDir;
uniform vec3 u_lightColor;
uniform vec3 u_ambient;
uniform float u_skyBias;
uniform vec3 u_cameraPos;
uniform vec3 u_cameraForward;
uniform float u_orthographic;
uniform float u_shadowStrength;
uniform float u_shadowsOn;
uniform vec2 u_shadowTexel;
uniform sampler2DShadow u_shadowMap;
out vec4 o_color;

// 4x4 taps of the hardware 2x2 comparison filter: a soft edge a few texels wide.
float LitFraction(vec4 shadowPos) {
    vec3 p = shadowPos.xyz / shadowPos.w * 0.5 + 0.5;
    if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
    float lit = 0.0;
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
            vec2 offset = (vec2(float(x), float(y)) - 1.5) * u_shadowTexel;
            lit += texture(u_shadowMap, vec3(p.xy + offset, p.z));
        }
    }
    return lit / 16.0;
}

vec3 ToDisplay(vec3 c) { return pow(clamp(c, 0.0, 1.0), vec3(1.0 / 2.2)); }

void main() {
    vec3 n = normalize(v_normal);
    vec3 toEye = u_orthographic > 0.5 ? -u_cameraForward : normalize(u_cameraPos - v_worldPos);
    float ndl = dot(n, u_lightDir);
    float direct = max(ndl, 0.0);
    float shadow = 1.0;
    if (u_shadowsOn > 0.5 && v_material.z > 0.5 && ndl > 0.0) {
        shadow = mix(1.0, LitFraction(v_shadowPos), u_shadowStrength);
    }
    float sky = mix(1.0 - u_skyBias, 1.0 + u_skyBias, n.y * 0.5 + 0.5);
    vec3 h = normalize(u_lightDir + toEye);
    float highlight = v_material.x * pow(max(dot(n, h), 0.0), max(v_material.y, 1.0)) * step(0.0, ndl);
    vec3 color = v_albedo * (u_ambient * sky + u_lightColor * (direct * shadow)) +
                 u_lightColor * (highlight * shadow) + v_emission;
    o_color = vec4(ToDisplay(color), 1.0);
}
)";

// The model matrix fills locations 4 to 7, as in the lit shader; moving it in one shader means
// moving it in the others and in the instance layout.
constexpr const char* DEPTH_VERTEX = R"(
layout(location = 0) in vec3 a_position;
layout(location = 4) in mat4 i_model;
uniform mat4 u_viewProj;
void main() { gl_Position = u_viewProj * (i_model * vec4(a_position, 1.0)); }
)";

// The colour carries no information. Nothing is discarded and no depth is written by hand, so
// depth and stencil follow the plain geometry.
constexpr const char* DEPTH_FRAGMENT = R"(
out vec4 o_color;
void main() { o_color = vec4(1.0); }
)";

// Outlined silhouettes, each texel the id of its outline (in 1/255 steps of the red channel).
constexpr const char* MASK_VERTEX = R"(
layout(location = 0) in vec3 a_position;
layout(location = 4) in mat4 i_model;
layout(location = 10) in vec4 i_params;
uniform mat4 u_viewProj;
flat out float v_id;
void main() {
    gl_Position = u_viewProj * (i_model * vec4(a_position, 1.0));
    v_id = i_params.w;
}
)";

// The id is flat so it is never blended across a triangle. Id 3 is stored as 3/255, and the
// outline shader gets 3 back with r * 255 + 0.5 cut to an integer; both sides must keep the same
// scale.
constexpr const char* MASK_FRAGMENT = R"(
flat in float v_id;
out vec4 o_color;
void main() { o_color = vec4(v_id / 255.0, 0.0, 0.0, 1.0); }
)";

// One quad per outline over its object's grown screen bounds (u_rect, pixels within the
// viewport). Each pixel finds the nearest mask texel of its outline within a disc one pixel
// wider than the line: the silhouette grown by a disc, so the line keeps its width round any
// shape and meets parts however thin, with a one-pixel soft outer edge.
constexpr const char* OUTLINE_VERTEX = R"(
uniform vec4 u_rect;
uniform vec2 u_viewportSize;
void main() {
    vec2 corner = vec2(float(gl_VertexID & 1), float(gl_VertexID >> 1));
    vec2 pixel = mix(u_rect.xy, u_rect.zw, corner);
    gl_Position = vec4(pixel / u_viewportSize * 2.0 - 1.0, 0.0, 1.0);
}
)";

// With width 2, reach is 3 and nearest2 starts at 16, a distance of 4 that yields no coverage, so
// a pixel finding nothing is discarded. A texel 2 away gives full coverage, one at (2,1) about
// 0.76, and one 3 away none. A ring's corners are farther than its sides: a hit at (3,3) has d2
// 18, above 16, so the search goes on because (4,0) would be nearer. Pixels inside the silhouette
// get full coverage too, so keeping the line off the object is left to the stencil mark.
constexpr const char* OUTLINE_FRAGMENT = R"(
uniform sampler2D u_mask;
uniform vec2 u_viewportSize;
uniform vec2 u_origin;
uniform int u_id;
uniform float u_width;
uniform vec4 u_color;
out vec4 o_color;

float Nearer(ivec2 p, ivec2 offset, ivec2 size, float nearest2) {
    ivec2 q = p + offset;
    float d2 = float(offset.x * offset.x + offset.y * offset.y);
    if (d2 >= nearest2 || any(lessThan(q, ivec2(0))) || any(greaterThanEqual(q, size))) return nearest2;
    return int(texelFetch(u_mask, q, 0).r * 255.0 + 0.5) == u_id ? d2 : nearest2;
}

void main() {
    ivec2 size = ivec2(u_viewportSize);
    ivec2 p = ivec2(gl_FragCoord.xy - u_origin);
    int reach = int(ceil(u_width + 1.0));
    float nearest2 = float((reach + 1) * (reach + 1));
    // Square rings outward: a texel of ring r+1 is at least r+1 away, so once one that near
    // is found the search ends. Inside the silhouette and on the line that is soon.
    for (int r = 0; r <= reach; ++r) {
        for (int i = -r; i <= r; ++i) {
            nearest2 = Nearer(p, ivec2(i, -r), size, nearest2);
            nearest2 = Nearer(p, ivec2(i, r), size, nearest2);
        }
        for (int i = 1 - r; i < r; ++i) {
            nearest2 = Nearer(p, ivec2(-r, i), size, nearest2);
            nearest2 = Nearer(p, ivec2(r, i), size, nearest2);
        }
        if (nearest2 <= float((r + 1) * (r + 1))) break;
    }
    // Texel centres lie half a pixel inside the silhouette's edge on average: measured from
    // them, half coverage falls at the requested width from the edge itself.
    float coverage = clamp(u_width + 1.0 - sqrt(nearest2), 0.0, 1.0);
    if (coverage <= 0.0) discard;
    o_color = vec4(u_color.rgb, u_color.a * coverage);
}
)";

// The sign of the size selects the blend: -0.5 draws a quad of size 0.5 that adds light. Corners
// run along the camera's axes, which must be unit length for the size to hold.
constexpr const char* PARTICLE_VERTEX = R"(
layout(location = 0) in vec2 a_corner;
layout(location = 4) in vec4 i_positionSize;
layout(location = 5) in vec4 i_color;
uniform mat4 u_viewProj;
uniform vec3 u_cameraRight;
uniform vec3 u_cameraUp;
out vec2 v_corner;
out vec4 v_color;
out float v_additive;
void main() {
    float size = abs(i_positionSize.w);
    vec3 p = i_positionSize.xyz + (u_cameraRight * a_corner.x + u_cameraUp * a_corner.y) * (size * 0.5);
    v_corner = a_corner;
    v_color = i_color;
    v_additive = i_positionSize.w < 0.0 ? 1.0 : 0.0;
    gl_Position = u_viewProj * vec4(p, 1.0);
}
)";

// Premultiplied output: alpha 0 adds light, alpha a covers; one blend state serves both.
constexpr const char* PARTICLE_FRAGMENT = R"(
in vec2 v_corner;
in vec4 v_color;
in float v_additive;
out vec4 o_color;
void main() {
    float a = v_color.a * (1.0 - smoothstep(0.2, 1.0, length(v_corner)));
    if (a <= 0.002) discard;
    o_color = vec4(v_color.rgb * a, v_additive > 0.5 ? 0.0 : a);
}
)";

}  // namespace

// Stops at the first program that fails, leaving the uniform locations unset, so the library is
// usable only after true is returned. Locations belong to a linked program and must be fetched
// again after any rebuild.
bool ShaderLibrary::Build(bool gles, std::string& error) {
    if (!lit_.Build("lit", LIT_VERTEX, LIT_FRAGMENT, gles, error)) return false;
    if (!depth_.Build("depth", DEPTH_VERTEX, DEPTH_FRAGMENT, gles, error)) return false;
    if (!mask_.Build("outline mask", MASK_VERTEX, MASK_FRAGMENT, gles, error)) return false;
    // Reads no vertex attributes: vertex ids 0 to 3 become corners (0,0), (1,0), (0,1) and (1,1),
    // the order of a triangle strip.
    if (!outline_.Build("outline", OUTLINE_VERTEX, OUTLINE_FRAGMENT, gles, error)) return false;
    if (!particle_.Build("particle", PARTICLE_VERTEX, PARTICLE_FRAGMENT, gles, error)) return false;

    const ShaderProgram& l = lit_;
    // The braces fill the struct by position, so this order must follow its field order; the
    // compiler cannot notice two swapped names.
    litUniforms_ = {l.Location("u_viewProj"),     l.Location("u_lightViewProj"), l.Location("u_normalBias"),
                    l.Location("u_lightDir"),     l.Location("u_lightColor"),    l.Location("u_ambient"),
                    l.Location("u_skyBias"),      l.Location("u_cameraPos"),     l.Location("u_cameraForward"),
                    l.Location("u_orthographic"), l.Location("u_shadowStrength"), l.Location("u_shadowsOn"),
                    l.Location("u_shadowTexel"),  l.Location("u_shadowMap")};
    depthUniforms_ = {depth_.Location("u_viewProj")};
    const ShaderProgram& o = outline_;
    // Ids reach the mask through instance data, so one draw can mix outlines. The quad program
    // takes id, width and colour as uniforms and needs a draw for each outline.
    maskUniforms_ = {mask_.Location("u_viewProj")};
    outlineUniforms_ = {o.Location("u_rect"), o.Location("u_viewportSize"), o.Location("u_origin"),
                        o.Location("u_id"),   o.Location("u_width"),        o.Location("u_color"),
                        o.Location("u_mask")};
    const ShaderProgram& p = particle_;
    // No sampler here: the round, soft particle shape is computed from the corner coordinates.
    particleUniforms_ = {p.Location("u_viewProj"), p.Location("u_cameraRight"), p.Location("u_cameraUp")};
    return true;
}

}  // namespace engine
