/*
 * Builds one GLSL program from two source bodies and owns its GL id. Build drops the previous
 * program, puts the version prefix before both bodies, compiles vertex then fragment and links
 * them. The id is stored only after a successful link, so a failed Build leaves Valid() false even
 * if an earlier one had worked. A GL context must be current for Build.
 */
#include "engine/render/ShaderProgram.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/render/GlContext.h"

namespace engine {
namespace {

std::string InfoLog(GLuint object, bool isProgram) {
    GLint length = 0;
    if (isProgram) {
        glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    } else {
        glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    }
    // The reported length counts the terminating zero and is 0 when there is no log. At least one
    // zeroed char keeps this a valid empty string in that case.
    std::vector<char> text(static_cast<std::size_t>(std::max(length, 1)), '\0');
    if (isProgram) {
        glGetProgramInfoLog(object, length, nullptr, text.data());
    } else {
        glGetShaderInfoLog(object, length, nullptr, text.data());
    }
    return {text.data()};
}

// Returns 0 on failure, with the driver's log in `error` and the shader object already deleted.
GLuint Compile(GLenum stage, const std::string& source, std::string& error) {
    GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok == GL_TRUE) return shader;
    error = std::string(stage == GL_VERTEX_SHADER ? "vertex" : "fragment") + " shader: " + InfoLog(shader, false);
    glDeleteShader(shader);
    return 0;
}

}  // namespace

ShaderProgram::~ShaderProgram() {
    // Deleting needs a current context; without one the id is simply dropped.
    if (GlContextCurrent()) Release();
}

ShaderProgram::ShaderProgram(ShaderProgram&& other) noexcept : id_(std::exchange(other.id_, 0)) {}

ShaderProgram& ShaderProgram::operator=(ShaderProgram&& other) noexcept {
    if (this != &other) {
        if (GlContextCurrent()) Release();
        id_ = std::exchange(other.id_, 0);
    }
    return *this;
}

void ShaderProgram::Release() {
    if (id_ != 0) glDeleteProgram(id_);
    id_ = 0;
}

std::string ShaderProgram::Prefix(bool gles) {
    if (!gles) return "#version 330 core\n";
    // ES gives fragment shaders no default precision for floats or shadow samplers, so both are
    // declared. The version line has to come first in the source.
    return "#version 300 es\nprecision highp float;\nprecision highp int;\nprecision highp sampler2DShadow;\n";
}

bool ShaderProgram::Build(const std::string& name, const char* vertexBody, const char* fragmentBody, bool gles,
                          std::string& error) {
    Release();
    std::string prefix = Prefix(gles);
    std::string stageError;
    GLuint vertex = Compile(GL_VERTEX_SHADER, prefix + vertexBody, stageError);
    // Skipped once the vertex stage has failed, so stageError keeps the first error.
    GLuint fragment = vertex != 0 ? Compile(GL_FRAGMENT_SHADER, prefix + fragmentBody, stageError) : 0;
    if (vertex == 0 || fragment == 0) {
        if (vertex != 0) glDeleteShader(vertex);
        error = name + ": " + stageError;
        return false;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    // Attached shaders are only marked for deletion here and go away with the program.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        error = name + ": link: " + InfoLog(program, true);
        glDeleteProgram(program);
        return false;
    }
    id_ = program;
    return true;
}

}  // namespace engine
