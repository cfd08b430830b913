/*
 * Turns the UI tree into one vertex list, one index list and a list of draw commands, then replays
 * them through GL. Build makes no layer for a canvas that yields no geometry; for the others,
 * BuildCanvas sets the projection and Walk goes down the objects, where the Add methods call Use
 * to pick a command and Quad or Polygon to append to it. Draw uploads the lists once and DrawLayer
 * runs each canvas's commands in order. Mask nesting is counted in maskDepth_ while building and
 * becomes the stencil value each command tests against.
 */
#include "engine/render/UiRenderer.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/mesh/Texture.h"
#include "engine/render/GpuResources.h"
#include "engine/render/Shaders.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteRegistry.h"
#include "engine/ui/Text.h"

namespace engine {

// One run of consecutive indices drawn with the same texture and stencil state. The MaskIn modes
// raise the stencil where they draw, with or without showing colour, and MaskOut lowers it again
// over the same indices.
struct UiRenderer::Command {
    enum Mode { Draw, MaskIn, MaskInHidden, MaskOut };
    Mode mode = Draw;
    GLuint texture = 0;
    int level = 0;  // stencil value the command draws over
    std::size_t first = 0, count = 0;
};

namespace {

GpuVertex V(const Vector3& p, Vector2 uv, const Color& c) {
    return {p.x, p.y, p.z, 0, 0, -1, uv.x, uv.y, gpu::ToByte(c.r), gpu::ToByte(c.g), gpu::ToByte(c.b), gpu::ToByte(c.a), 0};
}

// The length of the matrix's first column is the scale along the local x axis, which stands for
// both axes here. The floor keeps a collapsed element from giving zero.
float PixelsPerUnit(const Matrix4& m) { return std::max(1e-4f, glm::length(Vector3(m[0]))); }

// Where the ray from c (in the unit square) along angle a leaves the square.
Vector2 ExitPoint(Vector2 c, float a) {
    const Vector2 d(std::cos(a), std::sin(a));
    // The nearest side the ray faces decides. From (0.5, 0.5) at angle 0 only the right side
    // counts, so t is 0.5 and the result (1, 0.5). Components near zero are skipped, as the ray
    // never meets those sides and the division would blow up.
    float t = 1e9f;
    if (d.x > 1e-6f) t = std::min(t, (1 - c.x) / d.x);
    if (d.x < -1e-6f) t = std::min(t, -c.x / d.x);
    if (d.y > 1e-6f) t = std::min(t, (1 - c.y) / d.y);
    if (d.y < -1e-6f) t = std::min(t, -c.y / d.y);
    return c + d * t;
}

// The filled part of a radial fill, as a fan in the unit square.
std::vector<Vector2> RadialFan(Image::FillMethod method, int origin, bool clockwise, float amount) {
    Vector2 c{0.5f, 0.5f};
    float start = 0, total = Mathf::PI * 2;
    const float deg = Mathf::Deg2Rad;
    origin = std::clamp(origin, 0, 3);
    if (method == Image::FillMethod::Radial360) {
        const float starts[] = {-90, 180, 90, 0};  // bottom, left, top, right
        start = starts[origin] * deg;
    } else if (method == Image::FillMethod::Radial180) {
        const Vector2 centres[] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
        const float inward[] = {90, 0, -90, 180};
        c = centres[origin];
        // A half turn around the inward direction. Origin 0 clockwise sits at the bottom middle,
        // starts at 90 + 90 = 180 degrees and runs down to 0, so a full amount covers the whole
        // square.
        start = (inward[origin] + (clockwise ? 90.f : -90.f)) * deg;
        total = Mathf::PI;
    } else {
        const Vector2 centres[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
        const float inward[] = {45, -45, -135, 135};
        c = centres[origin];
        start = (inward[origin] + (clockwise ? 45.f : -45.f)) * deg;
        total = Mathf::PI * 0.5f;
    }
    const float dir = clockwise ? -1.f : 1.f;
    const float sweep = total * std::clamp(amount, 0.f, 1.f);
    std::vector<float> ts;
    for (float t = 0; t < sweep; t += 5 * deg) ts.push_back(t);
    ts.push_back(sweep);
    // The square's corners inside the sweep keep it exact.
    for (Vector2 corner : {Vector2(0, 0), Vector2(1, 0), Vector2(1, 1), Vector2(0, 1)}) {
        const Vector2 v = corner - c;
        if (glm::length(v) < 1e-6f) continue;
        // The corner's angle from the start, measured along the sweep and wrapped into one turn.
        // For Radial360 from the bottom, clockwise, the start is -90 degrees and corner (0, 0)
        // lies at -135, so t is 45 degrees and the corner joins the fan once more than an eighth
        // is filled.
        float t = (std::atan2(v.y, v.x) - start) * dir;
        t = std::fmod(t, Mathf::PI * 2);
        if (t < 0) t += Mathf::PI * 2;
        if (t < sweep) ts.push_back(t);
    }
    // Corners were appended after the regular steps; the fan needs its rim in angular order or its
    // triangles would overlap. A corner that coincides with a step only adds a triangle of no
    // area.
    std::sort(ts.begin(), ts.end());
    std::vector<Vector2> fan{c};
    for (float t : ts) fan.push_back(ExitPoint(c, start + dir * t));
    return fan;
}

}  // namespace

UiRenderer::UiRenderer(GpuResources& gpu) : gpu_(gpu) {}
UiRenderer::~UiRenderer() { Release(); }

bool UiRenderer::Init() {
    if (!shader_.Build("ui", shaders::kUiVertex, shaders::kUiFragment)) return false;
    uProjection_ = shader_.Location("uProjection");
    uTexture_ = shader_.Location("uTexture");
    uAlphaClip_ = shader_.Location("uAlphaClip");
    return true;
}

void UiRenderer::Release() { shader_.Release(); }

void UiRenderer::Use(unsigned texture, int mode) {
    const auto m = static_cast<Command::Mode>(mode);
    // The first test keeps a canvas from extending the previous canvas's last command, and also
    // guards back() when the list is empty. Mask commands are never merged, since each one's index
    // range is drawn again later to undo it.
    if (commands_.size() == layerFirst_ || commands_.back().texture != texture || commands_.back().mode != m ||
        commands_.back().level != maskDepth_ || m != Command::Draw) {
        Command c;
        c.mode = m;
        c.texture = texture;
        c.level = maskDepth_;
        c.first = idx_.size();
        commands_.push_back(c);
    }
}

// Adds its six indices to the last command, so Use must have been called first. The winding may
// flip with the matrix, which does no harm because Draw turns face culling off.
void UiRenderer::Quad(const Matrix4& m, Vector2 p0, Vector2 p1, Vector2 uv0, Vector2 uv1, const Color& c) {
    const auto b = static_cast<std::uint32_t>(verts_.size());
    verts_.push_back(V(Vector3(m * Vector4(p0.x, p0.y, 0, 1)), uv0, c));
    verts_.push_back(V(Vector3(m * Vector4(p0.x, p1.y, 0, 1)), {uv0.x, uv1.y}, c));
    verts_.push_back(V(Vector3(m * Vector4(p1.x, p1.y, 0, 1)), uv1, c));
    verts_.push_back(V(Vector3(m * Vector4(p1.x, p0.y, 0, 1)), {uv1.x, uv0.y}, c));
    idx_.insert(idx_.end(), {b, b + 1, b + 2, b, b + 2, b + 3});
    commands_.back().count += 6;
}

// Fans out from the first point, so n points give n - 2 triangles and every later point must be
// visible from the first. uv needs an entry for each local point.
void UiRenderer::Polygon(const Matrix4& m, const std::vector<Vector2>& local, const std::vector<Vector2>& uv,
                         const Color& c) {
    if (local.size() < 3) return;
    const auto b = static_cast<std::uint32_t>(verts_.size());
    for (std::size_t i = 0; i < local.size(); ++i)
        verts_.push_back(V(Vector3(m * Vector4(local[i].x, local[i].y, 0, 1)), uv[i], c));
    for (std::uint32_t i = 1; i + 1 < local.size(); ++i) {
        idx_.insert(idx_.end(), {b, b + i, b + i + 1});
        commands_.back().count += 3;
    }
}

void UiRenderer::AddImage(const Image& image, const Color& color, float ppu) {
    const RectTransform* rt = image.rectTransform();
    if (!rt) return;
    Rect r = rt->rect();
    const Matrix4& m = image.transform()->localToWorldMatrix();
    const std::string& name = image.activeSprite();
    const Sprite* sprite = name.empty() ? nullptr : SpriteRegistry::Find(name);
    if (!name.empty() && !sprite && unknownSprites_.insert(name).second)
        Log::Warning("UI: no sprite named \"", name, "\"; '", image.gameObject()->name(), "' is drawn as a plain box");
    std::shared_ptr<Texture> tex;
    if (sprite) {
        // A sliced sprite keeps its corners at their own size, so it is painted for that, not for the box.
        const float drawn = image.type == Image::Type::Sliced ? std::max(sprite->size.x, sprite->size.y) * ppu
                                                               : std::max(r.width, r.height) * ppu;
        tex = gpu_.sprites.Get(*sprite, drawn);
    }
    const GLuint id = gpu_.textures.Get(tex);
    // The command is opened before the geometry is known. A fill amount of zero returns below
    // without adding any, leaving a command with count 0 that DrawLayer skips.
    Use(id, pendingMode_);

    if (sprite && image.preserveAspect && image.type != Image::Type::Sliced && sprite->size.x > 0 && sprite->size.y > 0) {
        const float aspect = sprite->size.x / sprite->size.y;
        // Fits the sprite inside the box and centres it. A square sprite in a 200 x 100 box has
        // aspect 1 against the box's 2, so the width becomes 100 and x moves right by 50.
        if (r.width / std::max(r.height, 1e-6f) > aspect) {
            const float w = r.height * aspect;
            r.x += (r.width - w) * 0.5f;
            r.width = w;
        } else {
            const float h = r.width / aspect;
            r.y += (r.height - h) * 0.5f;
            r.height = h;
        }
    }
    const Vector2 lo = r.min(), hi = r.max();

    if (image.type == Image::Type::Sliced && sprite && (sprite->border.x + sprite->border.y + sprite->border.z + sprite->border.w) > 0) {
        const Vector4 b = sprite->border;  // left, bottom, right, top in sprite pixels
        const Vector2 size = glm::max(sprite->size, Vector2(1));
        // Borders keep their size in canvas units, shrinking together when the box is too small.
        const float sx = std::min(1.f, r.width / std::max(b.x + b.z, 1e-6f));
        // Top and bottom borders of 10 each in a box 15 high give a factor of 0.75, so both become
        // 7.5 and meet exactly instead of crossing.
        const float sy = std::min(1.f, r.height / std::max(b.y + b.w, 1e-6f));
        const float xs[4] = {lo.x, lo.x + b.x * sx, hi.x - b.z * sx, hi.x};
        const float ys[4] = {lo.y, lo.y + b.y * sy, hi.y - b.w * sy, hi.y};
        // The texture cuts stay at the full border size even when the borders shrink, so corners
        // are squeezed rather than cropped.
        const float us[4] = {0, b.x / size.x, 1 - b.z / size.x, 1};
        const float vs[4] = {0, b.y / size.y, 1 - b.w / size.y, 1};
        // Nine cells, row by row from the bottom. Cells without area are dropped, as is the middle
        // one when fillCenter is off.
        for (int j = 0; j < 3; ++j)
            for (int i = 0; i < 3; ++i)
                if (xs[i + 1] > xs[i] && ys[j + 1] > ys[j] && (image.fillCenter || i != 1 || j != 1))
                    Quad(m, {xs[i], ys[j]}, {xs[i + 1], ys[j + 1]}, {us[i], vs[j]}, {us[i + 1], vs[j + 1]}, color);
        return;
    }
    if (image.type == Image::Type::Filled) {
        const float f = image.fillAmount();
        if (f <= 0) return;
        using FM = Image::FillMethod;
        if (image.fillMethod == FM::Horizontal || image.fillMethod == FM::Vertical) {
            // The same fractions cut both the box and the texture, so the picture is uncovered
            // rather than squashed. An amount of 0.3 shows 0 to 0.3 from origin 0, and 0.7 to 1
            // from any other origin.
            Vector2 u0{0, 0}, u1{1, 1};
            const int axis = image.fillMethod == FM::Horizontal ? 0 : 1;
            if (image.fillOrigin == 0)
                u1[axis] = f;
            else
                u0[axis] = 1 - f;
            Quad(m, lo + (hi - lo) * u0, lo + (hi - lo) * u1, u0, u1, color);
            return;
        }
        // The fan is computed in the unit square and serves directly as texture coordinates;
        // stretching it to the box gives the positions. In a box that isn't square the angles
        // stretch along with it.
        const std::vector<Vector2> fan = RadialFan(image.fillMethod, image.fillOrigin, image.fillClockwise, f);
        std::vector<Vector2> local;
        for (const Vector2& uv : fan) local.push_back(lo + (hi - lo) * uv);
        Polygon(m, local, fan, color);
        return;
    }
    Quad(m, lo, hi, {0, 0}, {1, 1}, color);
}

void UiRenderer::AddRawImage(const RawImage& raw, const Color& color) {
    const RectTransform* rt = raw.rectTransform();
    if (!rt) return;
    // White stays in use when no source is given, so the element shows as a plain box in its
    // colour. A texture object wins over a name, and a name is tried as a render target before it
    // is tried as a file. A name that matches neither draws nothing.
    GLuint id = gpu_.textures.white();
    if (raw.textureObject) {
        id = gpu_.textures.Get(raw.textureObject);
    } else if (!raw.texture.empty()) {
        auto it = gpu_.targets.find(raw.texture);
        if (it != gpu_.targets.end())
            id = it->second.texture();
        else if (auto tex = gpu_.sprites.File(raw.texture))
            id = gpu_.textures.Get(tex);
        else
            return;
    }
    Use(id, pendingMode_);
    const Rect r = rt->rect();
    const Rect& uv = raw.uvRect;
    Quad(raw.transform()->localToWorldMatrix(), r.min(), r.max(), {uv.x, uv.y}, {uv.x + uv.width, uv.y + uv.height}, color);
}

void UiRenderer::AddText(const Text& text, const Color& color, float ppu) {
    if (text.text.empty() || color.a <= 0) return;
    const TextLayout& layout = text.Layout();
    if (layout.fontSize <= 0) return;
    // Glyphs are rasterized at their size on screen and the quad is scaled back to canvas units.
    // Size 14 at 1.5 pixels per unit gives 21 pixels, each worth 14 / 21 of a unit. Beyond 400
    // pixels the texture stops growing and is stretched instead.
    const int px = std::clamp(static_cast<int>(std::lround(layout.fontSize * ppu)), 1, 400);
    const float unitsPerPixel = layout.fontSize / static_cast<float>(px);
    const Matrix4& m = text.transform()->localToWorldMatrix();
    for (const TextRun& run : layout.runs) {
        if (run.text.empty()) continue;
        const TextTextureCache::Entry* e = gpu_.text.Get(run.text, px, text.font == "Bold", 0, TextAlign::Left);
        if (!e) continue;
        Use(e->texture, pendingMode_);
        const float w = static_cast<float>(e->width) * unitsPerPixel, h = static_cast<float>(e->height) * unitsPerPixel;
        // The run's position is its top left corner, so the quad hangs below it. Texture row 0 is
        // the bottom of the text, which puts uv (0, 0) at the lower left.
        Quad(m, {run.position.x, run.position.y - h}, {run.position.x + w, run.position.y}, {0, 0}, {1, 1}, color);
    }
}

// Draws the object's own graphics before its children, so children end up on top. The alpha passed
// down already includes the groups above, and this object's group is applied to it for its
// graphics and its subtree alike.
void UiRenderer::Walk(const GameObject& go, float alpha) {
    CanvasGroup::State parent;
    parent.alpha = alpha;
    const float groupAlpha = CanvasGroup::Apply(go, parent).alpha;
    const Mask* mask = go.GetComponent<Mask>();
    if (mask && !mask->isActiveAndEnabled()) mask = nullptr;
    const RectMask* rectMask = go.GetComponent<RectMask>();
    if (rectMask && !rectMask->isActiveAndEnabled()) rectMask = nullptr;
    const Matrix4& m = go.transform()->localToWorldMatrix();
    const float ppu = PixelsPerUnit(m);

    std::size_t maskFirst = 0, maskCount = 0;
    GLuint maskTexture = 0;
    bool masking = false;
    for (const auto& c : go.components()) {
        const auto* g = c->As<const Graphic>();
        if (!g || !g->isActiveAndEnabled()) continue;
        const Color col{g->color.r * g->tint.r, g->color.g * g->tint.g, g->color.b * g->tint.b, g->color.a * g->tint.a * groupAlpha};
        // Clear graphics (touch blockers) cost a full-screen fill for nothing, unless they shape a mask.
        if (col.a <= 0 && !(mask && !masking)) continue;
        pendingMode_ = Command::Draw;
        if (mask && !masking) pendingMode_ = mask->showMaskGraphic ? Command::MaskIn : Command::MaskInHidden;
        const std::size_t before = idx_.size();
        if (const auto* img = g->As<const Image>())
            AddImage(*img, col, ppu);
        else if (const auto* raw = g->As<const RawImage>())
            AddRawImage(*raw, col);
        else if (const auto* txt = g->As<const Text>())
            AddText(*txt, col, ppu);
        // The mask is shaped by the first graphic that really added indices; one that added none
        // leaves the role to the next. Its range is remembered for the MaskOut at the end.
        if (mask && !masking && idx_.size() > before) {
            masking = true;
            maskFirst = before;
            maskCount = idx_.size() - before;
            maskTexture = commands_.back().texture;
        }
        pendingMode_ = Command::Draw;
    }
    if (rectMask && !masking) {
        if (const RectTransform* rt = go.GetComponent<RectTransform>()) {
            pendingMode_ = Command::MaskInHidden;
            Use(gpu_.textures.white(), pendingMode_);
            maskFirst = idx_.size();
            const Rect r = rt->rect();
            Quad(m, r.min(), r.max(), {0, 0}, {1, 1}, Color::White());
            maskCount = 6;
            maskTexture = gpu_.textures.white();
            masking = true;
            pendingMode_ = Command::Draw;
        }
    }
    // The depth rises only if something marked the stencil. Otherwise the children would test for
    // a value that no pixel holds and vanish.
    if (masking) ++maskDepth_;
    for (const Transform* child : go.transform()->Children()) {
        const GameObject* cg = child->gameObject();
        if (!cg->activeInHierarchy()) continue;
        // Nested canvases are drawn as part of this walk, so a disabled one has to be stopped here
        // together with its subtree.
        if (const Canvas* nested = cg->GetComponent<Canvas>(); nested && !nested->enabled()) continue;
        Walk(*cg, groupAlpha);
    }
    if (masking) {
        --maskDepth_;
        // The mask's own geometry, drawn again to take its mark out of the stencil.
        Command out;
        // Pushed directly, as it reuses old indices and adds none. The level is the outer depth
        // again, matching the MaskIn it undoes, and the order of the commands makes inner masks
        // close before outer ones.
        out.mode = Command::MaskOut;
        out.texture = maskTexture;
        out.level = maskDepth_;
        out.first = maskFirst;
        out.count = maskCount;
        commands_.push_back(out);
    }
}

void UiRenderer::BuildCanvas(const Canvas& canvas, int width, int height) {
    Layer layer;
    if (canvas.renderMode == RenderMode::ScreenSpaceOverlay) {
        // One canvas unit is one pixel, with the origin at the bottom left. The wide depth range
        // keeps elements with a z offset from being clipped.
        layer.projection = glm::ortho(0.f, static_cast<float>(width), 0.f, static_cast<float>(height), -1e5f, 1e5f);
        layer.viewport = Rect(0, 0, static_cast<float>(width), static_cast<float>(height));
    } else {
        const Camera* cam = canvas.eventCamera();
        // A canvas whose camera is absent or renders to a texture gets no layer here.
        if (!cam || !cam->targetTexture.empty()) return;
        layer.projection = cam->projectionMatrix() * cam->worldToCameraMatrix();
        layer.overlay = false;
        layer.viewport = cam->pixelRect();
    }
    maskDepth_ = 0;
    layerFirst_ = commands_.size();
    const std::size_t indices = idx_.size();
    Walk(*canvas.gameObject(), 1.f);
    // Commands may exist without any geometry; they are dropped so that an empty canvas costs no
    // GL state changes.
    if (idx_.size() == indices) {
        commands_.resize(layerFirst_);
        return;
    }
    layer.firstCommand = layerFirst_;
    layer.commandCount = commands_.size() - layerFirst_;
    layers_.push_back(layer);
}

void UiRenderer::Build(int width, int height) {
    verts_.clear();
    idx_.clear();
    commands_.clear();
    layers_.clear();
    // The lists are cleared before this return, so Draw never replays an earlier frame.
    if (!shader_.valid()) return;
    auto* canvases = Engine::Get().FindService<CanvasSystem>();
    if (!canvases) return;
    for (const Canvas* canvas : canvases->rootCanvases()) BuildCanvas(*canvas, width, height);
}

void UiRenderer::DrawLayer(const Layer& layer) {
    const Rect& px = layer.viewport;
    glViewport(static_cast<GLint>(px.x), static_cast<GLint>(px.y), static_cast<GLsizei>(px.width), static_cast<GLsizei>(px.height));
    if (layer.overlay) {
        glDisable(GL_DEPTH_TEST);
    } else {
        // Camera canvases can be hidden by nearer world geometry. Depth writes are off in Draw, so
        // elements of one canvas still cover each other in command order.
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
    }
    glUniformMatrix4fv(uProjection_, 1, GL_FALSE, glm::value_ptr(layer.projection));
    const auto first = commands_.begin() + static_cast<std::ptrdiff_t>(layer.firstCommand);
    const auto last = first + static_cast<std::ptrdiff_t>(layer.commandCount);
    // Only masks write the stencil: a canvas without one needs neither the test nor a clean buffer.
    const bool masks = std::any_of(first, last, [](const Command& c) { return c.mode != Command::Draw; });
    if (masks) {
        // The first canvas with masks relies on the clear stencil it finds; later ones clear it
        // themselves. The flag is reset in each Draw.
        if (stencilDirty_) glClear(GL_STENCIL_BUFFER_BIT);
        glEnable(GL_STENCIL_TEST);
        stencilDirty_ = true;
    } else {
        glDisable(GL_STENCIL_TEST);
    }
    for (auto it = first; it != last; ++it) {
        const Command& c = *it;
        if (c.count == 0) continue;
        glBindTexture(GL_TEXTURE_2D, c.texture);
        switch (c.mode) {
            case Command::Draw:
                glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
                // Inside two nested masks the level is 2, so only pixels marked by both pass.
                glStencilFunc(GL_EQUAL, c.level, 0xff);
                glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
                glUniform1f(uAlphaClip_, 0.f);
                break;
            case Command::MaskIn:
            case Command::MaskInHidden: {
                const GLboolean show = c.mode == Command::MaskIn ? GL_TRUE : GL_FALSE;
                glColorMask(show, show, show, show);
                glStencilFunc(GL_EQUAL, c.level, 0xff);
                // Raises the stencil only where the outer level matched and the depth test passed,
                // which confines an inner mask to the outer one.
                glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
                glUniform1f(uAlphaClip_, 0.01f);
                break;
            }
            case Command::MaskOut:
                glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
                // Matches the value MaskIn left behind and takes one off. The alpha threshold must
                // equal the one used there, so that the same texels count both times.
                glStencilFunc(GL_EQUAL, c.level + 1, 0xff);
                glStencilOp(GL_KEEP, GL_KEEP, GL_DECR);
                glUniform1f(uAlphaClip_, 0.01f);
                break;
        }
        gpu_.stream.Draw(c.first, c.count);
        ++drawCalls_;
    }
    // A layer can end on a command that hides colour, and the colour mask would also block later
    // draws and clears.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

void UiRenderer::Draw(unsigned framebuffer) {
    drawCalls_ = 0;
    if (!shader_.valid()) return;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glDisable(GL_CULL_FACE);
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    // Alpha is blended with factor one so that coverage adds up properly: 0.5 over an empty target
    // leaves 0.5, where the colour factors would leave 0.25.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // The world's cameras leave the stencil clear.
    stencilDirty_ = false;
    if (!layers_.empty()) {
        gpu_.stream.Upload(verts_, idx_);
        shader_.Use();
        glUniform1i(uTexture_, 0);
        glActiveTexture(GL_TEXTURE0);
        for (const Layer& layer : layers_) DrawLayer(layer);
    }
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    // Depth clears obey this mask too, so leaving it off would keep the next depth clear from
    // working.
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
}

}  // namespace engine
