/*
 * Keeps an image as one flat byte array, four bytes a pixel in RGBA order, row after row, and
 * converts colours to and from it. The writing methods change only the bytes; the version moves on
 * when Apply is called.
 */
#include "engine/mesh/Texture.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {
namespace {

std::uint64_t g_nextTextureUid = 1;

// Clamped before the cast so that bright values do not wrap round: 1.5 gives 255, and 0.5 gives
// 127.5, rounded to 128.
std::uint8_t ToByte(float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); }

}  // namespace

// Sizes below one become one, so there is at least one pixel, and the image starts opaque white.
// The byte count reads width_ and height_, which must stay declared before pixels_.
Texture::Texture(int width, int height, std::string name)
    : name_(std::move(name)),
      width_(std::max(1, width)),
      height_(std::max(1, height)),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4, 255),
      uid_(g_nextTextureUid++) {}

// The copy has its own pixels and a new uid, and its version starts again at 1.
Texture::Texture(const Texture& other)
    : filterMode(other.filterMode),
      wrapMode(other.wrapMode),
      name_(other.name_),
      width_(other.width_),
      height_(other.height_),
      pixels_(other.pixels_),
      uid_(g_nextTextureUid++) {}

std::shared_ptr<Texture> Texture::Solid(const Color& c, std::string name) {
    auto t = Create(1, 1, std::move(name));
    t->SetPixel(0, 0, c);
    t->Apply();
    return t;
}

void Texture::SetPixel(int x, int y, const Color& c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    std::uint8_t* p = &pixels_[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)) * 4];
    p[0] = ToByte(c.r);
    p[1] = ToByte(c.g);
    p[2] = ToByte(c.b);
    p[3] = ToByte(c.a);
}

Color Texture::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color::Clear();
    const std::uint8_t* p = &pixels_[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)) * 4];
    return {p[0] / 255.f, p[1] / 255.f, p[2] / 255.f, p[3] / 255.f};
}

void Texture::Fill(const Color& c) {
    const std::uint8_t px[4] = {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)};
    for (std::size_t i = 0; i < pixels_.size(); i += 4) std::copy(px, px + 4, &pixels_[i]);
}

bool Texture::SetPixels32(std::vector<std::uint8_t> rgba) {
    if (rgba.size() != pixels_.size()) {
        Log::Error("Texture '", name_, "': ", rgba.size(), " bytes given for a ", width_, " x ", height_, " image");
        return false;
    }
    pixels_ = std::move(rgba);
    return true;
}

}  // namespace engine
