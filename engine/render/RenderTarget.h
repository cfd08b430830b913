#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/Gl.h"

namespace engine {

// An offscreen colour, depth and stencil buffer: the frame before it reaches the window, or a
// camera's render texture. With samples > 1 it draws multisampled and Resolve() fills the texture.
class RenderTarget {
public:
    RenderTarget() = default;
    ~RenderTarget();
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    // Makes (or remakes, when the size or sampling changed) the buffers; false when the driver refuses.
    bool Ensure(int width, int height, int samples = 1);
    void Release();
    // Binds for drawing with a full viewport.
    void Bind() const;
    void Resolve() const;

    int width() const { return width_; }
    int height() const { return height_; }
    // The resolved colour texture (valid after Resolve when multisampled).
    GLuint texture() const { return color_; }
    // The resolved framebuffer (read it, blit from it).
    GLuint framebuffer() const { return fbo_; }
    // The framebuffer to draw into: the multisampled one when there is one.
    GLuint drawFramebuffer() const { return msFbo_ ? msFbo_ : fbo_; }
    // RGBA bytes, rows from the bottom up (after Resolve).
    std::vector<std::uint8_t> ReadPixels() const;

private:
    int width_ = 0, height_ = 0, samples_ = 1;
    GLuint fbo_ = 0, color_ = 0, depth_ = 0;
    GLuint msFbo_ = 0, msColor_ = 0, msDepth_ = 0;
};

}  // namespace engine
