#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// Writes an RGBA image (rows from the bottom up, as GL reads them) to an opaque RGB PNG.
// False, with the reason logged, when the file cannot be written.
bool WritePng(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgbaBottomUp);

}  // namespace engine
