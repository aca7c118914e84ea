// Owners of OpenGL objects. All need the context to be current for as long as they live.
// Only the renderer's own files include this.
#pragma once

#include <GLES3/gl3.h>

#include <string>
#include <utility>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace platform::gl {

template <void (*Create)(GLsizei, GLuint*), void (*Delete)(GLsizei, const GLuint*)>
class Object {
public:
    Object() { Create(1, &id_); }
    ~Object() { Delete(1, &id_); }
    Object(Object&& other) noexcept : id_(std::exchange(other.id_, 0)) {}
    Object& operator=(Object&& other) noexcept {
        std::swap(id_, other.id_);
        return *this;
    }

    operator GLuint() const { return id_; }

private:
    GLuint id_ = 0;
};

using Buffer = Object<glGenBuffers, glDeleteBuffers>;
using Framebuffer = Object<glGenFramebuffers, glDeleteFramebuffers>;
using Renderbuffer = Object<glGenRenderbuffers, glDeleteRenderbuffers>;
using Sampler = Object<glGenSamplers, glDeleteSamplers>;
using Texture = Object<glGenTextures, glDeleteTextures>;
using VertexArray = Object<glGenVertexArrays, glDeleteVertexArrays>;

class Program {
public:
    /// `defines` go before both sources. Throws `FatalError` when the driver refuses them.
    Program(const std::string& defines, const char* vertexSource, const char* fragmentSource);
    ~Program() { glDeleteProgram(id_); }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    void Use() const { glUseProgram(id_); }
    GLint Uniform(const char* name) const { return glGetUniformLocation(id_, name); }

private:
    GLuint id_;
};

/// Colour and depth to draw into.
class Target {
public:
    /// `samples` is 0 for no smoothing.
    Target(engine::IVec2 size, GLenum format, int samples);

    engine::IVec2 Size() const { return size_; }
    GLuint Id() const { return framebuffer_; }

private:
    engine::IVec2 size_;
    Renderbuffer color_, depth_;
    Framebuffer framebuffer_;
};

/// Describes one attribute of the bound buffer to the bound vertex array. Bytes are read as shares of 255.
void SetAttribute(GLuint index, int count, GLenum type, std::size_t stride, std::size_t offset);
void SetEnabled(GLenum capability, bool enabled);

inline engine::Vec4 ToVec(engine::Color c) { return {c.R, c.G, c.B, c.A}; }

}  // namespace platform::gl
