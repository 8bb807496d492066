/*
 * Builds one program from a pair of shader texts and a set of feature bits, and sets its uniforms
 * by name. Sampler units are fixed once, on construction, and locations are looked up on first use
 * and then remembered.
 */
#include "platform/render/gl/Program.h"

#include <GLES3/gl3.h>

#include "platform/core/Error.h"

namespace {

void Attach(GLuint program, GLenum stage, const std::string& text) {
    const GLuint shader = glCreateShader(stage);
    const char* start = text.c_str();
    glShaderSource(shader, 1, &start, nullptr);
    // A failure here is not checked, because it makes the link fail, and the constructor checks
    // that.
    glCompileShader(shader);
    glAttachShader(program, shader);
    // Only marks the shader: it lives on until the program it is attached to is deleted.
    glDeleteShader(shader);
}

}  // namespace

Program::Program(const ShaderSource& source, unsigned features) : handle(glCreateProgram()) {
    std::string head = "#version 300 es\nprecision highp float;\n";
    for (size_t i = 0; i < std::size(ShaderFeatureNames); ++i) {
        // Bit i switches on name i, so features of 5 define names 0 and 2.
        if (features >> i & 1) head += fmt::format("#define {}\n", ShaderFeatureNames[i]);
    }
    Attach(handle, GL_VERTEX_SHADER, head + source.vertex);
    Attach(handle, GL_FRAGMENT_SHADER, head + source.fragment);
    glLinkProgram(handle);
    GLint linked = 0;
    glGetProgramiv(handle, GL_LINK_STATUS, &linked);
    if (!linked) {
        char reason[512] = "";
        glGetProgramInfoLog(handle, sizeof reason, nullptr, reason);
        // The destructor does not run when a constructor throws, so the handle is freed here,
        // after its log is read.
        glDeleteProgram(handle);
        throw Error("The graphics driver refuses a shader: {}", reason);
    }
    Use();
    glUniform1i(Location("mainTexture"), MainTexture);
    glUniform1i(Location("emissionMap"), EmissionMap);
    glUniform1i(Location("shadowMap"), ShadowMap);
}

Program::~Program() {
    glDeleteProgram(handle);
}

void Program::Use() const {
    glUseProgram(handle);
}

void Program::Set(const char* name, float value) {
    glUniform1f(Location(name), value);
}

void Program::Set(const char* name, Vec2 value) {
    glUniform2f(Location(name), value.x, value.y);
}

void Program::Set(const char* name, Vec3 value) {
    glUniform3f(Location(name), value.x, value.y, value.z);
}

void Program::Set(const char* name, std::span<const Vec4> values) {
    glUniform4fv(Location(name), static_cast<GLsizei>(values.size()), &values.front().x);
}

void Program::Set(const char* name, const Mat4& value) {
    glUniformMatrix4fv(Location(name), 1, GL_FALSE, &value[0].x);
}

int Program::Location(const char* name) {
    // Keys are compared by address, not by text, so a reused buffer would find the location of an
    // earlier name.
    const auto [entry, isNew] = locations.try_emplace(name);
    if (isNew) entry->second = glGetUniformLocation(handle, name);
    return entry->second;
}
