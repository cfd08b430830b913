/*
 * Runs a whole frame on an attached device: render-texture cameras first, then the on-screen
 * cameras into an offscreen frame, the UI over them, a resolve, and a scaled copy to the window.
 * Attach must succeed before anything is drawn, and Detach must run while the GL context still
 * exists. The GPU caches are shared by the scene and UI renderers. A change of active scene
 * triggers an upload of its meshes and textures ahead of the first draw, and the upload counter
 * then decides how long frames still count as loading.
 */
#include "engine/render/RenderSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/camera/Camera.h"
#include "engine/core/Core.h"
#include "engine/core/Screen.h"
#include "engine/mesh/MeshFilter.h"
#include "engine/mesh/MeshRenderer.h"
#include "engine/mesh/RendererSystem.h"
#include "engine/mesh/SkinnedMeshRenderer.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/ParticleWorld.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/PngWriter.h"

namespace engine {

namespace {

// A camera that clears every pixel of the frame leaves nothing for a clear of its own to do.
bool ClearsWholeFrame(const Camera& camera, int width, int height) {
    // A skybox-like or depth-only camera leaves old colour behind, so it never qualifies, whatever
    // its viewport.
    if (camera.clearFlags != CameraClearFlags::SolidColor) return false;
    const Rect px = camera.pixelRect();
    const long x = std::lround(px.x), y = std::lround(px.y);
    return x <= 0 && y <= 0 && x + std::lround(px.width) >= width && y + std::lround(px.height) >= height;
}

}  // namespace

RenderSystem::RenderSystem() : scene_(gpu_), ui_(gpu_) {}

RenderSystem::~RenderSystem() {
    // Without a context the GL names cannot be freed; a detached renderer holds none.
    if (device_) Detach();
}

bool RenderSystem::Attach(GraphicsDevice* device) {
    if (device_) Detach();
    if (!device) return false;
    device_ = device;
    // Settled once: a value chosen by the caller, or by an earlier Attach, is kept.
    if (samples == 0) samples = device->softwareRasterizer() ? 1 : 4;
    scene_.softwareRasterizer = device->softwareRasterizer();
    if (!scene_.Init() || !ui_.Init()) {
        Log::Error("Renderer: the shaders do not build; nothing will be drawn");
        // Undoes a half-finished Init, so a failed Attach leaves the system detached.
        Detach();
        return false;
    }
    return true;
}

void RenderSystem::Detach() {
    if (!device_) return;
    scene_.Release();
    ui_.Release();
    gpu_.Release();
    frame_.Release();
    device_ = nullptr;
}

void RenderSystem::OnRender() {
    if (drawing) DrawFrame();
}

void RenderSystem::DrawFrame() {
    if (!device_) return;
    if (!frame_.Ensure(Screen::width(), Screen::height(), samples)) {
        // A refused sample count is lowered for good, so the failing attempt and its warning are
        // not repeated each frame. If a plain target is refused as well, the frame is skipped.
        if (samples > 1) {
            Log::Warning("Renderer: no multisampling here; drawing without it");
            samples = 1;
        }
        if (!frame_.Ensure(Screen::width(), Screen::height(), 1)) return;
    }
    scene_.ResetStats();
    gpu_.text.NextFrame();
    // A new scene loads over its first frames: what it builds in its first updates still uploads.
    const Scene* active = SceneManager::GetActiveScene();
    const int scene = active ? active->handle() : -1;
    // Read before Prewarm so that its uploads count as part of this frame.
    const std::uint64_t uploadsBefore = uploads();
    const bool switched = scene != drawnScene_;
    drawnScene_ = scene;
    if (switched) {
        warmFrames_ = kWarmFrames;
        Prewarm();
    }

    WorldFrame world;
    if (auto* rs = Engine::Get().FindService<RendererSystem>()) {
        world.renderers = rs->renderers();
        world.light = rs->mainLight();
    }
    if (auto* particles = Engine::Get().FindService<ParticleWorld>()) world.particles = particles->Active();

    const std::vector<Camera*> cameras = Camera::allCameras();
    // These go first so that the on-screen cameras and the UI can show textures drawn in this same
    // frame.
    for (const Camera* cam : cameras) {
        if (cam->targetTexture.empty()) continue;
        RenderTarget& t = gpu_.targets[cam->targetTexture];
        if (!t.Ensure(cam->targetTextureSize.x, cam->targetTextureSize.y, samples)) continue;
        scene_.Prepare(*cam, world);
        scene_.Draw(*cam, t.drawFramebuffer(), t.width(), t.height());
        t.Resolve();
    }
    frame_.Bind();
    bool any = false;
    for (const Camera* cam : cameras) {
        if (!cam->targetTexture.empty()) continue;
        if (!any && !ClearsWholeFrame(*cam, frame_.width(), frame_.height())) {
            // Nothing may show through where the cameras' viewports leave gaps.
            glClearColor(0, 0, 0, 1);
            // glClear leaves depth untouched while depth writes are masked off.
            glDepthMask(GL_TRUE);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        }
        scene_.Prepare(*cam, world);
        // The UI is built while the first camera's shadow map is drawn.
        if (!any) ui_.Build(frame_.width(), frame_.height());
        any = true;
        scene_.Draw(*cam, frame_.drawFramebuffer(), frame_.width(), frame_.height());
    }
    if (!any) {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        ui_.Build(frame_.width(), frame_.height());
    }
    ui_.Draw(frame_.drawFramebuffer());
    // The copy to the window reads the resolved framebuffer, so this has to come before Present.
    frame_.Resolve();
    Present();
    ++framesDrawn_;
    // A switch sets the counter to 4 and leaves it at 3 after that frame. Each following frame
    // that uploads something lowers it by one, and the first that uploads nothing sets it to 0. At
    // most four frames in a row therefore count as loading.
    loaded_ = switched || (warmFrames_ > 0 && uploads() != uploadsBefore);
    warmFrames_ = loaded_ ? warmFrames_ - 1 : 0;
    // Cache cleanup is paced by drawn frames, at 120, 240 and so on, and not by time.
    if (framesDrawn_ % 120 == 0) {
        gpu_.meshes.Collect();
        gpu_.textures.Collect();
        gpu_.text.Collect();
    }
}

// The Get calls are made for their side effect, the upload, and their results are dropped. It
// takes in shadow meshes and the main texture of each live material, so that the first draw does
// not stall on them.
void RenderSystem::Prewarm() {
    for (const Renderer* r : Object::FindObjectsOfType<Renderer>(true)) {
        if (r->kind() == RendererKind::Mesh) {
            if (const auto* f = r->GetComponent<MeshFilter>()) gpu_.meshes.Get(f->sharedMesh());
            gpu_.meshes.Get(static_cast<const MeshRenderer&>(*r).shadowMesh);
        } else if (r->kind() == RendererKind::SkinnedMesh) {
            const auto& s = static_cast<const SkinnedMeshRenderer&>(*r);
            gpu_.meshes.Get(s.sharedMesh());
            gpu_.meshes.Get(s.shadowMesh);
        }
        for (const auto& m : r->sharedMaterials())
            if (m && m->IsAlive()) gpu_.textures.Get(m->mainTexture());
    }
}

void RenderSystem::Present() {
    if (device_->offscreen()) return;
    // Done before the copy so that a window resized since the last frame is filled at its present
    // size.
    device_->RefreshSize();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, frame_.framebuffer());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // Equal sizes copy pixel for pixel; otherwise the frame is stretched with linear filtering. GL
    // forbids a scaled blit from a multisampled source, another reason to read the resolved
    // framebuffer.
    glBlitFramebuffer(0, 0, frame_.width(), frame_.height(), 0, 0, device_->width(), device_->height(), GL_COLOR_BUFFER_BIT,
                      frame_.width() == device_->width() && frame_.height() == device_->height() ? GL_NEAREST : GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    device_->Present();
}

std::vector<std::uint8_t> RenderSystem::ReadFrame() const {
    if (!device_) return {};
    return frame_.ReadPixels();
}

bool RenderSystem::SaveScreenshot(const std::string& path) const {
    if (!device_ || framesDrawn_ == 0) {
        Log::Warning("Screenshot: nothing was drawn, ", path, " is not written");
        return false;
    }
    return WritePng(path, frame_.width(), frame_.height(), frame_.ReadPixels());
}

// When the result is empty because of a missing device or name, width and height are left as the
// caller set them.
std::vector<std::uint8_t> RenderSystem::ReadRenderTexture(const std::string& name, int* width, int* height) const {
    auto it = gpu_.targets.find(name);
    if (!device_ || it == gpu_.targets.end()) return {};
    if (width) *width = it->second.width();
    if (height) *height = it->second.height();
    return it->second.ReadPixels();
}

}  // namespace engine
