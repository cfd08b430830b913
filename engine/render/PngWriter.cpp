/*
 * Writes an image to disk row by row with libpng, dropping alpha and turning the bottom-up rows
 * into PNG's top-down order. libpng reports errors by jumping back to the setjmp point, so the
 * cleanup for a failed write is there.
 */
#include "engine/render/PngWriter.h"

#include <png.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "engine/core/Log.h"

namespace engine {

bool WritePng(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgba) {
    // The product is taken in size_t because it can exceed int: 30000 x 30000 x 4 is 3.6 billion.
    // A buffer larger than needed is accepted.
    if (width <= 0 || height <= 0 || rgba.size() < static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4) {
        Log::Error("Screenshot: no image to write to ", path);
        return false;
    }
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) {
        Log::Error("Screenshot: cannot write ", path, ": ", std::strerror(errno));
        return false;
    }
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!png || !info) {
        png_destroy_write_struct(&png, nullptr);
        std::fclose(f);
        Log::Error("Screenshot: libpng cannot start");
        return false;
    }
    // Created before setjmp so that an error jump does not skip its destructor; it is freed by the
    // ordinary return.
    std::vector<std::uint8_t> row(static_cast<std::size_t>(width) * 3);
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(f);
        Log::Error("Screenshot: libpng failed while writing ", path);
        return false;
    }
    png_init_io(png, f);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8, PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    // The last row in memory is the top of the picture. For a 2 x 2 image the first row written
    // starts at byte 8.
    for (int y = height - 1; y >= 0; --y) {
        const std::uint8_t* src = &rgba[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) * 4];
        for (int x = 0; x < width; ++x) {
            row[static_cast<std::size_t>(x) * 3 + 0] = src[x * 4 + 0];
            row[static_cast<std::size_t>(x) * 3 + 1] = src[x * 4 + 1];
            row[static_cast<std::size_t>(x) * 3 + 2] = src[x * 4 + 2];
        }
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    // Buffered bytes may reach the disk only at the close, so a full disk can first show up here
    // and has to count as a failure.
    const bool closed = std::fclose(f) == 0;
    if (!closed) Log::Error("Screenshot: cannot finish ", path, ": ", std::strerror(errno));
    return closed;
}

}  // namespace engine
