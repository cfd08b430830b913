#pragma once

#include <map>
#include <string>

#include "engine/render/GpuMeshCache.h"
#include "engine/render/GpuTextureCache.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/SpriteTextures.h"
#include "engine/render/StreamBuffer.h"
#include "engine/render/TextTextureCache.h"

namespace engine {

// Everything the renderer keeps on the GPU, shared by the world and UI passes.
struct GpuResources {
    GpuMeshCache meshes;
    GpuTextureCache textures;
    TextTextureCache text{TextRasterizer::Shared()};
    // Cameras' render textures by name.
    std::map<std::string, RenderTarget> targets;
    StreamBuffer stream;
    // CPU images of sprites and image files; their GL copies live in `textures`.
    SpriteTextures sprites;
    // Per-instance data of instanced draws; holds at least one instance so that plain draws read valid data.
    GLuint instances = 0;

    void Release() {
        if (instances) glDeleteBuffers(1, &instances);
        instances = 0;
        sprites.Clear();
        meshes.Release();
        textures.Release();
        text.Release();
        targets.clear();
        stream.Release();
    }
};

}  // namespace engine
