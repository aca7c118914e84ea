#include "platform/graphics/shadow_map.h"

#include <GLES3/gl3.h>

#include <cmath>

namespace platform {
namespace {

using engine::DVec3;
using engine::Mat4;
using engine::Vec3;
using engine::Vec4;

constexpr float kHalfWidth = 34;
constexpr float kHalfDepth = 120;
constexpr float kCentreAhead = 24;
/// How far the bones of a jointed mesh are taken to reach from the first, as a share of half the map.
constexpr float kBoneReach = 6 / kHalfWidth;

}  // namespace

ShadowMap::ShadowMap() {
    glBindTexture(GL_TEXTURE_2D, depths_);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT32F, kSize, kSize);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glBindTexture(GL_TEXTURE_2D, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depths_, 0);
}

float ShadowMap::Texel() { return 2 * kHalfWidth / kSize; }

void ShadowMap::Begin(const engine::View& view, Vec3 ahead) {
    const Vec3 along = engine::Normalized(view.Air.SunDirection);
    // With the rows of texels along the road, the long shadows of kerbs and roofs have no steps.
    const Vec3 right =
        engine::Normalized(glm::cross(std::abs(along.z) < 0.99f ? engine::kForward : engine::kUp, along));
    const Vec3 up = glm::cross(along, right);
    const Vec3 centre = ahead * kCentreAhead;

    // The map moves over the world by whole texels, or the edges of shadows would crawl.
    const auto row = [&](Vec3 axis, float halfSize) {
        const double eye = glm::dot(view.Eye, DVec3(axis));
        const double snapped = std::round((eye + glm::dot(centre, axis)) / Texel()) * Texel();
        return Vec4(axis, static_cast<float>(eye - snapped)) / halfSize;
    };
    toClip_ = glm::transpose(Mat4(row(right, kHalfWidth), row(up, kHalfWidth), row(along, kHalfDepth), {0, 0, 0, 1}));

    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, kSize, kSize);
    glDepthMask(true);
    glClear(GL_DEPTH_BUFFER_BIT);
}

bool ShadowMap::Covers(const engine::MeshDraw& draw) const {
    const auto touches = [](Vec4 centre, Vec3 reach) {
        return glm::all(glm::lessThan(glm::abs(Vec3(centre)), reach + 1.0f));
    };
    if (!draw.Bones.empty()) return touches(toClip_ * Vec4(Vec3(draw.Bones[0][3]), 1), Vec3(kBoneReach));

    const Mat4 m = toClip_ * draw.Model;
    const engine::Bounds& box = draw.Shape->GetBounds();
    const glm::mat3 spread{glm::abs(Vec3(m[0])), glm::abs(Vec3(m[1])), glm::abs(Vec3(m[2]))};
    return touches(m * Vec4(box.Centre(), 1), spread * (box.Size() * 0.5f));
}

}  // namespace platform
