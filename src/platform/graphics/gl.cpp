/*
 * Wraps the creation and deletion of GL objects, shader programs and offscreen targets. The Object
 * template reaches the driver through Create and Delete, which look up the matching pair of calls
 * by Kind. Programs and targets check the driver's verdict while they are constructed and throw
 * when it refuses, so one that exists can be used.
 */
#include "platform/graphics/gl.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "engine/core/log.h"

namespace platform::gl {
namespace {

struct Calls {
    void (*Create)(GLsizei, GLuint*);
    void (*Delete)(GLsizei, const GLuint*);
};

/// In the order of `Kind`.
constexpr Calls kCalls[] = {
    {glGenBuffers, glDeleteBuffers},
    {glGenFramebuffers, glDeleteFramebuffers},
    {glGenRenderbuffers, glDeleteRenderbuffers},
    {glGenSamplers, glDeleteSamplers},
    {glGenTextures, glDeleteTextures},
    {glGenVertexArrays, glDeleteVertexArrays},
};

void Attach(GLuint program, GLenum stage, const std::string& defines, const char* source) {
    // The version line must be the first of a shader, so the defines come after it, and before the
    // source that tests them.
    const std::array pieces{"#version 300 es\nprecision highp float;\n", defines.c_str(), source};
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, pieces.size(), pieces.data(), nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);  // It lives on while attached.

    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled) return;
    std::array<char, 512> log{};
    glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
    // Keeps the driver's log on one line of the error message.
    std::ranges::replace(log, '\n', ' ');
    throw engine::FatalError(fmt::format("the graphics driver refuses a shader: {}", log.data()));
}

}  // namespace

Name Create(Kind kind) {
    Name name = 0;
    kCalls[static_cast<int>(kind)].Create(1, &name);
    return name;
}

// A moved-from Object passes 0 here, which the glDelete calls ignore.
void Delete(Kind kind, Name name) { kCalls[static_cast<int>(kind)].Delete(1, &name); }

Program::Program(const std::string& defines, const char* vertexSource, const char* fragmentSource)
    : id_(glCreateProgram()) {
    Attach(id_, GL_VERTEX_SHADER, defines, vertexSource);
    Attach(id_, GL_FRAGMENT_SHADER, defines, fragmentSource);
    glLinkProgram(id_);
    GLint linked = 0;
    glGetProgramiv(id_, GL_LINK_STATUS, &linked);
    if (!linked) throw engine::FatalError("the graphics driver cannot link a shader");
}

Program::~Program() { glDeleteProgram(id_); }

void Program::Use() const { glUseProgram(id_); }

// Gives -1 for a name the linked program does not use, and the glUniform calls ignore that
// location.
int Program::Uniform(const char* name) const { return glGetUniformLocation(id_, name); }

// Leaves its framebuffer bound, so a caller that was drawing elsewhere has to bind its own again.
// The pictures are renderbuffers, which can be read or blitted but not sampled in a shader.
// Without depth, depth_ is still a name but gets no storage.
Target::Target(engine::IVec2 size, GLenum format, Depth depth) : size_(size) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    const auto attach = [&](GLuint buffer, GLenum bufferFormat, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        glRenderbufferStorage(GL_RENDERBUFFER, bufferFormat, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    };
    attach(color_, format, GL_COLOR_ATTACHMENT0);
    if (depth == Depth::Kept) attach(depth_, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw engine::FatalError(fmt::format("the graphics driver cannot draw a picture of {}x{}", size.x, size.y));
    }
}

// The vertex array records the buffer bound to GL_ARRAY_BUFFER at this call, so both must be bound
// beforehand. The offset is in bytes from the start of that buffer and travels as a pointer
// because the GL call asks for one. Only unsigned bytes are normalised: 51 arrives as 0.2, while
// floats pass unchanged.
void SetAttribute(GLuint index, int count, GLenum type, std::size_t stride, std::size_t offset) {
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, count, type, type == GL_UNSIGNED_BYTE, static_cast<GLsizei>(stride),
                          reinterpret_cast<const void*>(offset));
}

void SetEnabled(GLenum capability, bool enabled) { enabled ? glEnable(capability) : glDisable(capability); }

}  // namespace platform::gl
