// The renderer's GLSL programs and their uniform locations, built once per context.
//   lit:      meshes with Blinn-Phong light, hemispheric ambient and soft shadows
//   depth:    positions only (shadow maps, the outline stencil mark)
//   mask:     outlined silhouettes as their outline's id
//   outline:  a screen quad per outline: the line from the distance to the mask
//   particle: camera-facing soft round quads
#pragma once

#include <string>

#include "engine/render/ShaderProgram.h"

namespace engine {

class ShaderLibrary {
public:
    struct LitUniforms {
        GLint viewProj = -1;
        GLint lightViewProj = -1;
        GLint normalBias = -1;
        GLint lightDir = -1;
        GLint lightColor = -1;
        GLint ambient = -1;
        GLint skyBias = -1;
        GLint cameraPos = -1;
        GLint cameraForward = -1;
        GLint orthographic = -1;
        GLint shadowStrength = -1;
        GLint shadowsOn = -1;
        GLint shadowTexel = -1;
        GLint shadowMap = -1;
    };
    struct DepthUniforms {
        GLint viewProj = -1;
    };
    struct MaskUniforms {
        GLint viewProj = -1;
    };
    struct OutlineUniforms {
        GLint rect = -1;
        GLint viewportSize = -1;
        GLint origin = -1;
        GLint id = -1;
        GLint width = -1;
        GLint color = -1;
        GLint mask = -1;
    };
    struct ParticleUniforms {
        GLint viewProj = -1;
        GLint cameraRight = -1;
        GLint cameraUp = -1;
    };

    // Compiles and links every program; false with the first error otherwise.
    bool Build(bool gles, std::string& error);

    const ShaderProgram& Lit() const { return lit_; }
    const ShaderProgram& Depth() const { return depth_; }
    const ShaderProgram& Mask() const { return mask_; }
    const ShaderProgram& OutlineShader() const { return outline_; }
    const ShaderProgram& Particle() const { return particle_; }
    const LitUniforms& LitLocations() const { return litUniforms_; }
    const DepthUniforms& DepthLocations() const { return depthUniforms_; }
    const MaskUniforms& MaskLocations() const { return maskUniforms_; }
    const OutlineUniforms& OutlineLocations() const { return outlineUniforms_; }
    const ParticleUniforms& ParticleLocations() const { return particleUniforms_; }

private:
    ShaderProgram lit_;
    ShaderProgram depth_;
    ShaderProgram mask_;
    ShaderProgram outline_;
    ShaderProgram particle_;
    LitUniforms litUniforms_;
    DepthUniforms depthUniforms_;
    MaskUniforms maskUniforms_;
    OutlineUniforms outlineUniforms_;
    ParticleUniforms particleUniforms_;
};

}  // namespace engine
