/*
 * Paints sprite shapes by measuring each pixel centre's signed distance to a shape and turning
 * that into edge coverage. Shapes are blended in order into a float buffer, which is then copied
 * to a texture. Points are fractions of the image, while radius and thickness scale with its
 * width, except that rounded corners scale with its shorter side. The work grows with pixels times
 * shapes, as no bounding box is used.
 */
#include "engine/render/SpriteRasterizer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/mesh/Texture.h"

namespace engine {
namespace {

// Projects p onto the segment and clamps to its ends, which gives lines round caps. A zero-length
// segment is treated as a point, avoiding a division by zero.
float SegmentDistance(Vector2 p, Vector2 a, Vector2 b) {
    const Vector2 ab = b - a;
    const float len2 = glm::dot(ab, ab);
    const float t = len2 > 0 ? std::clamp(glm::dot(p - a, ab) / len2, 0.f, 1.f) : 0.f;
    return glm::length(p - (a + ab * t));
}

// Signed distance in pixels: negative inside.
float ShapeDistance(const SpriteShape& s, Vector2 p, float w, float h) {
    auto at = [w, h](Vector2 v) { return Vector2(v.x * w, v.y * h); };
    switch (s.kind) {
        case SpriteShape::Kind::Rect:
        case SpriteShape::Kind::RoundedRect: {
            // Here and below, a shape with too few points gets a huge distance, so its coverage is
            // 0 and nothing is painted.
            if (s.points.size() < 2) return 1e9f;
            const Vector2 lo = at(s.points[0]), hi = at(s.points[1]);
            const Vector2 c = (lo + hi) * 0.5f, half = glm::abs(hi - lo) * 0.5f;
            // The corner radius is capped at half the shorter side, where the ends become half
            // circles.
            const float r = s.kind == SpriteShape::Kind::RoundedRect
                                ? std::min(s.radius * std::min(w, h), std::min(half.x, half.y))
                                : 0.f;
            // Measures to a box shrunk by r, then takes r off again to round the corners. With
            // half = (10, 5), r = 2 and p 13 right of the centre, q is (5, -3), the length is 5
            // and the result is 3 pixels outside.
            const Vector2 q = glm::abs(p - c) - half + Vector2(r);
            return glm::length(glm::max(q, Vector2(0))) + std::min(std::max(q.x, q.y), 0.f) - r;
        }
        case SpriteShape::Kind::Circle: {
            if (s.points.empty()) return 1e9f;
            return glm::length(p - at(s.points[0])) - s.radius * w;
        }
        case SpriteShape::Kind::Ring: {
            if (s.points.empty()) return 1e9f;
            // The band is centred on the circle, with half the thickness on either side.
            return std::abs(glm::length(p - at(s.points[0])) - s.radius * w) - s.thickness * w * 0.5f;
        }
        case SpriteShape::Kind::Line: {
            float d = 1e9f;
            for (std::size_t i = 0; i + 1 < s.points.size(); ++i)
                d = std::min(d, SegmentDistance(p, at(s.points[i]), at(s.points[i + 1])));
            return d - s.thickness * w * 0.5f;
        }
        case SpriteShape::Kind::Polygon: {
            const std::size_t n = s.points.size();
            if (n < 3) return 1e9f;
            float d = 1e9f;
            bool inside = false;
            // j trails i and starts at the last point, so the closing edge is included.
            for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
                const Vector2 a = at(s.points[i]), b = at(s.points[j]);
                d = std::min(d, SegmentDistance(p, a, b));
                // Even-odd test along a ray towards +x. Comparing the two ends this way counts a
                // shared corner once and skips horizontal edges, so b.y - a.y is never 0 in the
                // division.
                if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
            }
            return inside ? -d : d;
        }
    }
    return 1e9f;
}

}  // namespace

std::shared_ptr<Texture> SpriteRasterizer::Rasterize(const Sprite& sprite, int width, int height) {
    width = std::max(1, width);
    height = std::max(1, height);
    const auto fw = static_cast<float>(width), fh = static_cast<float>(height);
    // Empty pixels carry the first shape's colour, so filtering does not pull dark fringes into edges.
    const Color ground = sprite.shapes.empty() ? Color(1, 1, 1, 0) : sprite.shapes.front().color.WithAlpha(0);
    std::vector<Color> px(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), ground);
    for (const SpriteShape& shape : sprite.shapes) {
        const bool erase = shape.color.a <= 0.f;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const Vector2 p(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
                // Coverage ramps over one pixel: distance -0.5 gives 1, 0 gives 0.5 and 0.5 gives
                // 0.
                const float cover = std::clamp(0.5f - ShapeDistance(shape, p, fw, fh), 0.f, 1.f);
                if (cover <= 0) continue;
                Color& d = px[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)];
                if (erase) {
                    // Erasing lowers alpha and keeps the colour, so the rim of a hole filters
                    // without a fringe.
                    d.a *= 1.f - cover;
                    continue;
                }
                // Straight-alpha "over".
                const float sa = shape.color.a * cover;
                // An opaque shape covering half of a pixel with alpha 0.5 gives 0.5 + 0.5 * 0.5 =
                // 0.75. The colours are divided by this because they are stored unmultiplied.
                const float outA = sa + d.a * (1 - sa);
                if (outA <= 0) continue;
                d = {(shape.color.r * sa + d.r * d.a * (1 - sa)) / outA, (shape.color.g * sa + d.g * d.a * (1 - sa)) / outA,
                     (shape.color.b * sa + d.b * d.a * (1 - sa)) / outA, outA};
            }
    }
    auto tex = Texture::Create(width, height, sprite.name);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) tex->SetPixel(x, y, px[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)]);
    tex->wrapMode = WrapMode::Clamp;
    tex->Apply();
    return tex;
}

}  // namespace engine
