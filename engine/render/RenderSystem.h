#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/GpuResources.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/UiRenderer.h"

namespace engine {

class GraphicsDevice;

// The renderer as an engine service: after everything else in the frame it draws every enabled
// camera in ascending depth (render-texture cameras first), then the UI canvases on top, and shows
// the frame in the window. Without a device it draws nothing (the null renderer of runs that need
// no picture); the visibility pass runs either way.
class RenderSystem : public EngineSystem {
public:
    static constexpr int kOrder = 1000;
    RenderSystem();
    ~RenderSystem() override;
    int order() const override { return kOrder; }
    void OnRender() override;

    // Draws through this device from now on; false (logged) when its shaders do not build.
    bool Attach(GraphicsDevice* device);
    // Frees every GPU object while the context is still there.
    void Detach();
    bool attached() const { return device_ != nullptr; }

    // Off: frames are not drawn (the app's --no-render, or runs that draw only some frames).
    bool drawing = true;
    // Multisampling of the frame (1 = off); 0 picks 4 on a graphics card and none on a software
    // rasteriser, where it costs several times the frame.
    int samples = 0;
    // Draws one frame now, outside the frame loop.
    void DrawFrame();
    std::int64_t framesDrawn() const { return framesDrawn_; }
    // The frame just drawn was a newly active scene's first (every mesh and texture of its renderers,
    // shown or not, was uploaded before it was drawn), or one of the next few that still uploaded
    // what the scene built as it started. The time it took is loading, not play.
    bool loadedThisFrame() const { return loaded_; }
    // Meshes and textures uploaded since the start.
    std::uint64_t uploads() const { return gpu_.meshes.uploads() + gpu_.textures.uploads(); }

    // The last drawn frame: RGBA, rows from the bottom up.
    std::vector<std::uint8_t> ReadFrame() const;
    int frameWidth() const { return frame_.width(); }
    int frameHeight() const { return frame_.height(); }
    bool SaveScreenshot(const std::string& path) const;
    // A camera's render texture as last drawn; empty when no camera draws into it.
    std::vector<std::uint8_t> ReadRenderTexture(const std::string& name, int* width = nullptr, int* height = nullptr) const;

    const SceneRenderer::Stats& stats() const { return scene_.stats(); }
    SceneRenderer& scene() { return scene_; }
    int uiDrawCalls() const { return ui_.drawCalls(); }

private:
    void Present();
    void Prewarm();

    GraphicsDevice* device_ = nullptr;
    GpuResources gpu_;
    SceneRenderer scene_;
    UiRenderer ui_;
    RenderTarget frame_;
    std::int64_t framesDrawn_ = 0;
    static constexpr int kWarmFrames = 4;
    int drawnScene_ = -1;
    int warmFrames_ = 0;
    bool loaded_ = false;
};

}  // namespace engine
