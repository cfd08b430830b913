#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/MathTypes.h"

namespace engine {

enum class FilterMode { Point, Bilinear };
enum class WrapMode { Repeat, Clamp };

// An RGBA8 image drawn in code, shared by reference. Row 0 is the bottom row (y up, as on screen).
// Pixel writes take effect on screen after Apply(), which bumps the version the renderer watches.
class Texture {
public:
    Texture(int width, int height, std::string name = "Texture");
    Texture(const Texture& other);
    Texture& operator=(const Texture&) = delete;

    static std::shared_ptr<Texture> Create(int width, int height, std::string name = "Texture") {
        return std::make_shared<Texture>(width, height, std::move(name));
    }
    // A 1 x 1 texture of one colour.
    static std::shared_ptr<Texture> Solid(const Color& c, std::string name = "Solid");

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    int width() const { return width_; }
    int height() const { return height_; }

    // Out-of-range coordinates are ignored on write and read as clear.
    void SetPixel(int x, int y, const Color& c);
    Color GetPixel(int x, int y) const;
    void Fill(const Color& c);
    // Replaces every pixel; the size must match (bad sizes are logged and ignored).
    bool SetPixels32(std::vector<std::uint8_t> rgba);
    const std::vector<std::uint8_t>& pixels32() const { return pixels_; }
    void Apply() { ++version_; }

    FilterMode filterMode = FilterMode::Bilinear;
    WrapMode wrapMode = WrapMode::Repeat;

    std::uint64_t version() const { return version_; }
    std::uint64_t uid() const { return uid_; }

private:
    std::string name_;
    int width_;
    int height_;
    std::vector<std::uint8_t> pixels_;
    std::uint64_t version_ = 1;
    std::uint64_t uid_;
};

}  // namespace engine
