#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/render/Gl.h"

namespace engine {

class Texture;

// GPU copies of textures, uploaded on first use and after each Apply().
class GpuTextureCache {
public:
    GpuTextureCache() = default;
    ~GpuTextureCache() { Release(); }
    GpuTextureCache(const GpuTextureCache&) = delete;
    GpuTextureCache& operator=(const GpuTextureCache&) = delete;

    // The texture's GL name; the white texture when t is null.
    GLuint Get(const std::shared_ptr<const Texture>& t);
    GLuint white();
    void Collect();
    void Release();
    // How many times a texture was uploaded, since the start.
    std::uint64_t uploads() const { return uploads_; }

private:
    struct Entry {
        GLuint id = 0;
        std::uint64_t version = 0;
        std::weak_ptr<const Texture> texture;
    };
    std::unordered_map<std::uint64_t, Entry> entries_;
    GLuint white_ = 0;
    std::uint64_t uploads_ = 0;
};

}  // namespace engine
