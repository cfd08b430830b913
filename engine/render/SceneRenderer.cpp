/*
 * Draws the world for one camera in two steps. Prepare renders the shadow map and collects visible
 * parts into opaque and transparent lists, writing ribbons, text, sprites and particles into one
 * shared vertex stream; Draw then sets the camera's shared values, merges like opaque parts into
 * instanced draws and blends the transparent ones last. Each Draw consumes one Prepare, with the
 * same camera. A pass counter tells every program when its shared uniforms are stale, and the
 * instance and palette arrays are scratch space reused by the shadow and colour passes.
 */
#include "engine/render/SceneRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include <glm/gtc/type_ptr.hpp>

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/mesh/DebugLines.h"
#include "engine/mesh/Frustum.h"
#include "engine/mesh/Light.h"
#include "engine/mesh/MeshFilter.h"
#include "engine/mesh/MeshRenderer.h"
#include "engine/mesh/RenderSettings.h"
#include "engine/mesh/SkinnedMeshRenderer.h"
#include "engine/mesh/SpriteRenderer.h"
#include "engine/mesh/StripRenderer.h"
#include "engine/mesh/TextMesh.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/GpuResources.h"
#include "engine/ui/SpriteRegistry.h"

namespace engine {

namespace {

// What a material draws with apart from its colour: parts alike in this share an instanced draw.
struct Look {
    // Compared by address only and never dereferenced.
    const void* texture = nullptr;
    float offsetX = 0, offsetY = 0, scaleX = 1, scaleY = 1;
    float emissionR = 0, emissionG = 0, emissionB = 0;
    bool unlit = false, doubleSided = false, receiveShadows = false;
    // Compares members in declaration order, texture first. Collect sorts by it and Draw tests it
    // for equality, so a property added here automatically splits batches.
    auto operator<=>(const Look&) const = default;
};

// The base colour is left out on purpose, since instanced draws carry it per instance. Shadow
// receiving comes from the renderer but belongs here because it selects the shader variant.
Look LookOf(const Material& m, const Renderer& r) {
    Look l;
    l.texture = m.mainTexture().get();
    const Vector2 offset = m.mainTextureOffset(), scale = m.GetTextureScale(Material::kBaseMap);
    l.offsetX = offset.x, l.offsetY = offset.y, l.scaleX = scale.x, l.scaleY = scale.y;
    const Color e = m.emission();
    l.emissionR = e.r, l.emissionG = e.g, l.emissionB = e.b;
    l.unlit = m.unlit;
    l.doubleSided = m.doubleSided;
    l.receiveShadows = r.receiveShadows;
    return l;
}

}  // namespace

// One draw for the current camera, of two kinds told apart by count: 0 means a submesh of a cached
// mesh, above 0 a range of stream indices. The pointers are borrowed, so renderers, materials and
// mesh entries must outlive the Draw that follows Collect.
struct SceneRenderer::Item {
    const Renderer* renderer = nullptr;
    const Material* material = nullptr;
    const GpuMeshCache::Entry* mesh = nullptr;
    int subMesh = 0;
    bool skinned = false;
    // A skinned part whose only per-renderer override is a colour: it can share an instanced draw
    // with parts of the same mesh and look.
    bool skinGroup = false;
    // Filled only when skinGroup is set; other items keep the defaults and must not be compared by
    // it.
    Look look;
    // Stream geometry (ribbons, particles, text): a range of this camera's stream upload.
    std::size_t first = 0, count = 0;
    GLuint texture = 0;  // set for stream items that bring their own texture
    Color tint = Color::White();
    bool unlitStream = false;
    // A plain mesh whose only per-renderer override is a colour: it can share an instanced draw.
    bool instanceable = false;
    float distance = 0;
    int queue = 0;
};

namespace {

using F = LitPrograms::Feature;
constexpr GLint kPaletteUnit = LitPrograms::kPaletteUnit;

// The inverse transpose keeps normals perpendicular to surfaces under uneven scale: a scale of (2,
// 1, 1) turns into (0.5, 1, 1) for normals. The 3 x 3 part of the matrix must be invertible.
Matrix4 NormalMatrix(const Matrix4& m) { return Matrix4(glm::transpose(glm::inverse(Matrix3(m)))); }

std::shared_ptr<Texture> MakeParticleTexture() {
    // A soft round dot: solid in the middle, fading to the rim.
    constexpr int kSize = 64;
    auto t = Texture::Create(kSize, kSize, "Particle");
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            // Samples at pixel centres mapped to -1..1, so column 0 gives -0.984 and column 63
            // gives 0.984, which keeps the dot symmetric.
            const float dx = (static_cast<float>(x) + 0.5f) / kSize * 2.f - 1.f;
            const float dy = (static_cast<float>(y) + 0.5f) / kSize * 2.f - 1.f;
            const float d = std::sqrt(dx * dx + dy * dy);
            // Alpha is 1 up to a radius of 0.65 and 0 from radius 1, with a smoothstep between. At
            // 0.825, a is 0.5 and the alpha 0.25 * 2 = 0.5. The corners lie beyond radius 1 and
            // clamp to 0.
            const float a = std::clamp((1.f - d) / 0.35f, 0.f, 1.f);
            t->SetPixel(x, y, Color(1, 1, 1, a * a * (3.f - 2.f * a)));
        }
    t->wrapMode = WrapMode::Clamp;
    t->Apply();
    return t;
}

// Instance data has room for a base colour but not for a texture or an emission, so a renderer
// overriding either of those has to be drawn alone.
bool OnlyColourOverridden(const Renderer& r) {
    if (!r.HasPropertyBlock()) return true;
    const PropertySet& b = r.propertyBlock().properties();
    return !b.FindTexture(Material::kBaseMap) && !b.FindColor(Material::kEmissionColor);
}

// Callers pass world-space positions, which is why DrawItem gives stream items an identity model
// matrix.
GpuVertex Vertex(const Vector3& p, const Vector2& uv, const Color& c) {
    return {p.x, p.y, p.z, 0, 1, 0, uv.x, uv.y, gpu::ToByte(c.r), gpu::ToByte(c.g), gpu::ToByte(c.b), gpu::ToByte(c.a), 0};
}

}  // namespace

SceneRenderer::SceneRenderer(GpuResources& gpu) : gpu_(gpu) {}
SceneRenderer::~SceneRenderer() { Release(); }

bool SceneRenderer::Init() {
    // The plainest variants stand for all: if they do not build, nothing would.
    if (!programs_.Lit(F::kLit) || !programs_.Depth(0)) return false;
    // Building a program leaves it bound.
    glUseProgram(0);
    glGenBuffers(1, &paletteBuffer_);
    glBindBuffer(GL_TEXTURE_BUFFER, paletteBuffer_);
    const Matrix4 identityBone(1.f);
    // One identity matrix gives the buffer storage before the first real palette arrives. Through
    // the RGBA32F view each matrix spans four texels.
    glBufferData(GL_TEXTURE_BUFFER, sizeof(identityBone), glm::value_ptr(identityBone), GL_STREAM_DRAW);
    glGenTextures(1, &paletteTexture_);
    glBindTexture(GL_TEXTURE_BUFFER, paletteTexture_);
    glTexBuffer(GL_TEXTURE_BUFFER, GL_RGBA32F, paletteBuffer_);
    glBindTexture(GL_TEXTURE_BUFFER, 0);
    glBindBuffer(GL_TEXTURE_BUFFER, 0);

    // This buffer lives in the shared resources, so it is made only if absent, and Release below
    // leaves it alone.
    if (!gpu_.instances) {
        glGenBuffers(1, &gpu_.instances);
        const GpuInstance identity{{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1},
                                   {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0},
                                   {1, 1, 1, 1},
                                   {0, 0, 0, 0}};
        glBindBuffer(GL_ARRAY_BUFFER, gpu_.instances);
        glBufferData(GL_ARRAY_BUFFER, sizeof(identity), &identity, GL_STREAM_DRAW);
    }
    gpu_.meshes.SetInstanceBuffer(gpu_.instances);

    // A 1 x 1 depth texture keeps the shadow sampler valid when shadows are off.
    glGenTextures(1, &noShadow_);
    glBindTexture(GL_TEXTURE_2D, noShadow_);
    // All bits set is depth 1, the farthest value, so a comparison against this texture finds
    // nothing in shadow.
    const std::uint32_t far = 0xffffffffu;
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, 1, 1, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, &far);
    // A shadow sampler gives undefined results on a depth texture without comparison mode.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    particleTexture_ = MakeParticleTexture();
    return true;
}

void SceneRenderer::Release() {
    programs_.Release();
    // Points into programs_, whose entries were just destroyed.
    current_ = nullptr;
    shadow_.Release();
    if (noShadow_) glDeleteTextures(1, &noShadow_);
    noShadow_ = 0;
    if (paletteTexture_) glDeleteTextures(1, &paletteTexture_);
    if (paletteBuffer_) glDeleteBuffers(1, &paletteBuffer_);
    paletteTexture_ = paletteBuffer_ = 0;
}

// Adds one item per live material, all sharing the renderer's mesh entry and distance. Materials
// are matched to submeshes by position, and submeshes beyond the last material are not drawn.
void SceneRenderer::AddMesh(const Renderer& r, float distance) {
    std::shared_ptr<const Mesh> mesh;
    bool skinned = false;
    if (r.kind() == RendererKind::Mesh) {
        if (const auto* f = r.GetComponent<MeshFilter>()) mesh = f->sharedMesh();
    } else {
        const auto& s = static_cast<const SkinnedMeshRenderer&>(r);
        mesh = s.sharedMesh();
        // A skinned renderer without bones is drawn as a rigid mesh, with its transform as the
        // model matrix.
        skinned = !s.bones.empty();
    }
    const GpuMeshCache::Entry* entry = gpu_.meshes.Get(mesh);
    if (!entry) return;
    const auto& mats = r.sharedMaterials();
    const int subCount = static_cast<int>(entry->subMeshes.size());
    for (std::size_t i = 0; i < mats.size(); ++i) {
        const Material* m = mats[i].get();
        // A destroyed material draws nothing.
        if (!m || !m->IsAlive()) continue;
        Item item;
        item.renderer = &r;
        item.material = m;
        item.mesh = entry;
        // Surplus materials draw the last submesh again: with two submeshes and three materials
        // the indices are 0, 1, 1.
        item.subMesh = std::min(static_cast<int>(i), subCount - 1);
        item.skinned = skinned;
        // Transparency needs no test here, because Draw forms batches from the opaque list only.
        item.instanceable = !skinned && OnlyColourOverridden(r);
        item.skinGroup = skinned && !m->transparent() && OnlyColourOverridden(r);
        if (item.skinGroup) item.look = LookOf(*m, r);
        item.distance = distance;
        item.queue = m->renderQueue;
        (m->transparent() ? transparent_ : opaque_).push_back(item);
    }
}

// Appends a camera-facing band along the points, two vertices per point and two triangles per
// segment: 3 points give 6 vertices and 12 indices. It returns the first index, and callers get
// the count from how far streamIdx_ has grown. At least two points are needed for a triangle.
std::size_t SceneRenderer::Ribbon(const std::vector<Vector3>& pts, const Vector3& eye, float startWidth, float endWidth,
                                 const Color& startColor, const Color& endColor) {
    const std::size_t base = streamVerts_.size(), first = streamIdx_.size();
    const std::size_t n = pts.size();
    for (std::size_t i = 0; i < n; ++i) {
        const float t = n > 1 ? static_cast<float>(i) / static_cast<float>(n - 1) : 0.f;
        // Inner points use the direction between their two neighbours, so bends are shared evenly;
        // the end points use their single segment.
        const Vector3 tangent = pts[std::min(i + 1, n - 1)] - pts[i > 0 ? i - 1 : 0];
        Vector3 side = glm::cross(tangent, eye - pts[i]);
        const float len = glm::length(side);
        // Looking straight along the line, or at coincident points, the cross product vanishes. A
        // fixed axis then avoids a division by zero.
        side = len > 1e-6f ? side / len : Vector3(1, 0, 0);
        // Half the interpolated width goes to each side: from 0.2 to 0, the middle point is offset
        // by 0.05.
        side *= (startWidth + (endWidth - startWidth) * t) * 0.5f;
        const Color c = startColor * (1 - t) + endColor * t;
        streamVerts_.push_back(Vertex(pts[i] - side, {t, 0}, c));
        streamVerts_.push_back(Vertex(pts[i] + side, {t, 1}, c));
    }
    for (std::size_t i = 0; i + 1 < n; ++i) {
        // Indices count from the start of the whole stream, hence base. With base 10, segment 1
        // gives a = 12 and the triangles 12, 13, 14 and 13, 15, 14.
        const auto a = static_cast<std::uint32_t>(base + 2 * i);
        streamIdx_.insert(streamIdx_.end(), {a, a + 1, a + 2, a + 1, a + 3, a + 2});
    }
    return first;
}

// Strips always join the transparent list, even with an opaque material, so they are blended and
// write no depth. Without a live material they are drawn unlit, coloured by their vertices alone.
void SceneRenderer::AddStrip(const Renderer& r, const Vector3& eye, float distance) {
    const auto& s = static_cast<const StripRenderer&>(r);
    const std::vector<Vector3> pts = s.WorldPoints();
    if (pts.size() < 2) return;
    Item item;
    item.renderer = &r;
    const MaterialPtr m = r.sharedMaterial();
    item.material = m && m->IsAlive() ? m.get() : nullptr;
    item.unlitStream = !item.material;
    item.first = Ribbon(pts, eye, s.startWidth, s.endWidth, s.startColor, s.endColor);
    item.count = streamIdx_.size() - item.first;
    item.distance = distance;
    item.queue = item.material ? item.material->renderQueue : 0;
    transparent_.push_back(item);
}

// Builds a quad centred on the transform's origin in its local XY plane, so it turns and scales
// with the object and does not face the camera by itself.
void SceneRenderer::AddSprite(const Renderer& r, float distance) {
    const auto& s = static_cast<const SpriteRenderer&>(r);
    const Sprite* sprite = s.sprite.empty() ? nullptr : SpriteRegistry::Find(s.sprite);
    std::shared_ptr<Texture> tex;
    if (sprite) tex = gpu_.sprites.Get(*sprite, 256.f);
    const Matrix4& m = s.transform()->localToWorldMatrix();
    auto P = [&m](float x, float y) { return Vector3(m * Vector4(x, y, 0, 1)); };
    const float hx = s.size.x * 0.5f, hy = s.size.y * 0.5f;
    // Flipping swaps the texture coordinates and leaves the corners in place: with flipX, u runs
    // from 1 to 0.
    const float u0 = s.flipX ? 1.f : 0.f, u1 = 1.f - u0, v0 = s.flipY ? 1.f : 0.f, v1 = 1.f - v0;
    const auto b = static_cast<std::uint32_t>(streamVerts_.size());
    streamVerts_.push_back(Vertex(P(-hx, -hy), {u0, v0}, s.color));
    streamVerts_.push_back(Vertex(P(-hx, hy), {u0, v1}, s.color));
    streamVerts_.push_back(Vertex(P(hx, hy), {u1, v1}, s.color));
    streamVerts_.push_back(Vertex(P(hx, -hy), {u1, v0}, s.color));
    Item item;
    item.renderer = &r;
    item.texture = gpu_.textures.Get(tex);
    item.unlitStream = true;
    item.first = streamIdx_.size();
    streamIdx_.insert(streamIdx_.end(), {b, b + 1, b + 2, b, b + 2, b + 3});
    item.count = 6;
    item.distance = distance;
    transparent_.push_back(item);
}

// All lines go into a single item. It has no renderer and keeps queue, order and distance at 0, so
// among transparent items with the same queue and order it is drawn last, over those farther away.
void SceneRenderer::AddDebugLines(const Camera& camera) {
    const auto& lines = DebugLines::Current();
    if (lines.empty()) return;
    const Vector3 eye = camera.transform()->position();
    // About two pixels wide wherever they are.
    const float pixel = camera.orthographic ? 2.f * camera.orthographicSize / std::max(1.f, camera.pixelRect().height)
                                            : 2.f * std::tan(camera.fieldOfView * 0.5f * Mathf::Deg2Rad) /
                                                  std::max(1.f, camera.pixelRect().height);
    Item item;
    item.unlitStream = true;
    item.first = streamIdx_.size();
    for (const auto& l : lines) {
        const float d = camera.orthographic ? 1.f : std::max(0.05f, glm::length((l.from + l.to) * 0.5f - eye));
        Ribbon({l.from, l.to}, eye, 2.f * pixel * d, 2.f * pixel * d, l.color, l.color);
    }
    item.count = streamIdx_.size() - item.first;
    transparent_.push_back(item);
}

void SceneRenderer::AddText(const Renderer& r, float distance) {
    const auto& t = static_cast<const TextMesh&>(r);
    if (t.text.empty()) return;
    // Rasterise at a size that stays sharp up close; the quad's world size comes from the line height.
    const int px = std::clamp(t.fontSize * 2, 8, 256);
    const TextAlign align = t.alignment == TextMesh::Alignment::Left    ? TextAlign::Left
                            : t.alignment == TextMesh::Alignment::Right ? TextAlign::Right
                                                                        : TextAlign::Center;
    const TextTextureCache::Entry* e = gpu_.text.Get(t.text, px, t.bold, 0, align);
    if (!e) return;
    const float h = t.lineHeight() * t.lineSpacing * static_cast<float>(t.lineCount());
    // Keeps the texture's proportions: 300 x 100 pixels at a height of 0.5 gives a width of 1.5.
    const float w = h * static_cast<float>(e->width) / static_cast<float>(std::max(1, e->height));
    // Read as a 3 x 3 grid, column a % 3 and row a / 3. Value 0 hangs the text right and down from
    // the origin, 4 centres it with x0 = -w/2 and y1 = h/2, and 8 puts it to the left and above.
    const int a = static_cast<int>(t.anchor);
    const float x0 = (a % 3 == 0) ? 0.f : (a % 3 == 1) ? -w * 0.5f : -w;
    const float y1 = (a / 3 == 0) ? 0.f : (a / 3 == 1) ? h * 0.5f : h;
    const Matrix4& m = t.transform()->localToWorldMatrix();
    auto P = [&m](float x, float y) { return Vector3(m * Vector4(x, y, 0, 1)); };
    const std::size_t base = streamVerts_.size(), first = streamIdx_.size();
    streamVerts_.push_back(Vertex(P(x0, y1 - h), {0, 0}, t.color));
    streamVerts_.push_back(Vertex(P(x0, y1), {0, 1}, t.color));
    streamVerts_.push_back(Vertex(P(x0 + w, y1), {1, 1}, t.color));
    streamVerts_.push_back(Vertex(P(x0 + w, y1 - h), {1, 0}, t.color));
    const auto b = static_cast<std::uint32_t>(base);
    streamIdx_.insert(streamIdx_.end(), {b, b + 1, b + 2, b, b + 2, b + 3});
    Item item;
    item.renderer = &r;
    item.texture = e->texture;
    item.unlitStream = true;
    item.first = first;
    item.count = 6;
    item.distance = distance;
    transparent_.push_back(item);
}

// Writes one quad per particle, spanned by the camera's right and up axes so that it faces the
// view. The whole system is one item with one distance, so its particles blend in buffer order and
// are not sorted among themselves.
void SceneRenderer::AddParticles(const ParticleSystem& ps, const Vector3& right, const Vector3& up, float distance) {
    const ParticleBuffer& buf = ps.particles();
    if (buf.count() == 0) return;
    const bool local = ps.settings.space == ParticleSpace::Local;
    const Matrix4& m = ps.transform()->localToWorldMatrix();
    const std::size_t first = streamIdx_.size();
    for (std::size_t i = 0; i < buf.count(); ++i) {
        // Local particles have only their position transformed; the object's scale does not change
        // their size.
        const Vector3 p = local ? Vector3(m * Vector4(buf.position[i], 1)) : buf.position[i];
        const Vector3 r = right * (buf.size[i] * 0.5f), u = up * (buf.size[i] * 0.5f);
        const Color& c = buf.color[i];
        const auto b = static_cast<std::uint32_t>(streamVerts_.size());
        streamVerts_.push_back(Vertex(p - r - u, {0, 0}, c));
        streamVerts_.push_back(Vertex(p - r + u, {0, 1}, c));
        streamVerts_.push_back(Vertex(p + r + u, {1, 1}, c));
        streamVerts_.push_back(Vertex(p + r - u, {1, 0}, c));
        streamIdx_.insert(streamIdx_.end(), {b, b + 1, b + 2, b, b + 2, b + 3});
    }
    Item item;
    item.texture = gpu_.textures.Get(particleTexture_);
    item.unlitStream = true;
    item.first = first;
    item.count = streamIdx_.size() - first;
    item.distance = distance;
    transparent_.push_back(item);
}

// Rebuilds both item lists and the stream for this camera. Item ranges are offsets into the
// stream, so sorting the items afterwards does not disturb the geometry.
void SceneRenderer::Collect(const Camera& camera, const WorldFrame& world) {
    opaque_.clear();
    transparent_.clear();
    streamVerts_.clear();
    streamIdx_.clear();
    const Frustum frustum = Frustum::FromClipMatrix(camera.projectionMatrix() * camera.worldToCameraMatrix());
    const Vector3 eye = camera.transform()->position();
    for (const Renderer* r : world.renderers) {
        if (!(camera.cullingMask & Layers::Mask(r->gameObject()->layer()))) continue;
        const Bounds b = r->bounds();
        // A character's box covers every pose it could take; the pose it has now, which drawing
        // works out anyway, culls those just outside the view.
        const auto* skin = r->kind() == RendererKind::SkinnedMesh ? static_cast<const SkinnedMeshRenderer*>(r) : nullptr;
        // The posed bounds are worked out only when the cheaper box has passed. Renderers excluded
        // by layer are not counted as culled.
        if (!frustum.Intersects(b) || (skin && !frustum.Intersects(skin->PosedBounds()))) {
            ++stats_.culled;
            continue;
        }
        // Measured to the centre of the bounds. It orders opaque batches near to far and
        // transparent items far to near.
        const float distance = glm::length(b.center - eye);
        switch (r->kind()) {
            case RendererKind::Mesh:
            case RendererKind::SkinnedMesh: AddMesh(*r, distance); break;
            case RendererKind::Line:
            case RendererKind::Trail: AddStrip(*r, eye, distance); break;
            case RendererKind::Text: AddText(*r, distance); break;
            case RendererKind::Sprite: AddSprite(*r, distance); break;
        }
    }
    const Vector3 right = camera.transform()->right(), up = camera.transform()->up();
    // Particle systems are filtered by layer but not by the frustum.
    for (const ParticleSystem* ps : world.particles) {
        if (!(camera.cullingMask & Layers::Mask(ps->gameObject()->layer()))) continue;
        AddParticles(*ps, right, up, glm::length(ps->transform()->position() - eye));
    }
    AddDebugLines(camera);
    // By state, so that items sharing a mesh and a material sit together and can be instanced.
    std::sort(opaque_.begin(), opaque_.end(), [](const Item& a, const Item& b) {
        // The queue leads because the sorted neighbours are what Draw later joins into batches,
        // and a batch may not span two queues.
        if (a.queue != b.queue) return a.queue < b.queue;
        // Characters' parts by mesh and look, whatever their colour.
        if (a.skinGroup != b.skinGroup) return b.skinGroup;
        if (a.skinGroup) {
            if (a.mesh != b.mesh) return a.mesh < b.mesh;
            if (a.subMesh != b.subMesh) return a.subMesh < b.subMesh;
            if (a.look != b.look) return a.look < b.look;
        }
        if (a.material != b.material) return a.material < b.material;
        if (a.mesh != b.mesh) return a.mesh < b.mesh;
        if (a.subMesh != b.subMesh) return a.subMesh < b.subMesh;
        return a.distance < b.distance;
    });
    // Blending needs far items drawn before near ones, after queue and sorting order have been
    // honoured. The stable sort keeps collection order on ties, so equal distances do not flicker
    // between frames.
    std::stable_sort(transparent_.begin(), transparent_.end(), [](const Item& a, const Item& b) {
        if (a.queue != b.queue) return a.queue < b.queue;
        const int oa = a.renderer ? a.renderer->sortingOrder : 0, ob = b.renderer ? b.renderer->sortingOrder : 0;
        if (oa != ob) return oa < ob;
        return a.distance > b.distance;
    });
    // One upload serves all stream items of this camera and must happen before Draw reads their
    // ranges.
    if (!streamIdx_.empty()) gpu_.stream.Upload(streamVerts_, streamIdx_);
}

// Draws casters into the light's depth map, fitted to what this camera can see. shadowsOn_ turns
// true only at the end, so an early exit leaves the colour pass without shadows.
void SceneRenderer::ShadowPass(const Camera& camera, const WorldFrame& world) {
    shadowsOn_ = false;
    const Light* light = world.light;
    if (!light || light->shadows == LightShadows::None || light->shadowStrength <= 0 || shadowMapSize <= 0) return;
    if (!shadow_.Ensure(shadowMapSize)) {
        // A refused map turns shadows off from then on, so the allocation is not retried for each
        // camera and frame.
        shadowMapSize = 0;
        return;
    }
    // A sphere around the part of the view within the shadow distance.
    const float nearD = camera.nearClipPlane;
    const float farD = std::min(camera.farClipPlane, RenderSettings::shadowDistance);
    Vector3 corners[8];
    int k = 0;
    // Visits the four viewport corners at the near and far distance, eight points in all. Their
    // mean is the centre, and the farthest of them sets the radius. A sphere has the same extent
    // whichever way the camera turns.
    for (float d : {nearD, farD})
        for (float y : {0.f, 1.f})
            for (float x : {0.f, 1.f}) corners[k++] = camera.ViewportToWorldPoint({x, y, d});
    Vector3 center(0);
    for (const auto& c : corners) center += c * 0.125f;
    float radius = 0;
    for (const auto& c : corners) radius = std::max(radius, glm::length(c - center));
    radius = std::max(radius, 1.f);

    const Matrix4 lightViewProj = shadow_.Begin(center, radius, light->transform()->rotation());
    const Frustum lightFrustum = Frustum::FromClipMatrix(lightViewProj);
    // Starts a new pass, so each depth program takes the new light matrix on its first use.
    ++pass_;
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
    // Pushes stored depths slightly away from the light; otherwise surfaces would shadow
    // themselves in stripes through limited depth precision.
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.5f, 3.f);
    struct Caster {
        const GpuMeshCache::Entry* mesh;
        const Renderer* renderer;
        const SkinnedMeshRenderer* skin;
        bool twoSided;
    };
    std::vector<Caster> casters;
    for (const Renderer* r : world.renderers) {
        if (!r->castShadows || (r->kind() != RendererKind::Mesh && r->kind() != RendererKind::SkinnedMesh)) continue;
        if (!(camera.cullingMask & Layers::Mask(r->gameObject()->layer()))) continue;
        if (!lightFrustum.Intersects(r->bounds())) continue;
        std::shared_ptr<const Mesh> mesh;
        const SkinnedMeshRenderer* skin = nullptr;
        if (r->kind() == RendererKind::Mesh) {
            // A renderer may cast with a separate mesh; without one it casts with the mesh it is
            // drawn with.
            mesh = static_cast<const MeshRenderer*>(r)->shadowMesh;
            if (!mesh)
                if (const auto* f = r->GetComponent<MeshFilter>()) mesh = f->sharedMesh();
        } else {
            skin = static_cast<const SkinnedMeshRenderer*>(r);
            mesh = skin->shadowMesh ? skin->shadowMesh : skin->sharedMesh();
            // Null from here on means rigid, so a skinned renderer without bones takes the model
            // matrix path.
            if (skin->bones.empty()) skin = nullptr;
        }
        const GpuMeshCache::Entry* e = gpu_.meshes.Get(mesh);
        if (!e) continue;
        // One live opaque material makes the whole mesh cast, including submeshes with transparent
        // materials. One double-sided opaque material turns off culling for all of it.
        bool opaque = false, twoSided = false;
        for (const auto& m : r->sharedMaterials())
            if (m && m->IsAlive() && !m->transparent()) {
                opaque = true;
                twoSided = twoSided || m->doubleSided;
            }
        if (opaque) casters.push_back({e, r, skin, twoSided});
    }
    // Casters that share a mesh go down in one instanced draw.
    std::sort(casters.begin(), casters.end(), [](const Caster& a, const Caster& b) {
        // Rigid casters first, then by mesh and sidedness, which puts everything the run test
        // below compares next to each other.
        if ((a.skin != nullptr) != (b.skin != nullptr)) return a.skin == nullptr;
        if (a.mesh != b.mesh) return a.mesh < b.mesh;
        return a.twoSided < b.twoSided;
    });
    // Draws all submeshes, since materials do not matter for depth. Indices are 32-bit, so an
    // offset of 300 indices is 1200 bytes.
    auto drawAll = [](const GpuMeshCache::Entry& e, GLsizei instances) {
        glBindVertexArray(e.vao);
        for (const auto& [first, count] : e.subMeshes)
            glDrawElementsInstanced(GL_TRIANGLES, count, GL_UNSIGNED_INT, reinterpret_cast<const void*>(std::size_t(first) * 4),
                                    instances);
    };
    for (std::size_t i = 0; i < casters.size();) {
        const Caster& c = casters[i];
        if (c.twoSided)
            glDisable(GL_CULL_FACE);
        else
            glEnable(GL_CULL_FACE);
        // Casters i up to but not including j form one run. With instancing off each run has
        // length 1.
        std::size_t j = i + 1;
        if (instancing)
            while (j < casters.size() && (casters[j].skin != nullptr) == (c.skin != nullptr) &&
                   casters[j].mesh == c.mesh && casters[j].twoSided == c.twoSided)
                ++j;
        if (j - i > 1) {
            if (c.skin) {
                skins_.clear();
                for (std::size_t k = i; k < j; ++k) skins_.push_back(casters[k].skin);
                UploadPalettes(skins_.data(), skins_.size());
            } else {
                // Only the model matrix is written; the other instance fields may hold values from
                // an earlier use of this scratch array.
                instances_.resize(j - i);
                for (std::size_t k = i; k < j; ++k)
                    std::memcpy(instances_[k - i].model,
                                glm::value_ptr(casters[k].renderer->transform()->localToWorldMatrix()),
                                sizeof(instances_[0].model));
            }
            glBindBuffer(GL_ARRAY_BUFFER, gpu_.instances);
            gpu::Refill(GL_ARRAY_BUFFER, (j - i) * sizeof(GpuInstance), instances_.data());
            if (UseDepth(F::kInstanced | (c.skin ? F::kSkinned : 0u), lightViewProj)) {
                drawAll(*c.mesh, static_cast<GLsizei>(j - i));
                ++stats_.instancedShadowDraws;
            }
        } else if (const auto* u = UseDepth(c.skin ? F::kSkinned : 0u, lightViewProj)) {
            if (c.skin) {
                const std::vector<Matrix4>& bones = c.skin->BonePalette();
                glUniformMatrix4fv(u->bones, static_cast<GLsizei>(bones.size()), GL_FALSE, glm::value_ptr(bones[0]));
            } else {
                glUniformMatrix4fv(u->model, 1, GL_FALSE, glm::value_ptr(c.renderer->transform()->localToWorldMatrix()));
            }
            drawAll(*c.mesh, 1);
        }
        ++stats_.shadowDrawCalls;
        i = j;
    }
    // Left on, the offset would shift the depths of the colour pass as well.
    glDisable(GL_POLYGON_OFFSET_FILL);
    shadowsOn_ = true;
}

// Resolves what an item looks like, picks the smallest shader variant that can show it and sets
// its uniforms. Values come from the material, are replaced by the renderer's property block and
// are then multiplied by the tint. On success current_ is the bound program; on false the caller
// must skip the draw.
bool SceneRenderer::SetMaterial(const Item& item, bool skinned, bool instanced) {
    const Material* m = item.material;
    const PropertySet* block = item.renderer && item.renderer->HasPropertyBlock() ? &item.renderer->propertyBlock().properties() : nullptr;
    Color color = m ? m->color() : Color::White();
    Color emission = m ? m->emission() : Color::Black();
    std::shared_ptr<Texture> tex = m ? m->mainTexture() : nullptr;
    Vector2 offset = m ? m->mainTextureOffset() : Vector2(0);
    Vector2 scale = m ? m->GetTextureScale(Material::kBaseMap) : Vector2(1);
    if (block) {
        if (auto c = block->FindColor(Material::kBaseColor)) color = *c;
        if (auto c = block->FindColor(Material::kEmissionColor)) emission = *c;
        // Texture, offset and scale are overridden one by one, so a block that sets only an offset
        // keeps the material's texture and scale.
        if (const auto* s = block->FindTexture(Material::kBaseMap)) {
            if (s->texture) tex = s->texture;
            if (s->offset) offset = *s->offset;
            if (s->scale) scale = *s->scale;
        }
    }
    color = {color.r * item.tint.r, color.g * item.tint.g, color.b * item.tint.b, color.a * item.tint.a};
    // A texture carried by the item, such as rasterised text, wins over the material and the
    // block.
    const GLuint texture = item.texture ? item.texture : gpu_.textures.Get(tex);
    const bool lit = !(item.unlitStream || (m && m->unlit));
    unsigned features = (skinned ? F::kSkinned : 0u) | (instanced ? F::kInstanced : 0u);
    if (lit) features |= F::kLit;
    // Needs a lit item, a shadow map drawn for this camera and a renderer that receives shadows.
    // Particles and debug lines have no renderer and so never qualify.
    if (lit && shadowsOn_ && item.renderer && item.renderer->receiveShadows) features |= F::kShadows;
    // The white texture reads back exactly 1: a plain colour needs no texture read.
    if (texture != gpu_.textures.white()) features |= F::kTextured;
    if (RenderSettings::fog) features |= F::kFog;
    const LitPrograms::Uniforms* u = UseLit(features);
    if (!u) return false;
    glUniform4f(u->baseColor, color.r, color.g, color.b, color.a);
    glUniform3f(u->emission, emission.r, emission.g, emission.b);
    glUniform4f(u->uvST, scale.x, scale.y, offset.x, offset.y);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture);
    // Ribbons, sprites and other stream quads can be seen from either side, so culling is off for
    // them.
    if ((m && m->doubleSided) || item.count > 0)
        glDisable(GL_CULL_FACE);
    else
        glEnable(GL_CULL_FACE);
    return true;
}

// Skips two kinds of repeated work: rebinding the program already bound, and resending values
// shared by the pass. Uniforms stay with their program across switches, so 100 draws alternating
// between 3 programs send the shared values 3 times. True means the caller has to send them now.
bool SceneRenderer::Bind(LitPrograms::Program& p) {
    if (&p != current_) {
        p.program.Use();
        current_ = &p;
    }
    if (p.pass == pass_) return false;
    p.pass = pass_;
    return true;
}

// passValues_ must be complete and pass_ advanced before the first call of a pass, because later
// changes would not reach programs already marked current.
const LitPrograms::Uniforms* SceneRenderer::UseLit(unsigned features) {
    LitPrograms::Program* p = programs_.Lit(features);
    if (!p) return nullptr;
    if (Bind(*p)) {
        const LitPrograms::Uniforms& u = p->u;
        const PassValues& v = passValues_;
        glUniformMatrix4fv(u.viewProj, 1, GL_FALSE, glm::value_ptr(v.viewProj));
        glUniformMatrix4fv(u.view, 1, GL_FALSE, glm::value_ptr(v.view));
        glUniformMatrix4fv(u.shadowMatrix, 1, GL_FALSE, glm::value_ptr(v.shadowMatrix));
        glUniform3f(u.lightDir, v.lightDir.x, v.lightDir.y, v.lightDir.z);
        glUniform3f(u.lightColor, v.lightColor.x, v.lightColor.y, v.lightColor.z);
        glUniform3f(u.ambient, v.ambient.x, v.ambient.y, v.ambient.z);
        glUniform4f(u.fogParams, v.fogParams.x, v.fogParams.y, v.fogParams.z, v.fogParams.w);
        glUniform3f(u.fogColor, v.fogColor.x, v.fogColor.y, v.fogColor.z);
        glUniform1f(u.shadowStrength, v.shadowStrength);
    }
    return &p->u;
}

// viewProj is sent only on a program's first use in the pass, so all calls within one pass must
// give the same matrix.
const LitPrograms::Uniforms* SceneRenderer::UseDepth(unsigned features, const Matrix4& viewProj) {
    LitPrograms::Program* p = programs_.Depth(features);
    if (!p) return nullptr;
    if (Bind(*p)) glUniformMatrix4fv(p->u.viewProj, 1, GL_FALSE, glm::value_ptr(viewProj));
    return &p->u;
}

void SceneRenderer::DrawItem(const Item& item) {
    // A stream item is never skinned, since its vertices are already in the world.
    const bool skinned = item.skinned && item.count == 0;
    if (!SetMaterial(item, skinned, false)) return;
    const LitPrograms::Uniforms& u = current_->u;
    if (item.count > 0) {
        const Matrix4 identity(1.f);
        glUniformMatrix4fv(u.model, 1, GL_FALSE, glm::value_ptr(identity));
        glUniformMatrix3fv(u.normalMatrix, 1, GL_FALSE, glm::value_ptr(Matrix3(1.f)));
        gpu_.stream.Draw(item.first, item.count);
        ++stats_.drawCalls;
        return;
    }
    if (skinned) {
        // No model matrix is set on this path; the bone matrices alone place the vertices.
        const std::vector<Matrix4>& bones = static_cast<const SkinnedMeshRenderer&>(*item.renderer).BonePalette();
        glUniformMatrix4fv(u.bones, static_cast<GLsizei>(bones.size()), GL_FALSE, glm::value_ptr(bones[0]));
    } else {
        const Matrix4& model = item.renderer->transform()->localToWorldMatrix();
        glUniformMatrix4fv(u.model, 1, GL_FALSE, glm::value_ptr(model));
        glUniformMatrix3fv(u.normalMatrix, 1, GL_FALSE, glm::value_ptr(Matrix3(NormalMatrix(model))));
    }
    const auto& [first, count] = item.mesh->subMeshes[static_cast<std::size_t>(item.subMesh)];
    glBindVertexArray(item.mesh->vao);
    glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, reinterpret_cast<const void*>(std::size_t(first) * 4));
    ++stats_.drawCalls;
}

// Draws a run of rigid items in one call. Texture, emission and variant come from the first item,
// which holds for the rest because Draw groups only equal material, mesh, submesh and shadow
// receiving. Matrices and colours are per instance.
void SceneRenderer::DrawInstanced(const Item* items, std::size_t count) {
    if (!SetMaterial(items[0], false, true)) return;
    instances_.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        const Item& it = items[i];
        const Matrix4& model = it.renderer->transform()->localToWorldMatrix();
        const Matrix3 n = Matrix3(NormalMatrix(model));
        GpuInstance& g = instances_[i];
        std::memcpy(g.model, glm::value_ptr(model), sizeof(g.model));
        // Spreads the 3 x 3 matrix over three four-float columns: column 1 fills entries 4 to 6,
        // and entry 7 is padding.
        for (int c = 0; c < 3; ++c) {
            g.normal[c * 4 + 0] = n[c][0];
            g.normal[c * 4 + 1] = n[c][1];
            g.normal[c * 4 + 2] = n[c][2];
            g.normal[c * 4 + 3] = 0;
        }
        // Repeats SetMaterial's colour choice for each item, since a block may override the colour
        // of one instance alone.
        Color color = it.material->color();
        if (it.renderer->HasPropertyBlock())
            if (auto c = it.renderer->propertyBlock().properties().FindColor(Material::kBaseColor)) color = *c;
        g.color[0] = color.r, g.color[1] = color.g, g.color[2] = color.b, g.color[3] = color.a;
    }
    glBindBuffer(GL_ARRAY_BUFFER, gpu_.instances);
    gpu::Refill(GL_ARRAY_BUFFER, count * sizeof(GpuInstance), instances_.data());
    const auto& [first, n] = items[0].mesh->subMeshes[static_cast<std::size_t>(items[0].subMesh)];
    glBindVertexArray(items[0].mesh->vao);
    glDrawElementsInstanced(GL_TRIANGLES, n, GL_UNSIGNED_INT, reinterpret_cast<const void*>(std::size_t(first) * 4),
                            static_cast<GLsizei>(count));
    ++stats_.drawCalls;
    ++stats_.instancedDraws;
}

// Joins the bone matrices of all skins into one buffer and notes in each instance where its own
// begin, counted in matrices: skins with 20, 30 and 10 bones start at 0, 20 and 50. It also
// resizes instances_, and the caller must upload that array afterwards or the start offsets never
// reach the GPU.
void SceneRenderer::UploadPalettes(const SkinnedMeshRenderer* const* skins, std::size_t count) {
    palettes_.clear();
    instances_.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        const std::vector<Matrix4>& bones = skins[i]->BonePalette();
        instances_[i].palette[0] = static_cast<float>(palettes_.size());
        palettes_.insert(palettes_.end(), bones.begin(), bones.end());
    }
    glBindBuffer(GL_TEXTURE_BUFFER, paletteBuffer_);
    gpu::Refill(GL_TEXTURE_BUFFER, palettes_.size() * sizeof(Matrix4), palettes_.data());
    glBindBuffer(GL_TEXTURE_BUFFER, 0);
    // The palette has its own texture unit; unit 0 is made active again so later texture binds do
    // not land on it.
    glActiveTexture(GL_TEXTURE0 + kPaletteUnit);
    glBindTexture(GL_TEXTURE_BUFFER, paletteTexture_);
    glActiveTexture(GL_TEXTURE0);
}

// The skinned counterpart of DrawInstanced. Items may have different materials as long as their
// Look is equal, so the first one can stand for the run in everything but colour. Placement comes
// from the palettes, so no model matrices are written.
void SceneRenderer::DrawSkinnedInstanced(const Item* items, std::size_t count) {
    if (!SetMaterial(items[0], true, true)) return;
    skins_.clear();
    for (std::size_t i = 0; i < count; ++i)
        skins_.push_back(static_cast<const SkinnedMeshRenderer*>(items[i].renderer));
    // Comes before the colours because it sizes instances_ for this run; the buffer is then
    // uploaded once, with offsets and colours together.
    UploadPalettes(skins_.data(), count);
    for (std::size_t i = 0; i < count; ++i) {
        const Item& it = items[i];
        Color color = it.material->color();
        if (it.renderer->HasPropertyBlock())
            if (auto c = it.renderer->propertyBlock().properties().FindColor(Material::kBaseColor))
                color = *c;
        color = {color.r * it.tint.r, color.g * it.tint.g, color.b * it.tint.b, color.a * it.tint.a};
        float* g = instances_[i].color;
        g[0] = color.r, g[1] = color.g, g[2] = color.b, g[3] = color.a;
    }
    glBindBuffer(GL_ARRAY_BUFFER, gpu_.instances);
    gpu::Refill(GL_ARRAY_BUFFER, count * sizeof(GpuInstance), instances_.data());
    const auto& [first, n] = items[0].mesh->subMeshes[static_cast<std::size_t>(items[0].subMesh)];
    glBindVertexArray(items[0].mesh->vao);
    glDrawElementsInstanced(GL_TRIANGLES, n, GL_UNSIGNED_INT,
                            reinterpret_cast<const void*>(std::size_t(first) * 4),
                            static_cast<GLsizei>(count));
        ++stats_.drawCalls;
    ++stats_.instancedDraws;
}

// Does the work that does not need the target framebuffer, so the caller can do other things
// between this and Draw. If the basic lit program is absent, both steps become no-ops.
void SceneRenderer::Prepare(const Camera& camera, const WorldFrame& world) {
    prepared_ = programs_.Lit(F::kLit) != nullptr;
    if (!prepared_) return;
    current_ = nullptr;  // other renderers change the bound program between draws
    light_ = world.light;
    ShadowPass(camera, world);
    // Hands the shadow commands to the driver now, so a CPU rasteriser can work on them while this
    // thread collects items.
    if (softwareRasterizer && shadowsOn_) glFlush();
    Collect(camera, world);
}

void SceneRenderer::Draw(const Camera& camera, unsigned targetFramebuffer, int targetWidth, int targetHeight) {
    if (!prepared_) return;
    // Each Draw needs a fresh Prepare; a second call in a row returns at once.
    prepared_ = false;
    // Waits until the shadow map is finished before the colour pass samples it.
    if (softwareRasterizer && shadowsOn_) glFinish();
    // Cleared again because other GL work, such as building the UI, may have bound another program
    // since Prepare.
    current_ = nullptr;

    glBindFramebuffer(GL_FRAMEBUFFER, targetFramebuffer);
    const Rect px = camera.pixelRect();
    const int vx = static_cast<int>(std::lround(px.x)), vy = static_cast<int>(std::lround(px.y));
    const int vw = std::max(1, static_cast<int>(std::lround(px.width)));
    const int vh = std::max(1, static_cast<int>(std::lround(px.height)));
    glViewport(vx, vy, vw, vh);
    // glClear ignores the viewport but obeys the scissor, so this confines the clear to the
    // camera's own rectangle.
    glEnable(GL_SCISSOR_TEST);
    glScissor(std::max(0, vx), std::max(0, vy), std::min(vw, targetWidth), std::min(vh, targetHeight));
    // With depth writes masked off the clear below would leave old depths in place.
    glDepthMask(GL_TRUE);
    if (camera.clearFlags == CameraClearFlags::SolidColor) {
        const Color& bg = camera.backgroundColor;
        glClearColor(bg.r, bg.g, bg.b, bg.a);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    } else if (camera.clearFlags == CameraClearFlags::Depth) {
        glClear(GL_DEPTH_BUFFER_BIT);
    }

    const Matrix4 view = camera.worldToCameraMatrix();
    PassValues& v = passValues_;
    v.viewProj = camera.projectionMatrix() * view;
    v.view = view;
    v.shadowMatrix = shadow_.shadowMatrix();
    const Light* light = light_;
    light_ = nullptr;
    // Without a light the colour is black, so this direction adds nothing; it only gives normalize
    // a vector that is not zero.
    const Vector3 dir = light ? light->transform()->forward() : Vector3(0.3f, -1.f, 0.5f);
    const Color lc = light ? light->color() * light->intensity : Color::Black();
    v.lightDir = glm::normalize(dir);
    v.lightColor = {lc.r, lc.g, lc.b};
    const Color& amb = RenderSettings::ambientLight;
    v.ambient = {amb.r, amb.g, amb.b};
    // The fourth component is a mode switch for the shader: 0 for linear fog, 1 for the other
    // modes.
    v.fogParams = {RenderSettings::fogStartDistance, RenderSettings::fogEndDistance, RenderSettings::fogDensity,
                   RenderSettings::fogMode == FogMode::Linear ? 0.f : 1.f};
    v.fogColor = {RenderSettings::fogColor.r, RenderSettings::fogColor.g, RenderSettings::fogColor.b};
    v.shadowStrength = light ? std::clamp(light->shadowStrength, 0.f, 1.f) : 0.f;
    // Comes after all shared values are set, so that each lit program picks up the complete set on
    // its next use.
    ++pass_;
    glActiveTexture(GL_TEXTURE1);
    // One of the two is always bound, so the shadow sampler has a depth texture to read even
    // without shadows.
    glBindTexture(GL_TEXTURE_2D, shadowsOn_ ? shadow_.texture() : noShadow_);

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // Front faces wind clockwise here, the reverse of GL's default.
    glFrontFace(GL_CW);
    glCullFace(GL_BACK);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    // Runs of items that go down in one draw, nearest first so that early depth testing skips what
    // they hide; the render queue still comes first.
    batches_.clear();
    for (std::size_t i = 0; i < opaque_.size();) {
        const Item& a = opaque_[i];
        std::size_t j = i + 1;
        // Rigid parts join when they share the material itself, skinned ones when they share a
        // Look. Both loops rely on Collect's sort having put such parts side by side.
        if (instancing && a.instanceable)
            while (j < opaque_.size() && opaque_[j].instanceable && opaque_[j].material == a.material &&
                   opaque_[j].mesh == a.mesh && opaque_[j].subMesh == a.subMesh &&
                   opaque_[j].renderer->receiveShadows == a.renderer->receiveShadows)
                ++j;
        if (instancing && a.skinGroup)
            while (j < opaque_.size() && opaque_[j].skinGroup && opaque_[j].mesh == a.mesh &&
                   opaque_[j].subMesh == a.subMesh && opaque_[j].look == a.look)
                ++j;
        // A batch is placed by its nearest member: one spanning distances 3 to 20 is drawn before
        // a single item at 5.
        float nearest = a.distance;
        for (std::size_t k = i + 1; k < j; ++k) nearest = std::min(nearest, opaque_[k].distance);
        batches_.push_back({i, j - i, nearest, a.queue});
        i = j;
    }
    // Sorts the batches and not the items, so each run stays contiguous in opaque_ and can be
    // passed on as a pointer and a count.
    std::stable_sort(batches_.begin(), batches_.end(), [](const Batch& a, const Batch& b) {
        if (a.queue != b.queue) return a.queue < b.queue;
        return a.distance < b.distance;
    });
    for (const Batch& b : batches_) {
        const Item& a = opaque_[b.first];
        if (b.count > 1 && a.skinGroup)
            DrawSkinnedInstanced(&a, b.count);
        else if (b.count > 1)
            DrawInstanced(&a, b.count);
        else
            DrawItem(a);
    }

    glEnable(GL_BLEND);
    // Alpha has its own factors so that the target gathers coverage: 0.5 drawn over 0 gives 0.5,
    // where the colour factors would give 0.25.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Transparent items are still hidden by opaque ones but do not hide each other, which leaves
    // their look to the sort order.
    glDepthMask(GL_FALSE);
    for (const Item& item : transparent_) DrawItem(item);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    // Blits obey the scissor too, so leaving it on would clip the resolve and the copy to the
    // window.
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
}

}  // namespace engine
