#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/camera/Rect.h"
#include "engine/math/MathTypes.h"
#include "engine/render/GpuVertex.h"
#include "engine/render/ShaderProgram.h"

namespace engine {

class Canvas;
class GameObject;
class Image;
class RawImage;
class Text;
struct GpuResources;

// Draws the UI canvases over the world, bottom canvas first and each tree in sibling order:
// images (sprites, slices, fills), raw images (render textures, image files) and text, with masks
// clipping their subtrees through the stencil buffer and canvas groups fading theirs.
class UiRenderer {
public:
    explicit UiRenderer(GpuResources& gpu);
    ~UiRenderer();
    UiRenderer(const UiRenderer&) = delete;
    UiRenderer& operator=(const UiRenderer&) = delete;

    bool Init();
    void Release();
    // Walks the canvases and builds their geometry on the CPU, for a frame of width x height; Draw
    // then uploads it and draws it. The two apart let the building overlap the world's drawing.
    void Build(int width, int height);
    void Draw(unsigned framebuffer);
    int drawCalls() const { return drawCalls_; }

private:
    struct Command;
    // One canvas's projection and its run of commands.
    struct Layer {
        Matrix4 projection{1.f};
        bool overlay = true;  // screen space: no depth test
        Rect viewport;        // the whole frame, or a camera's pixels
        std::size_t firstCommand = 0, commandCount = 0;
    };
    void BuildCanvas(const Canvas& canvas, int width, int height);
    void DrawLayer(const Layer& layer);
    void Walk(const GameObject& go, float alpha);
    void AddImage(const Image& image, const Color& color, float pixelsPerUnit);
    void AddRawImage(const RawImage& raw, const Color& color);
    void AddText(const Text& text, const Color& color, float pixelsPerUnit);
    // Quad from local corners (x0, y0)-(x1, y1) and uvs, through the element's matrix.
    void Quad(const Matrix4& m, Vector2 p0, Vector2 p1, Vector2 uv0, Vector2 uv1, const Color& c);
    void Polygon(const Matrix4& m, const std::vector<Vector2>& local, const std::vector<Vector2>& uv, const Color& c);
    // Starts a new command unless the last one draws the same way.
    void Use(unsigned texture, int mode);

    GpuResources& gpu_;
    ShaderProgram shader_;
    GLint uProjection_ = -1, uTexture_ = -1, uAlphaClip_ = -1;
    std::vector<GpuVertex> verts_;
    std::vector<std::uint32_t> idx_;
    std::vector<Command> commands_;
    std::vector<Layer> layers_;
    std::size_t layerFirst_ = 0;  // the canvas being built starts at this command
    std::set<std::string> unknownSprites_;  // warned about once each
    int maskDepth_ = 0;
    int pendingMode_ = 0;
    int drawCalls_ = 0;
    bool stencilDirty_ = false;  // a mask of this frame may have left marks
};

}  // namespace engine
