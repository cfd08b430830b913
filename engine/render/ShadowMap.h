#pragma once

#include "engine/math/MathTypes.h"
#include "engine/render/Gl.h"

namespace engine {

// A depth texture seen from the directional light, fitted around the part of a camera's view
// that lies within the shadow distance.
class ShadowMap {
public:
    ShadowMap() = default;
    ~ShadowMap() { Release(); }
    ShadowMap(const ShadowMap&) = delete;
    ShadowMap& operator=(const ShadowMap&) = delete;

    bool Ensure(int size);
    void Release();
    // Binds the depth target, clears it and returns the light's view-projection for the given
    // view volume (a sphere around the part of the view to cover) and light rotation.
    Matrix4 Begin(const Vector3& center, float radius, const Quaternion& lightRotation);
    GLuint texture() const { return depth_; }
    int size() const { return size_; }
    // Maps a world point to shadow-map coordinates in [0, 1] (the last Begin's light).
    const Matrix4& shadowMatrix() const { return shadowMatrix_; }

private:
    GLuint fbo_ = 0, depth_ = 0;
    int size_ = 0;
    Matrix4 shadowMatrix_{1.f};
};

}  // namespace engine
