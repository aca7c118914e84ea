#include "platform/graphics/edge_smoother.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include "engine/core/log.h"

namespace platform {
namespace {

/// One triangle that covers the whole target.
constexpr const char* kVertexSource = R"(
void main() {
    gl_Position = vec4(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0, 0.0, 1.0);
}
)";

/// Two programs: MARK copies the picture and marks in the depths where the brightness jumps, and the other smooths
/// what is marked. A software rasteriser runs every branch at every pixel of a block that any pixel takes, but skips a
/// block whose every pixel fails the depth test before it runs the program; and it filters a fetch from between texels
/// at many times the cost of reading one texel. So the smoothing runs only near edges, reads only whole texels and
/// blends them itself.
constexpr const char* kFragmentSource = R"(
uniform sampler2D uImage;
uniform ivec2 uLast;  // The last pixel.
out vec4 oColor;

// How large a jump must be to be smoothed: at least this, and at least this share of the brightest pixel near it.
const float kLeastJump = 0.0312;
const float kJumpShare = 0.125;
// How strongly a lone bright or dark pixel is blended with those around it.
const float kLoneBlend = 0.75;
// The strides of the search along an edge, in pixels, after its first step of one.
const int kSteps = 4;
const int kStrides[kSteps] = int[kSteps](1, 2, 4, 8);

vec3 ColorAt(ivec2 pixel) { return texelFetch(uImage, clamp(pixel, ivec2(0), uLast), 0).rgb; }
float Brightness(vec3 color) { return dot(color, vec3(0.299, 0.587, 0.114)); }
float At(ivec2 pixel) { return Brightness(ColorAt(pixel)); }

void main() {
    ivec2 pixel = ivec2(gl_FragCoord.xy);
    vec3 centre = texelFetch(uImage, pixel, 0).rgb;
    float m = Brightness(centre);
    float n = At(pixel + ivec2(0, 1)), s = At(pixel + ivec2(0, -1));
    float e = At(pixel + ivec2(1, 0)), w = At(pixel + ivec2(-1, 0));
    float brightest = max(m, max(max(n, s), max(e, w)));
    float jump = brightest - min(m, min(min(n, s), min(e, w)));
#if MARK
    oColor = vec4(centre, 1.0);
    gl_FragDepth = jump < max(kLeastJump, brightest * kJumpShare) ? 1.0 : 0.0;
#else
    float ne = At(pixel + ivec2(1, 1)), nw = At(pixel + ivec2(-1, 1));
    float se = At(pixel + ivec2(1, -1)), sw = At(pixel + ivec2(-1, -1));

    // An edge that runs along x changes most in y.
    float changeInY = abs(nw + sw - 2.0 * w) + 2.0 * abs(n + s - 2.0 * m) + abs(ne + se - 2.0 * e);
    float changeInX = abs(nw + ne - 2.0 * n) + 2.0 * abs(w + e - 2.0 * m) + abs(sw + se - 2.0 * s);
    bool alongX = changeInY >= changeInX;
    ivec2 along = alongX ? ivec2(1, 0) : ivec2(0, 1);

    // The neighbour across the edge: below or left, or above or right, whichever differs more.
    float before = alongX ? s : w, after = alongX ? n : e;
    bool toBefore = abs(before - m) >= abs(after - m);
    ivec2 across = along.yx * (toBefore ? -1 : 1);
    float middle = 0.5 * (m + (toBefore ? before : after));
    float enough = 0.25 * max(abs(before - m), abs(after - m));

    // Follow the line between this row and the next across out to where the jump ends, both ways.
    ivec2 back = pixel - along, ahead = pixel + along;
    float endBack = 0.5 * (At(back) + At(back + across)) - middle;
    float endAhead = 0.5 * (At(ahead) + At(ahead + across)) - middle;
    bool backDone = abs(endBack) >= enough, aheadDone = abs(endAhead) >= enough;
    for (int i = 0; i < kSteps && !(backDone && aheadDone); ++i) {
        if (!backDone) {
            back -= along * kStrides[i];
            endBack = 0.5 * (At(back) + At(back + across)) - middle;
            backDone = abs(endBack) >= enough;
        }
        if (!aheadDone) {
            ahead += along * kStrides[i];
            endAhead = 0.5 * (At(ahead) + At(ahead + across)) - middle;
            aheadDone = abs(endAhead) >= enough;
        }
    }

    // The nearer end decides how far the true edge passes from this pixel, if this pixel lies on its side of it.
    ivec2 backward = pixel - back, forward = ahead - pixel;
    float toBack = float(backward.x + backward.y), toAhead = float(forward.x + forward.y);
    bool backNearer = toBack < toAhead;
    bool sameSide = ((backNearer ? endBack : endAhead) < 0.0) != (m < middle);
    float share = sameSide ? 0.5 - min(toBack, toAhead) / (toBack + toAhead) : 0.0;

    float lone = clamp(abs((2.0 * (n + s + e + w) + ne + nw + se + sw) / 12.0 - m) / jump, 0.0, 1.0);
    lone = lone * lone * (3.0 - 2.0 * lone);
    share = max(share, lone * lone * kLoneBlend);

    oColor = vec4(mix(centre, ColorAt(pixel + across), share), 1.0);
#endif
}
)";

std::string Defines(bool mark) { return fmt::format("#define MARK {:d}\n", mark); }

}  // namespace

EdgeSmoother::EdgeSmoother()
    : marker_(Defines(true), kVertexSource, kFragmentSource),
      smoother_(Defines(false), kVertexSource, kFragmentSource) {
    glBindTexture(GL_TEXTURE_2D, color_);
    for (const GLenum side : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, side, GL_CLAMP_TO_EDGE);
    // Read only by whole texels, but a texture with levels that it lacks would be incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glBindTexture(GL_TEXTURE_2D, 0);
}

gl::Name EdgeSmoother::Canvas(engine::IVec2 size) {
    if (size == size_) return framebuffer_;
    size_ = size;
    glBindTexture(GL_TEXTURE_2D, color_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glBindTexture(GL_TEXTURE_2D, 0);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw engine::FatalError(fmt::format("the graphics driver cannot draw a picture of {}x{}", size.x, size.y));
    }
    return framebuffer_;
}

void EdgeSmoother::Smooth(gl::Name framebuffer) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, size_.x, size_.y);
    for (const GLenum capability : {GL_BLEND, GL_CULL_FACE, GL_SCISSOR_TEST}) glDisable(capability);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, color_);
    glBindVertexArray(noAttributes_);

    // A mark is a depth of 0 and the rest 1; the smoothing's triangle, at 0.5, passes only over the marks.
    glEnable(GL_DEPTH_TEST);
    glDepthMask(true);
    glDepthFunc(GL_ALWAYS);
    for (const gl::Program* program : {&marker_, &smoother_}) {
        program->Use();
        glUniform2i(program->Uniform("uLast"), size_.x - 1, size_.y - 1);
        glDrawArrays(GL_TRIANGLES, 0, 3);
        glDepthMask(false);
        glDepthFunc(GL_GREATER);
    }
    glDisable(GL_DEPTH_TEST);
}

}  // namespace platform
