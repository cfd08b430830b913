/*
 * Maps each distinct mix of text, pixel size, weight, wrap width and alignment to one GL texture,
 * rasterized on first request and reused afterwards. Get stamps an entry with the current frame
 * number, and Collect measures age against that stamp, so entries only grow old if NextFrame is
 * called.
 */
#include "engine/render/TextTextureCache.h"

namespace engine {

const TextTextureCache::Entry* TextTextureCache::Get(const std::string& text, int pixelSize, bool bold, int wrapWidth,
                                                     TextAlign align) {
    if (text.empty() || pixelSize <= 0) return nullptr;
    const Key key{text, pixelSize, bold, wrapWidth, static_cast<int>(align)};
    auto it = entries_.find(key);
    if (it != entries_.end()) {
        it->second.lastUsed = frame_;
        return it->second.texture ? &it->second : nullptr;
    }
    // An entry is stored even when rendering gives no pixels; its zero texture keeps the same text
    // from being rasterized again on the next request.
    Entry e;
    e.lastUsed = frame_;
    const TextRasterizer::Image img = text_.Render(text, pixelSize, bold, wrapWidth, align);
    if (!img.rgba.empty()) {
        e.width = img.width;
        e.height = img.height;
        glGenTextures(1, &e.texture);
        glBindTexture(GL_TEXTURE_2D, e.texture);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, img.width, img.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, img.rgba.data());
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }
    auto [pos, inserted] = entries_.emplace(key, e);
    // Map nodes don't move, so the pointer lasts until Collect or Release erases the entry.
    return pos->second.texture ? &pos->second : nullptr;
}

void TextTextureCache::Collect(int maxAge) {
    for (auto it = entries_.begin(); it != entries_.end();) {
        // With maxAge 180, an entry last used in frame 100 survives frame 280 and goes in 281.
        if (frame_ - it->second.lastUsed > maxAge) {
            if (it->second.texture) glDeleteTextures(1, &it->second.texture);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

void TextTextureCache::Release() {
    for (auto& [k, e] : entries_)
        if (e.texture) glDeleteTextures(1, &e.texture);
    entries_.clear();
}

}  // namespace engine
