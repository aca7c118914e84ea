/*
 * Turns a camera's settings and its node's pose into projections, rays, screen points and the
 * empty view that drawing fills. Awake enters each camera in a list kept per run, and Main
 * searches that list. The conversions and MakeView share one projection, so a picked pixel matches
 * what is drawn as long as the target has the screen's size.
 */
#include "engine/render/camera.h"

#include <algorithm>
#include <cmath>
#include <glm/ext/matrix_clip_space.hpp>

#include "engine/core/per_run.h"
#include "engine/render/drawable.h"
#include "engine/render/screen.h"

namespace engine {
namespace {

struct CameraList {
    std::vector<Handle<Camera>> All;
};

ScreenRect AreaOf(Vec4 viewport, IVec2 targetSize) {
    const Vec2 corner = Vec2(viewport.x, viewport.y) * Vec2(targetSize);
    return {corner, corner + Vec2(viewport.z, viewport.w) * Vec2(targetSize)};
}

}  // namespace

Camera* Camera::Main() {
    Camera* main = nullptr;
    for (const Handle<Camera>& camera : PerRun<CameraList>().All) {
        // Only a strictly lower order replaces the choice, so among equals the camera that woke
        // first wins.
        if (camera && camera->IsLive() && (!main || camera->Order < main->Order)) main = camera.Get();
    }
    return main;
}

void Camera::Awake() {
    auto& all = PerRun<CameraList>().All;
    std::erase(all, nullptr);
    all.emplace_back(this);
}

Mat4 Camera::Projection(IVec2 targetSize) const {
    // At least one pixel each way, so an empty target or viewport can't cause a division by zero
    // below.
    const Vec2 size = glm::max(AreaOf(Viewport, targetSize).Size(), Vec2(1));
    const float aspect = size.x / size.y;
    // With NarrowestAspect 1.5 and an aspect of 0.75 this is 2: the height seen doubles, and the
    // width seen stays that of a 1.5 view.
    const float widening = std::max(1.0f, NarrowestAspect / aspect);
    if (OrthographicSize > 0) {
        const float half = OrthographicSize * widening;
        return glm::orthoLH_NO(-half * aspect, half * aspect, -half, half, Near, Far);
    }
    // The tangent is widened rather than the angle, because the extent seen grows with the
    // tangent.
    return glm::perspectiveLH_NO(2 * std::atan(std::tan(glm::radians(FieldOfView) / 2) * widening), aspect, Near, Far);
}

Ray Camera::ScreenPointToRay(Vec2 pixel) const {
    const Vec3 origin = ScreenToWorld(pixel, Near);
    return {origin, Normalized(ScreenToWorld(pixel, Far) - origin)};
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
    const Pose& pose = GetNode().WorldPose();
    const Vec3 seen = glm::conjugate(pose.Rotation) * Vec3(DVec3(point) - pose.Position);
    const Vec4 clip = Projection(Screen().Size) * Vec4(seen, 1);
    // In perspective, w is 0 for a point level with the camera, hence the tiny divisor. Y is
    // negated because clip space points up and pixels count down.
    const Vec2 share = Vec2(clip.x, -clip.y) / (clip.w == 0 ? 1e-6f : clip.w) * 0.5f + 0.5f;
    const ScreenRect area = AreaOf(Viewport, Screen().Size);
    return {area.Min + share * area.Size(), seen.z};
}

Vec3 Camera::ScreenToWorld(Vec2 pixel, float distance) const {
    const ScreenRect area = AreaOf(Viewport, Screen().Size);
    const Vec2 clip = ((pixel - area.Min) / area.Size() * 2.0f - 1.0f) * Vec2(1, -1);
    const Mat4 projection = Projection(Screen().Size);
    // Dividing by the projection's scales undoes them. At 90 degrees and a square view, clip y 0.5
    // at distance 10 lies 5 units up; without perspective, distance doesn't spread the points.
    const Vec2 across = clip / Vec2(projection[0][0], projection[1][1]) * (OrthographicSize > 0 ? 1 : distance);
    return GetNode().Position() + GetNode().Rotation() * Vec3(across, distance);
}

bool Camera::CanSee(Vec3 centre, float radius) const {
    const View view = MakeView(Screen().Size);
    // The box encloses the ball, so a ball just outside the view may still count as seen.
    return Frustum(view).Touches(DVec3(centre) - view.Eye, Vec3(radius));
}

View Camera::MakeView(IVec2 targetSize) const {
    const Pose& pose = GetNode().WorldPose();
    return {.Viewport = Viewport,
            .Rotation = glm::mat4_cast(glm::conjugate(pose.Rotation)),
            .Projection = Projection(targetSize),
            .Eye = pose.Position,
            .Background = Background,
            .Air = Air};
}

}  // namespace engine
