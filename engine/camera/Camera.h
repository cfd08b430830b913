#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/camera/Ray.h"
#include "engine/camera/Rect.h"
#include "engine/core/Component.h"
#include "engine/core/Layers.h"
#include "engine/math/MathTypes.h"

namespace engine {

enum class CameraClearFlags { SolidColor, Depth, Nothing };

// A view of the world. Settings are plain fields; matrices and conversions are computed from them and
// from the object's transform on every call.
//
// View space is our left-handed world seen from the camera: +X right, +Y up, +Z along the view.
// The projection maps view depth [near, far] to clip z in [-1, 1] (OpenGL style, w = view depth for
// perspective) and x, y to [-1, 1] with y up; the renderer uses the matrices as they are.
// Screen points are pixels (origin bottom-left, y up) with z the depth along the view in world units.
class Camera : public Component {
public:
    bool orthographic = false;
    float fieldOfView = 60.f;  // vertical, degrees
    float orthographicSize = 5.f;  // half the view's height in world units
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.f;
    Rect rect{0, 0, 1, 1};  // viewport, as fractions of the target
    std::uint32_t cullingMask = Layers::kAll;
    float depth = 0;  // cameras draw in ascending depth; the last one is on top
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    Color backgroundColor{0.19f, 0.3f, 0.47f, 1.f};
    // Empty: the screen. Otherwise the name of a render texture of targetTextureSize pixels.
    std::string targetTexture;
    glm::ivec2 targetTextureSize{512, 512};

    // The enabled camera tagged "MainCamera" (lowest depth first), else the first enabled camera; may be null.
    static Camera* main();
    // Enabled cameras in ascending depth; equal depths keep the order in which they were enabled.
    static std::vector<Camera*> allCameras();

    // The viewport in pixels of the target (the screen or the render texture).
    Rect pixelRect() const;
    float aspect() const;

    Matrix4 projectionMatrix() const;
    Matrix4 worldToCameraMatrix() const;
    Matrix4 cameraToWorldMatrix() const;

    Vector3 WorldToScreenPoint(const Vector3& world) const;
    Vector3 WorldToViewportPoint(const Vector3& world) const;
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
    Vector3 ScreenToViewportPoint(const Vector3& screen) const;
    Vector3 ViewportToScreenPoint(const Vector3& viewport) const;
    // From the near plane through the screen point.
    Ray ScreenPointToRay(const Vector2& screen) const;
    Ray ViewportPointToRay(const Vector2& viewport) const;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
