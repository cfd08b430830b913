#include "engine/mesh/TextMesh.h"

#include <algorithm>

#include "engine/core/Transform.h"

namespace engine {

int TextMesh::lineCount() const { return 1 + static_cast<int>(std::count(text.begin(), text.end(), '\n')); }

Bounds TextMesh::bounds() const {
    // Without the font at hand: a generous box around the anchor, wide enough for the longest line.
    std::size_t longest = 0, run = 0;
    for (char c : text) {
        if (c == '\n') {
            longest = std::max(longest, run);
            run = 0;
        } else if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) {
            ++run;
        }
    }
    longest = std::max(longest, run);
    const float w = static_cast<float>(longest) * lineHeight() * 0.7f;
    const float h = static_cast<float>(lineCount()) * lineHeight() * lineSpacing;
    const float r = std::max(w, h);
    return Bounds{Vector3(0), Vector3(r, r, r)}.Transformed(transform()->localToWorldMatrix());
}

}  // namespace engine
