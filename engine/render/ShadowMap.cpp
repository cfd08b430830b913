/*
 * Manages the depth target for a directional light and computes the matrices that go with it.
 * Ensure creates the texture and framebuffer; Begin then fits an orthographic box around a sphere
 * and prepares the target for drawing casters. Begin divides by the size and binds the
 * framebuffer, so a successful Ensure must come first. It leaves its framebuffer, viewport and
 * disabled scissor test in place, and the caller has to set its own again afterwards.
 */
#include "engine/render/ShadowMap.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Log.h"

namespace engine {

bool ShadowMap::Ensure(int size) {
    if (fbo_ && size == size_) return true;
    Release();
    size_ = size;
    glGenTextures(1, &depth_);
    glBindTexture(GL_TEXTURE_2D, depth_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // A sampler2DShadow needs comparison mode. With GL_LEQUAL a lookup gives 1 where the point is
    // no farther than the stored depth, meaning lit.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glGenFramebuffers(1, &fbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth_, 0);
    // There is no colour attachment, so colour drawing and reading are switched off.
    glDrawBuffer(GL_NONE);
    glReadBuffer(GL_NONE);
    const bool ok = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!ok) {
        Log::Error("Renderer: the ", size, " x ", size, " shadow map is not supported; shadows are off");
        Release();
    }
    return ok;
}

void ShadowMap::Release() {
    if (fbo_) glDeleteFramebuffers(1, &fbo_);
    if (depth_) glDeleteTextures(1, &depth_);
    fbo_ = depth_ = 0;
    size_ = 0;
}

Matrix4 ShadowMap::Begin(const Vector3& center, float radius, const Quaternion& lightRotation) {
    // Casters up to this far outside the covered sphere (towards the light) still throw shadows.
    constexpr float kReach = 40.f;
    const Matrix4 rot = glm::mat4_cast(lightRotation);
    // The transpose equals the inverse only for a pure rotation, so lightRotation must be of unit
    // length.
    const Matrix4 invRot = glm::transpose(rot);
    // Snap the centre to whole texels in light space so shadows do not crawl as the camera moves.
    Vector3 c = Vector3(invRot * Vector4(center, 1.f));
    // World size of one texel: radius 50 on a 2048 map gives 100 / 2048, about 0.049. The grid
    // stays put between frames only while radius and size stay the same.
    const float texel = 2.f * radius / static_cast<float>(size_);
    c.x = std::floor(c.x / texel) * texel;
    c.y = std::floor(c.y / texel) * texel;
    const Vector3 snapped = Vector3(rot * Vector4(c, 1.f));
    const Vector3 forward = Vector3(rot * Vector4(0, 0, 1, 0));
    // With radius 50 the eye sits 90 behind the centre and the far plane lies at 140, so the
    // sphere fills depths 40 to 140 and the first 40 are left for outside casters.
    const Vector3 eye = snapped - forward * (radius + kReach);
    const Matrix4 view = glm::inverse(glm::translate(Matrix4(1.f), eye) * rot);
    const Matrix4 proj = glm::orthoLH_NO(-radius, radius, -radius, radius, 0.f, 2.f * radius + kReach);
    const Matrix4 viewProj = proj * view;
    // Takes clip coordinates from [-1, 1] to [0, 1], depth included, which matches the NO
    // projection above.
    const Matrix4 bias = glm::translate(Matrix4(1.f), Vector3(0.5f)) * glm::scale(Matrix4(1.f), Vector3(0.5f));
    shadowMatrix_ = bias * viewProj;

    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glViewport(0, 0, size_, size_);
    // glClear obeys both the scissor test and the depth mask, so these must be set before it.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    return viewProj;
}

}  // namespace engine
