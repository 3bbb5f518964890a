/*
 * Holds the GLSL sources of four programs (lit meshes, depth only, outlines, particles), builds
 * them and looks up their uniform locations once. Draw code and shaders meet at fixed attribute
 * locations and at the u_ names used in Build, so a change on one side needs the same change on
 * the other. Per-object values arrive as instance attributes, which leaves uniforms for what a
 * whole pass shares. Some values do double duty: emission alpha is the receive-shadows flag, and
 * the sign of a particle's size selects additive blending.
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

// Points outside the shadow map count as lit, so shadows simply end at its border. The map is
// sampled only for receivers facing the light; faces turned away get no direct light anyway, and
// step() removes their highlight. Ambient light depends on the normal's height: with a sky bias of
// 0.3 an upward face gets 1.3 times the ambient colour, a vertical one 1.0 and a downward one 0.7.
// The specular exponent is kept at 1 or more.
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

// Serves two passes: u_viewProj is the light's matrix when the shadow map is drawn and the
// camera's when outlined silhouettes are marked in the stencil. It reads nothing but position and
// model matrix, so other instance fields do not affect it.
constexpr const char* DEPTH_VERTEX = R"(
layout(location = 0) in vec3 a_position;
layout(location = 4) in mat4 i_model;
uniform mat4 u_viewProj;
void main() { gl_Position = u_viewProj * (i_model * vec4(a_position, 1.0)); }
)";

// The colour is a placeholder: the shadow pass is after depth, and the stencil pass masks colour
// writes off.
constexpr const char* DEPTH_FRAGMENT = R"(
out vec4 o_color;
void main() { o_color = vec4(1.0); }
)";

// The silhouette drawn again shifted by the line width in u_directions directions round a
// circle: the union is the silhouette grown by a disc, a line of constant pixel width with
// round corners for any shape. The instance attributes advance once per direction set.
constexpr const char* OUTLINE_VERTEX = R"(
layout(location = 0) in vec3 a_position;
layout(location = 4) in mat4 i_model;
layout(location = 10) in vec4 i_params;
layout(location = 11) in vec4 i_outlineColor;
uniform mat4 u_viewProj;
uniform vec2 u_viewportSize;
uniform int u_directions;
out vec4 v_color;

void main() {
    vec4 clip = u_viewProj * (i_model * vec4(a_position, 1.0));
    float angle = 6.28318531 * float(gl_InstanceID % u_directions) / float(u_directions);
    vec2 offset = vec2(cos(angle), sin(angle)) * i_params.z;
    clip.xy += offset * 2.0 / u_viewportSize * clip.w;
    gl_Position = clip;
    v_color = i_outlineColor;
}
)";

// The colour is passed on without multiplying it by alpha, because the outline pass blends with
// GL_SRC_ALPHA. The particle shader does the opposite, so the two blend states cannot be swapped.
constexpr const char* OUTLINE_FRAGMENT = R"(
in vec4 v_color;
out vec4 o_color;
void main() { o_color = v_color; }
)";

// Builds a quad facing the camera from its right and up vectors. Half the size is applied per
// corner unit: at size 2, a corner at x = 1 lies 1 unit to the right of the centre. The absolute
// value removes the blending flag carried by the sign before the size is used.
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

// Stops at the first program that fails and returns false with error passed through from that
// build. Locations are looked up only after all four have succeeded, so after a failure they must
// not be used.
bool ShaderLibrary::Build(bool gles, std::string& error) {
    if (!lit_.Build("lit", LIT_VERTEX, LIT_FRAGMENT, gles, error)) return false;
    if (!depth_.Build("depth", DEPTH_VERTEX, DEPTH_FRAGMENT, gles, error)) return false;
    if (!outline_.Build("outline", OUTLINE_VERTEX, OUTLINE_FRAGMENT, gles, error)) return false;
    if (!particle_.Build("particle", PARTICLE_VERTEX, PARTICLE_FRAGMENT, gles, error)) return false;

    const ShaderProgram& l = lit_;
    // The values are assigned by position, so their order must follow the fields of LitUniforms.
    // Two swapped entries of the same type would still compile and send values to the wrong
    // uniforms.
    litUniforms_ = {l.Location("u_viewProj"),     l.Location("u_lightViewProj"), l.Location("u_normalBias"),
                    l.Location("u_lightDir"),     l.Location("u_lightColor"),    l.Location("u_ambient"),
                    l.Location("u_skyBias"),      l.Location("u_cameraPos"),     l.Location("u_cameraForward"),
                    l.Location("u_orthographic"), l.Location("u_shadowStrength"), l.Location("u_shadowsOn"),
                    l.Location("u_shadowTexel"),  l.Location("u_shadowMap")};
    depthUniforms_ = {depth_.Location("u_viewProj")};
    const ShaderProgram& o = outline_;
    // u_viewportSize lets the vertex stage turn a width in pixels into a clip-space shift. The
    // visible range is 2 units wide, so 3 pixels in a 600-pixel viewport become 3 * 2 / 600 =
    // 0.01; the factor clip.w cancels the later perspective divide and keeps the line equally wide
    // at any distance.
    outlineUniforms_ = {o.Location("u_viewProj"), o.Location("u_viewportSize"), o.Location("u_directions")};
    const ShaderProgram& p = particle_;
    particleUniforms_ = {p.Location("u_viewProj"), p.Location("u_cameraRight"), p.Location("u_cameraUp")};
    return true;
}

}  // namespace engine
