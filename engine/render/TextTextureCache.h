#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <tuple>

#include "engine/render/Gl.h"
#include "engine/render/TextRasterizer.h"

namespace engine {

// Text drawn once into a texture and kept while it is shown; labels that change (a countdown)
// get a new texture and the old one goes after a few seconds unused.
class TextTextureCache {
public:
    struct Entry {
        GLuint texture = 0;
        int width = 0;
        int height = 0;
        std::int64_t lastUsed = 0;
    };

    explicit TextTextureCache(TextRasterizer& text) : text_(text) {}
    ~TextTextureCache() { Release(); }
    TextTextureCache(const TextTextureCache&) = delete;
    TextTextureCache& operator=(const TextTextureCache&) = delete;

    // Null when the text is empty or cannot be drawn.
    const Entry* Get(const std::string& text, int pixelSize, bool bold, int wrapWidth, TextAlign align);
    // Frees textures not used for the last maxAge frames.
    void Collect(int maxAge = 180);
    void Release();
    void NextFrame() { ++frame_; }

private:
    using Key = std::tuple<std::string, int, bool, int, int>;
    TextRasterizer& text_;
    std::map<Key, Entry> entries_;
    std::int64_t frame_ = 0;
};

}  // namespace engine
