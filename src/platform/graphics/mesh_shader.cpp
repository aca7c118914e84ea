/*
 * Builds one variant of a shader pair, with its features switched by defines, and hands it its
 * uniforms. The program must be in use before either setter is called, since OpenGL sets uniforms
 * on the current one. `SetPass` gives what a whole pass shares and `SetDraw` what changes with
 * each draw. Light is worked out at the vertices, in a space with the camera at its origin, and
 * the pixels add shadow, picture and haze.
 */
#include "platform/graphics/mesh_shader.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <glm/gtc/type_ptr.hpp>
#include <glm/mat3x4.hpp>
#include <span>

#include "platform/graphics/shadow_map.h"

namespace platform {
namespace {

using engine::Vec3;

// The camera is at the origin, so `place` is also the line of sight. Each of `uRows` is one row of
// a matrix, hence the vector on the left of the product. A backdrop is put just short of the far
// plane, behind the rest. A two-sided surface has its normal turned to the camera before it is
// lit. The glint is squared three times in all, an eighth power: 0.9 falls to about 0.43. Sunlight
// travels apart from the other light when there is a shadow map, so that shadow dims it alone. The
// place looked up there is moved two texels along the normal, against surfaces shadowing
// themselves.
constexpr const char* kVertexSource = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec4 aTraits;  // bone, glow, paint, gloss

uniform mat4 uToClip, uToShadowMap;
uniform vec3 uAhead, uToSun, uSun, uSkyLight, uGroundLight;
uniform float uShadowTexel;

uniform mat3x4 uRows[JOINTED == 1 ? MAX_BONES : 1];
uniform mat3 uNormalMatrix;
uniform vec4 uTint;
uniform vec3 uPaint;
uniform vec4 uSurface;  // unlit, two-sided, backdrop, covers (0 adds light)
uniform vec2 uUvOffset;
uniform vec2 uHazeRange;  // factor and offset, from depth to haze

#if !DEPTH_ONLY
out vec4 vColor;  // The light that no shadow takes, and the haze, not yet clamped.
#endif
#if BLENDED || CUTOUT
out vec2 vAlpha;  // How much it gives, and how much it covers.
#endif
#if TEXTURED
out vec2 vUv;
#endif
#if SHADOWED
out vec3 vSunlight, vInShadowMap;
#endif

void main() {
#if JOINTED
    mat3x4 rows = uRows[int(aTraits.x * 255.0 + 0.5)];
    vec3 normal = vec4(aNormal, 0.0) * rows;
#else
    mat3x4 rows = uRows[0];
    vec3 normal = uNormalMatrix * aNormal;
#endif
    vec3 place = vec4(aPosition, 1.0) * rows;
    gl_Position = uToClip * vec4(place, 1.0);
    if (uSurface.z > 0.0) gl_Position.z = gl_Position.w * 0.999999;

    vec4 base = aColor * uTint;
#if BLENDED || CUTOUT
    vAlpha = base.a * vec2(1.0, uSurface.w);
#endif
#if TEXTURED
    vUv = aUv + uUvOffset;
#endif

#if !DEPTH_ONLY
    base.rgb *= mix(vec3(1.0), uPaint, aTraits.z);
    vec3 sight = place * inversesqrt(dot(place, place) + 1e-12);
    normal *= inversesqrt(dot(normal, normal) + 1e-30);
    if (uSurface.y * dot(normal, sight) > 0.0) normal = -normal;

    vec3 ambient = base.rgb * mix(uGroundLight, uSkyLight, normal.y * 0.5 + 0.5);
    float facing = max(dot(normal, uToSun), 0.0);
    vec3 sunlight = base.rgb * uSun * facing;

    vec3 mirrored = reflect(sight, normal);
    float grazing = 1.0 - abs(dot(normal, sight));
    vec3 surroundings = mix(uGroundLight * 0.5, uSkyLight * 1.5, smoothstep(-0.35, 0.35, mirrored.y));
    ambient = mix(ambient, surroundings * (0.5 + 0.5 * base.rgb), aTraits.w * (0.25 + 0.4 * grazing * grazing));
    float glint = max(dot(mirrored, uToSun), 0.0);
    glint *= glint;
    glint *= glint;
    sunlight += uSun * (glint * glint * aTraits.w * min(facing * 4.0, 0.9));

    float glow = max(aTraits.y, uSurface.x);
    ambient = mix(ambient, base.rgb, glow);
    sunlight *= 1.0 - glow;

    // Depth, unlike distance, is linear across a triangle, however large that is.
    float haze = dot(place, uAhead) * uHazeRange.x + uHazeRange.y;
#if SHADOWED
    vColor = vec4(ambient, haze);
    vSunlight = sunlight;
    vInShadowMap = (uToShadowMap * vec4(place + normal * uShadowTexel * 2.0, 1.0)).xyz;
#else
    vColor = vec4(ambient + sunlight, haze);
#endif
#endif
}
)";

// `SunShare` averages two lookups a texel apart on the diagonal, then fades to full sun near the
// edge of the map: the fade begins 5/12 from its centre and is complete at 1/2, where the map
// ends. Pictures are premultiplied, so a blended pixel scales the haze by the picture's alpha as
// well, while a cutout, which is written opaque, divides the alpha out again. The discard before
// it keeps that divisor well away from 0. Additive surfaces write an alpha of 0: they give light
// but cover nothing.
constexpr const char* kFragmentSource = R"(
#if !DEPTH_ONLY
uniform vec3 uHazeColor;
in vec4 vColor;
out vec4 oColor;
#endif
#if BLENDED || CUTOUT
in vec2 vAlpha;
#endif
#if TEXTURED
uniform sampler2D uPicture;
in vec2 vUv;
#endif
#if SHADOWED
uniform highp sampler2DShadow uShadowMap;
in vec3 vSunlight, vInShadowMap;

float SunShare() {
    const vec3 aside = vec3(0.5, 0.5, 0.0) / float(SHADOW_MAP_SIZE);
    float share = 0.5 * (texture(uShadowMap, vInShadowMap - aside) + texture(uShadowMap, vInShadowMap + aside));
    vec3 offCentre = abs(vInShadowMap - 0.5);
    float beyond = clamp(max(offCentre.x, max(offCentre.y, offCentre.z)) * 12.0 - 5.0, 0.0, 1.0);
    return mix(share, 1.0, beyond);
}
#endif

void main() {
#if TEXTURED
    vec4 texel = texture(uPicture, vUv, -0.75);  // The bias keeps signs readable from the side.
#else
    const vec4 texel = vec4(1.0);
#endif
#if CUTOUT
    if (texel.a * vAlpha.x < 0.5) discard;
#endif

#if !DEPTH_ONLY
    vec3 color = vColor.rgb;
#if SHADOWED
    color += vSunlight * SunShare();
#endif
    color *= texel.rgb;
    float haze = clamp(vColor.a, 0.0, 1.0);
#if BLENDED
    oColor = vec4(mix(color, uHazeColor * texel.a, haze) * vAlpha.x, texel.a * vAlpha.y);
#elif CUTOUT
    oColor = vec4(mix(color / texel.a, uHazeColor, haze), 1.0);
#else
    oColor = vec4(mix(color, uHazeColor, haze), 1.0);
#endif
#endif
}
)";

// The flags are printed as 0 or 1, which `#if` can test. The bone limit sizes the uniform array
// that `SetDraw` fills, so both must use the same constant.
std::string Defines(const MeshFeatures& f) {
    return fmt::format(
        "#define JOINTED {:d}\n#define TEXTURED {:d}\n#define CUTOUT {:d}\n#define BLENDED {:d}\n"
        "#define SHADOWED {:d}\n#define DEPTH_ONLY {:d}\n#define MAX_BONES {}\n#define SHADOW_MAP_SIZE {}\n",
        f.Jointed, f.Textured, f.Cutout, f.Blended, f.Shadowed, f.DepthOnly, engine::kMaxBones, ShadowMap::kSize);
}

void Set(GLint uniform, Vec3 v) { glUniform3f(uniform, v.x, v.y, v.z); }
void Set(GLint uniform, engine::Color c) { glUniform3f(uniform, c.R, c.G, c.B); }
void Set(GLint uniform, const engine::Mat4& m) { glUniformMatrix4fv(uniform, 1, false, glm::value_ptr(m)); }

/// The inverse transpose but for its length, and so also good for a model that is squashed flat.
glm::mat3 NormalMatrix(const glm::mat3& m) {
    // The cross products equal the inverse transpose times the determinant, with no division. A
    // scale of (2, 1, 1) gives (1, 2, 2), which is twice (0.5, 1, 1); the shader normalises the
    // result anyway.
    const glm::mat3 cofactors{glm::cross(m[1], m[2]), glm::cross(m[2], m[0]), glm::cross(m[0], m[1])};
    // This product is the determinant. It is negative for a mirrored model, whose normals would
    // otherwise point inwards.
    return glm::dot(m[0], cofactors[0]) < 0 ? -cofactors : cofactors;
}

}  // namespace

// Locations needed for each draw are looked up once here; those of a pass are looked up by name in
// `SetPass`. A variant may lack some of the uniforms, and OpenGL ignores values set at location
// -1.
MeshShader::MeshShader(const MeshFeatures& features)
    : program_(Defines(features), kVertexSource, kFragmentSource),
      rows_(program_.Uniform("uRows")),
      normalMatrix_(program_.Uniform("uNormalMatrix")),
      tint_(program_.Uniform("uTint")),
      paint_(program_.Uniform("uPaint")),
      surface_(program_.Uniform("uSurface")),
      uvOffset_(program_.Uniform("uUvOffset")),
      hazeRange_(program_.Uniform("uHazeRange")),
      hazeColor_(program_.Uniform("uHazeColor")) {
    Use();
    // The program keeps this value, so once is enough. `uPicture` is not set, as samplers start at
    // unit 0.
    glUniform1i(program_.Uniform("uShadowMap"), kShadowUnit);
}

void MeshShader::SetPass(const MeshPass& pass) const {
    Set(program_.Uniform("uToClip"), pass.ToClip);
    Set(program_.Uniform("uAhead"), pass.Ahead);
    // `SunDirection` is the way the light travels; the shader wants the way back to the sun.
    Set(program_.Uniform("uToSun"), -engine::Normalized(pass.Air.SunDirection));
    Set(program_.Uniform("uSun"), pass.Air.Sun);
    Set(program_.Uniform("uSkyLight"), pass.Air.SkyLight);
    Set(program_.Uniform("uGroundLight"), pass.Air.GroundLight);
    Set(program_.Uniform("uToShadowMap"), pass.ToShadowMap);
    glUniform1f(program_.Uniform("uShadowTexel"), pass.ShadowTexel);
}

void MeshShader::SetDraw(const engine::MeshDraw& draw, const engine::Atmosphere& air) const {
    // A mesh without bones is treated as having one, its model matrix, which the shader reads as
    // `uRows[0]`.
    const std::span<const engine::Mat4> matrices = draw.Bones.empty() ? std::span(&draw.Model, 1) : draw.Bones;
    // Bones past the limit are dropped, as neither array has room for them.
    const int count = std::min(static_cast<int>(matrices.size()), engine::kMaxBones);
    std::array<glm::mat3x4, engine::kMaxBones> rows;
    // Transposed, the rows become columns, and the conversion drops the fourth, which is (0, 0, 0,
    // 1) for a model matrix. Each bone then takes 12 floats instead of 16, with its translation in
    // the fourth component of each row.
    for (int i = 0; i < count; ++i) rows[i] = glm::mat3x4(glm::transpose(matrices[i]));
    glUniformMatrix3x4fv(rows_, count, false, glm::value_ptr(rows[0]));
    // Only the variant without joints uses this; the other turns normals by the bone's own rows.
    glUniformMatrix3fv(normalMatrix_, 1, false, glm::value_ptr(NormalMatrix(glm::mat3(draw.Model))));

    const engine::Material& surface = *draw.Surface;
    const bool adds = surface.Blend == engine::Blending::Additive;
    const engine::Color tint = surface.Tint * draw.Tint;
    // Only the alpha is clamped, so a tint may still brighten a colour beyond 1.
    glUniform4f(tint_, tint.R, tint.G, tint.B, engine::Clamp01(tint.A));
    Set(paint_, draw.Paint);
    // In the order that `uSurface` expects, each flag as 0 or 1. The last is 0 for additive
    // surfaces, which takes away their cover.
    glUniform4f(surface_, !surface.Lit, surface.TwoSided, draw.Backdrop, !adds);
    glUniform2f(uvOffset_, surface.UvOffset.x, surface.UvOffset.y);

    // Haze is depth times factor plus offset. From 50 to 250 these are 0.005 and -0.25, so a depth
    // of 150 gives 0.5. The minimum avoids a division by zero when start and end meet, and without
    // haze both numbers are 0.
    const float perUnit = surface.Hazed ? 1 / std::max(air.HazeEnd - air.HazeStart, 0.001f) : 0;
    glUniform2f(hazeRange_, perUnit, -air.HazeStart * perUnit);
    // Light that is added must fade to nothing in the distance; the haze's own colour would be
    // added on top of what is behind.
    Set(hazeColor_, adds ? engine::kBlack : air.Haze);
}

}  // namespace platform
