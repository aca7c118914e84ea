// Owners of OpenGL objects. All need the context to be current for as long as they live.
#pragma once

#include <string>
#include <utility>

#include "engine/core/math.h"

namespace platform::gl {

using Name = unsigned;  ///< The driver's number for an object.
using Enum = unsigned;  ///< One of the `GL_` constants.

enum class Kind { Buffer, Framebuffer, Renderbuffer, Sampler, Texture, VertexArray };
Name Create(Kind kind);
void Delete(Kind kind, Name name);

template <Kind kKind>
class Object {
public:
    Object() : id_(Create(kKind)) {}
    ~Object() { Delete(kKind, id_); }
    Object(Object&& other) noexcept : id_(std::exchange(other.id_, 0)) {}
    Object& operator=(Object&& other) noexcept {
        std::swap(id_, other.id_);
        return *this;
    }

    operator Name() const { return id_; }

private:
    Name id_;
};

using Buffer = Object<Kind::Buffer>;
using Framebuffer = Object<Kind::Framebuffer>;
using Renderbuffer = Object<Kind::Renderbuffer>;
using Sampler = Object<Kind::Sampler>;
using Texture = Object<Kind::Texture>;
using VertexArray = Object<Kind::VertexArray>;

class Program {
public:
    /// `defines` go before both sources. Throws `FatalError` when the driver refuses them.
    Program(const std::string& defines, const char* vertexSource, const char* fragmentSource);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    void Use() const;
    int Uniform(const char* name) const;

private:
    Name id_;
};

/// Colour and depth to draw into.
class Target {
public:
    /// Whether it has a depth buffer. A flat picture needs none, and a large one would cost as much as its colours.
    enum class Depth { Kept, None };

    Target(engine::IVec2 size, Enum format, Depth depth = Depth::Kept);

    engine::IVec2 Size() const { return size_; }
    Name Id() const { return framebuffer_; }

private:
    engine::IVec2 size_;
    Renderbuffer color_, depth_;
    Framebuffer framebuffer_;
};

/// Describes one attribute of the bound buffer to the bound vertex array. Bytes are read as shares of 255.
void SetAttribute(unsigned index, int count, Enum type, std::size_t stride, std::size_t offset);
void SetEnabled(Enum capability, bool enabled);

}  // namespace platform::gl
