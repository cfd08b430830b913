/*
 * Decodes a PNG through libpng's simplified API in two steps: the first reads the header and gives
 * the size, the second converts the pixels into a buffer that is then moved into a new texture.
 * The size check sits between them, before memory is allocated.
 */
#include "engine/render/PngReader.h"

#include <png.h>

#include <cstdio>
#include <vector>

#include "engine/core/Log.h"
#include "engine/mesh/Texture.h"

namespace engine {

std::shared_ptr<Texture> ReadPng(const std::string& path) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) {
        Log::Error("Image: cannot read ", path, " (", image.message, ")");
        return nullptr;
    }
    // Must be set before PNG_IMAGE_SIZE and the final read, because both work from this format:
    // four 8-bit channels per pixel.
    image.format = PNG_FORMAT_RGBA;
    const int w = static_cast<int>(image.width), h = static_cast<int>(image.height);
    // The cap holds the buffer to 8192 x 8192 x 4 bytes, 256 MiB. A width too big for int turns
    // negative in the cast and is refused here too.
    if (w <= 0 || h <= 0 || w > 8192 || h > 8192) {
        Log::Error("Image: ", path, " has an unusable size ", w, " x ", h);
        png_image_free(&image);
        return nullptr;
    }
    std::vector<std::uint8_t> rgba(PNG_IMAGE_SIZE(image));
    // A negative stride stores the rows bottom first, as textures keep them.
    if (!png_image_finish_read(&image, nullptr, rgba.data(), -static_cast<png_int_32>(w * 4), nullptr)) {
        Log::Error("Image: ", path, " is not a readable PNG (", image.message, ")");
        png_image_free(&image);
        return nullptr;
    }
    auto tex = Texture::Create(w, h, path);
    tex->SetPixels32(std::move(rgba));
    tex->Apply();
    return tex;
}

}  // namespace engine
