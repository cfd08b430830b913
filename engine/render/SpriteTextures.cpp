/*
 * Finds or creates the texture for a sprite, painting procedural ones and reading the others from
 * PNG files. Painted textures are keyed by name, scale step and a hash of the shapes; files are
 * keyed by the path as requested. Entries stay until Clear, including those painted for earlier
 * shapes of a changed sprite.
 */
#include "engine/render/SpriteTextures.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>

#include "engine/mesh/Texture.h"
#include "engine/render/PngReader.h"
#include "engine/render/SpriteRasterizer.h"
#include "engine/ui/Sprite.h"

namespace engine {
namespace {

// A fingerprint of the shapes, so a sprite replaced under its name is noticed.
std::uint64_t Fingerprint(const Sprite& s) {
    std::uint64_t h = 1469598103934665603ull;
    auto mix = [&h](const void* data, std::size_t n) {
        const auto* b = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < n; ++i) h = (h ^ b[i]) * 1099511628211ull;
    };
    // Fields are hashed one by one because the points live in a container, whose own bytes would
    // not reflect its contents.
    mix(&s.size, sizeof(s.size));
    for (const auto& shape : s.shapes) {
        mix(&shape.kind, sizeof(shape.kind));
        mix(&shape.radius, sizeof(shape.radius));
        mix(&shape.thickness, sizeof(shape.thickness));
        mix(&shape.color, sizeof(shape.color));
        for (const auto& p : shape.points) mix(&p, sizeof(p));
    }
    return h;
}

}  // namespace

std::shared_ptr<Texture> SpriteTextures::Get(const Sprite& sprite, float drawnPixels) {
    if (!sprite.procedural()) return File(sprite.path);
    const float native = std::max(1.f, std::max(sprite.size.x, sprite.size.y));
    // Powers of two from a quarter to eight times the native size, at most 1024 pixels.
    int step = static_cast<int>(std::ceil(std::log2(std::max(drawnPixels, 1.f) / native)));
    // Rounding up avoids enlarging the texture when drawn: native size 100 drawn at 150 gives
    // log2(1.5), about 0.58, so step 1 and 200 pixels.
    step = std::clamp(step, -2, 3);
    // A native size of 300 at step 3 would be 2400 pixels, so the scale is halved twice to 2,
    // giving 600. Halving stops at a quarter.
    float scale = std::ldexp(1.f, step);
    while (scale > 0.25f && native * scale > 1024.f) scale *= 0.5f;
    // The step is taken again from the final scale, so requests that the pixel cap brings to the
    // same size share one entry.
    const Key key{sprite.name, static_cast<int>(std::lround(std::log2(scale))), Fingerprint(sprite)};
    auto it = painted_.find(key);
    if (it != painted_.end()) return it->second;
    const int w = std::max(4, static_cast<int>(std::lround(sprite.size.x * scale)));
    const int h = std::max(4, static_cast<int>(std::lround(sprite.size.y * scale)));
    auto tex = SpriteRasterizer::Rasterize(sprite, w, h);
    painted_[key] = tex;
    return tex;
}

std::shared_ptr<Texture> SpriteTextures::File(const std::string& path) {
    auto it = files_.find(path);
    if (it != files_.end()) return it->second;
    std::error_code ec;
    std::string found = path;
    // The path as given wins over assets/. Passing ec makes a failed lookup count as not found
    // instead of throwing.
    if (!std::filesystem::is_regular_file(found, ec) && std::filesystem::is_regular_file("assets/" + path, ec))
        found = "assets/" + path;
    auto tex = ReadPng(found);
    if (tex) tex->wrapMode = WrapMode::Clamp;
    files_[path] = tex;  // a failure is remembered, so it is logged once
    return tex;
}

}  // namespace engine
