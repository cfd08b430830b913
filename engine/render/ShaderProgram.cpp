/*
 * Builds a vertex and a fragment stage from GLSL text and links them into one GL program held by a
 * single handle. Build stores the handle after a successful link, so a failed Build leaves the
 * object without a program. Building and deleting need a current GL context.
 */
#include "engine/render/ShaderProgram.h"

#include <vector>

#include "engine/core/Log.h"

namespace engine {
namespace {

GLuint Compile(const std::string& name, GLenum stage, const char* source) {
    GLuint s = glCreateShader(stage);
    glShaderSource(s, 1, &source, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        GLint len = 0;
        glGetShaderiv(s, GL_INFO_LOG_LENGTH, &len);
        // At least one byte is kept, so text.data() is a terminated string even when the log
        // length is 0.
        std::vector<char> text(static_cast<std::size_t>(len > 1 ? len : 1));
        glGetShaderInfoLog(s, len, nullptr, text.data());
        Log::Error("Renderer: shader '", name, "' (", stage == GL_VERTEX_SHADER ? "vertex" : "fragment",
                   ") does not compile: ", text.data());
        glDeleteShader(s);
        return 0;
    }
    return s;
}

}  // namespace

ShaderProgram::~ShaderProgram() { Release(); }

void ShaderProgram::Release() {
    if (program_) glDeleteProgram(program_);
    program_ = 0;
}

bool ShaderProgram::Build(const std::string& name, const char* vertexSource, const char* fragmentSource) {
    // Releasing first means a failed rebuild leaves valid() false, not the previous program still
    // in use.
    Release();
    // Both stages are compiled before either result is tested, so errors in both are logged in one
    // attempt.
    GLuint vs = Compile(name, GL_VERTEX_SHADER, vertexSource);
    GLuint fs = Compile(name, GL_FRAGMENT_SHADER, fragmentSource);
    if (!vs || !fs) {
        if (vs) glDeleteShader(vs);
        if (fs) glDeleteShader(fs);
        return false;
    }
    GLuint p = glCreateProgram();
    glAttachShader(p, vs);
    glAttachShader(p, fs);
    glLinkProgram(p);
    // An attached shader is only flagged here; GL frees it along with the program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(p, GL_LINK_STATUS, &ok);
    if (!ok) {
        GLint len = 0;
        glGetProgramiv(p, GL_INFO_LOG_LENGTH, &len);
        std::vector<char> text(static_cast<std::size_t>(len > 1 ? len : 1));
        glGetProgramInfoLog(p, len, nullptr, text.data());
        Log::Error("Renderer: shader '", name, "' does not link: ", text.data());
        glDeleteProgram(p);
        return false;
    }
    program_ = p;
    return true;
}

}  // namespace engine
