/*
 * Supplies GL texture names for CPU textures, uploading again when a texture's version changes,
 * with a 1x1 white texture in place of null. An upload leaves its texture bound to the active
 * unit, while a cache hit binds nothing, so callers must bind the returned name themselves.
 */
#include "engine/render/GpuTextureCache.h"

#include "engine/mesh/Texture.h"

namespace engine {

GLuint GpuTextureCache::white() {
    if (!white_) {
        const std::uint8_t px[4] = {255, 255, 255, 255};
        glGenTextures(1, &white_);
        glBindTexture(GL_TEXTURE_2D, white_);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, px);
        // The default minifying filter expects mipmaps, and without them the texture would be
        // incomplete.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    }
    return white_;
}

GLuint GpuTextureCache::Get(const std::shared_ptr<const Texture>& t) {
    if (!t) return white();
    Entry& e = entries_[t->uid()];
    // The id test forces the first upload even if the texture's version equals the new entry's 0.
    if (e.id && e.version == t->version()) return e.id;
    if (!e.id) glGenTextures(1, &e.id);
    ++uploads_;
    e.version = t->version();
    e.texture = t;
    glBindTexture(GL_TEXTURE_2D, e.id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t->width(), t->height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, t->pixels32().data());
    const bool point = t->filterMode == FilterMode::Point;
    // glTexImage2D replaces only level 0, so the smaller levels must be rebuilt on each upload.
    // Point filtering never reads them.
    if (!point) glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, point ? GL_NEAREST : GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, point ? GL_NEAREST : GL_LINEAR);
    // Filter and wrap modes are applied only during an upload, so a change to them shows once the
    // version changes too.
    const GLint wrap = t->wrapMode == WrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    return e.id;
}

void GpuTextureCache::Collect() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.texture.expired()) {
            glDeleteTextures(1, &it->second.id);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

void GpuTextureCache::Release() {
    for (auto& [k, e] : entries_) glDeleteTextures(1, &e.id);
    entries_.clear();
    if (white_) glDeleteTextures(1, &white_);
    // Zeroed so that white() can create it again after a release.
    white_ = 0;
}

}  // namespace engine
