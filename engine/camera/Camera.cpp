/*
 * Converts points between world, viewport (0 to 1 across the camera's rectangle) and screen
 * pixels, and builds rays for picking. The conversions go through a left-handed view space where z
 * grows forward. The z of a converted point stays its view depth in world units, not a
 * depth-buffer value, so the result of WorldToScreenPoint() can be passed back to
 * ScreenToWorldPoint().
 */
#include "engine/camera/Camera.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/camera/CameraSystem.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"

namespace engine {

Camera* Camera::main() {
    auto* s = FindEngineService<CameraSystem>();
    return s ? s->mainCamera() : nullptr;
}

std::vector<Camera*> Camera::allCameras() {
    auto* s = FindEngineService<CameraSystem>();
    return s ? s->cameras() : std::vector<Camera*>{};
}

void Camera::OnEnable() { Engine::Get().Service<CameraSystem>().Register(this); }

void Camera::OnDisable() {
    if (auto* s = Engine::Get().FindService<CameraSystem>()) s->Unregister(this);
}

// rect holds fractions of the target: {0.5, 0, 0.5, 1} on a 1920x1080 screen gives {960, 0, 960,
// 1080}.
Rect Camera::pixelRect() const {
    const bool offscreen = !targetTexture.empty();
    const float w = offscreen ? static_cast<float>(targetTextureSize.x) : static_cast<float>(Screen::width());
    const float h = offscreen ? static_cast<float>(targetTextureSize.y) : static_cast<float>(Screen::height());
    return {rect.x * w, rect.y * h, rect.width * w, rect.height * h};
}

float Camera::aspect() const {
    const Rect r = pixelRect();
    // An empty rectangle, such as that of a target with no height, gives 1 so the projection never
    // divides by zero.
    return r.height > 0 && r.width > 0 ? r.width / r.height : 1.f;
}

Matrix4 Camera::projectionMatrix() const {
    const float a = aspect();
    // orthographicSize is half the visible height: 5 with aspect 2 shows an area 20 wide and 10
    // high. The field of view is the vertical angle in degrees.
    if (orthographic)
        return glm::orthoLH_NO(-orthographicSize * a, orthographicSize * a, -orthographicSize, orthographicSize,
                               nearClipPlane, farClipPlane);
    return glm::perspectiveLH_NO(fieldOfView * Mathf::Deg2Rad, a, nearClipPlane, farClipPlane);
}

Matrix4 Camera::cameraToWorldMatrix() const {
    // Scale on the camera's object does not distort the view.
    const Transform* t = transform();
    return glm::translate(Matrix4(1.f), t->position()) * glm::mat4_cast(t->rotation());
}

Matrix4 Camera::worldToCameraMatrix() const { return glm::inverse(cameraToWorldMatrix()); }

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    const Vector4 view = worldToCameraMatrix() * Vector4(world, 1.f);
    const Vector4 clip = projectionMatrix() * view;
    // In perspective w is the view depth, so it is 0 in the camera's own plane, and the tiny
    // substitute avoids the division by zero. Behind the camera w is negative and x and y come out
    // mirrored, so callers should check that z is positive.
    const float w = std::abs(clip.w) > 1e-12f ? clip.w : 1e-12f;
    return {(clip.x / w + 1.f) * 0.5f, (clip.y / w + 1.f) * 0.5f, view.z};
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& v) const {
    const Rect r = pixelRect();
    return {r.x + v.x * r.width, r.y + v.y * r.height, v.z};
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& s) const {
    const Rect r = pixelRect();
    return {r.width != 0 ? (s.x - r.x) / r.width : 0.f, r.height != 0 ? (s.y - r.y) / r.height : 0.f, s.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& v) const {
    // The point at depth v.z along the view, under the viewport point.
    const float nx = v.x * 2.f - 1.f;
    const float ny = v.y * 2.f - 1.f;
    const float a = aspect();
    Vector3 view;
    if (orthographic) {
        view = {nx * orthographicSize * a, ny * orthographicSize, v.z};
    } else {
        // Half the view height at depth 1. With a 90 degree field of view it is 1, so viewport
        // point (0.5, 1) at depth 10 lies 10 units above the centre line. At depth 0 every
        // viewport point falls on the camera itself.
        const float halfHeight = std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
        view = {nx * halfHeight * a * v.z, ny * halfHeight * v.z, v.z};
    }
    return Vector3(cameraToWorldMatrix() * Vector4(view, 1.f));
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ViewportPointToRay(const Vector2& viewport) const {
    const Vector3 nearPoint = ViewportToWorldPoint({viewport.x, viewport.y, nearClipPlane});
    // Orthographic rays are parallel: only the origin changes with the viewport point.
    if (orthographic) return {nearPoint, transform()->forward()};
    const Vector3 dir = nearPoint - transform()->position();
    const float len = glm::length(dir);
    // A near plane at 0 puts nearPoint on the camera and leaves no direction to normalise, hence
    // the fallback to forward.
    return {nearPoint, len > 0 ? dir / len : transform()->forward()};
}

Ray Camera::ScreenPointToRay(const Vector2& screen) const {
    // The z of 0 goes unused, as the ray takes its depth from the near plane.
    const Vector3 v = ScreenToViewportPoint({screen.x, screen.y, 0});
    return ViewportPointToRay({v.x, v.y});
}

}  // namespace engine
