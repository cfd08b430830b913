#pragma once

#include <string>

#include "engine/render/Gl.h"

namespace engine {

// A linked GLSL program. Compile and link errors are logged with the shader's name.
class ShaderProgram {
public:
    ShaderProgram() = default;
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    bool Build(const std::string& name, const char* vertexSource, const char* fragmentSource);
    void Release();
    bool valid() const { return program_ != 0; }
    GLuint id() const { return program_; }
    void Use() const { glUseProgram(program_); }
    // -1 when the program has no such (active) uniform.
    GLint Location(const char* uniform) const { return glGetUniformLocation(program_, uniform); }

private:
    GLuint program_ = 0;
};

}  // namespace engine
