#pragma once

#include <memory>
#include <vector>

#include "engine/math/MathTypes.h"
#include "engine/render/GpuVertex.h"
#include "engine/render/LitPrograms.h"
#include "engine/render/ShadowMap.h"

namespace engine {

class Camera;
class Light;
class Material;
class ParticleSystem;
class Renderer;
class SkinnedMeshRenderer;
class Texture;
struct GpuResources;

// What the world passes draw in one frame, gathered once for all cameras.
struct WorldFrame {
    std::vector<Renderer*> renderers;
    std::vector<ParticleSystem*> particles;
    const Light* light = nullptr;
};

// Draws the world as one camera sees it: shadow map, opaque meshes grouped by state, nearest group first,
// then see-through meshes, ribbons, particles and 3D text back to front.
class SceneRenderer {
public:
    explicit SceneRenderer(GpuResources& gpu);
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    bool Init();
    void Release();
    // A camera in two steps, so that the caller's own work can run while the shadow map is drawn:
    // Prepare draws the shadow map and gathers what the camera sees, Draw draws that into the target.
    void Prepare(const Camera& camera, const WorldFrame& world);
    void Draw(const Camera& camera, unsigned targetFramebuffer, int targetWidth, int targetHeight);
    // A rasteriser on the CPU's own cores stops at the camera's first draw that samples a shadow map
    // still being drawn, and then rasterises the target's clear on its own: there the shadow map is
    // sent off as soon as it is binned and waited for before the camera's pass.
    bool softwareRasterizer = false;

    struct Stats {
        int drawCalls = 0;
        int shadowDrawCalls = 0;
        int instancedDraws = 0;
        int instancedShadowDraws = 0;
        int culled = 0;
    };
    const Stats& stats() const { return stats_; }
    void ResetStats() { stats_ = {}; }

    int shadowMapSize = 1024;
    // Off draws every item on its own (for comparing both paths).
    bool instancing = true;

private:
    struct Item;
    // What every lit program of one camera's colour pass shares.
    struct PassValues {
        Matrix4 viewProj{1.f}, view{1.f}, shadowMatrix{1.f};
        Vector3 lightDir{0, -1, 0}, lightColor{0}, ambient{0}, fogColor{0};
        Vector4 fogParams{0};
        float shadowStrength = 0;
    };
    void Collect(const Camera& camera, const WorldFrame& world);
    void AddMesh(const Renderer& r, float distance);
    void AddStrip(const Renderer& r, const Vector3& eye, float distance);
    void AddSprite(const Renderer& r, float distance);
    void AddDebugLines(const Camera& camera);
    // A camera-facing ribbon through the points into the stream; returns the first index.
    std::size_t Ribbon(const std::vector<Vector3>& pts, const Vector3& eye, float startWidth, float endWidth,
                       const Color& startColor, const Color& endColor);
    void AddText(const Renderer& r, float distance);
    void AddParticles(const ParticleSystem& p, const Vector3& camRight, const Vector3& camUp, float distance);
    void ShadowPass(const Camera& camera, const WorldFrame& world);
    void DrawItem(const Item& item);
    // Items that differ only in their pose and colour, in one instanced draw.
    void DrawInstanced(const Item* items, std::size_t count);
    // Characters' parts that share a mesh and differ only in their bones and colour, in one instanced draw.
    void DrawSkinnedInstanced(const Item* items, std::size_t count);
    // Every renderer's bone palette, one after another, into the palette buffer; sets each instance's start.
    void UploadPalettes(const SkinnedMeshRenderer* const* skins, std::size_t count);
    // Picks the program the item's features need and sets its material; false when none builds.
    bool SetMaterial(const Item& item, bool skinned, bool instanced);
    // Makes p the current program; true when this pass's values are still to be set on it.
    bool Bind(LitPrograms::Program& p);
    const LitPrograms::Uniforms* UseLit(unsigned features);
    const LitPrograms::Uniforms* UseDepth(unsigned features, const Matrix4& viewProj);

    GpuResources& gpu_;
    LitPrograms programs_;
    LitPrograms::Program* current_ = nullptr;
    std::uint64_t pass_ = 0;
    PassValues passValues_;
    ShadowMap shadow_;
    GLuint noShadow_ = 0;
    GLuint paletteBuffer_ = 0, paletteTexture_ = 0;
    std::vector<Matrix4> palettes_;
    std::vector<const SkinnedMeshRenderer*> skins_;
    bool shadowsOn_ = false;
    bool prepared_ = false;
    const Light* light_ = nullptr;  // the prepared frame's, until it is drawn
    std::shared_ptr<Texture> particleTexture_;
    std::vector<Item> opaque_;
    struct Batch {
        std::size_t first, count;
        float distance;
        int queue;
    };
    std::vector<Batch> batches_;
    std::vector<GpuInstance> instances_;
    std::vector<Item> transparent_;
    std::vector<GpuVertex> streamVerts_;
    std::vector<std::uint32_t> streamIdx_;
    Stats stats_;
};

}  // namespace engine
