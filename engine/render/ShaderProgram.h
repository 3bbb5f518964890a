// A linked GLSL program. Sources are written in the subset shared by "#version 330 core" and
// "#version 300 es"; the prefix with the version line and precision comes from the context.
#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector3.h"
#include "engine/render/Gl.h"

namespace engine {

class ShaderProgram {
public:
    ShaderProgram() = default;
    ~ShaderProgram();
    ShaderProgram(ShaderProgram&& other) noexcept;
    ShaderProgram& operator=(ShaderProgram&& other) noexcept;
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    // The version line and precision statements for the current context.
    static std::string Prefix(bool gles);

    // Compiles and links; on failure `error` holds the driver's log, prefixed with `name`.
    bool Build(const std::string& name, const char* vertexBody, const char* fragmentBody, bool gles, std::string& error);
    bool Valid() const { return id_ != 0; }
    GLuint Id() const { return id_; }
    void Use() const { glUseProgram(id_); }
    // -1 when the program has no such active uniform.
    GLint Location(const char* uniform) const { return glGetUniformLocation(id_, uniform); }

    static void Set(GLint location, float value) { glUniform1f(location, value); }
    static void Set(GLint location, int value) { glUniform1i(location, value); }
    static void Set(GLint location, Vector3 value) { glUniform3f(location, value.x, value.y, value.z); }
    static void Set(GLint location, float x, float y) { glUniform2f(location, x, y); }
    static void Set(GLint location, float x, float y, float z, float w) { glUniform4f(location, x, y, z, w); }
    static void Set(GLint location, const Matrix4x4& value) { glUniformMatrix4fv(location, 1, GL_FALSE, value.m.data()); }

private:
    void Release();

    GLuint id_ = 0;
};

}  // namespace engine
