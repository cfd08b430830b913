/*
 * Builds closed triangle surfaces for boxes, spheres, capsules and cylinders and appends them to
 * the caller's vertex and index vectors. The round shapes are reduced to a profile of (radius,
 * along) points, which AppendLathe sweeps round an axis; the box lists its corners directly.
 * Neither path keeps track of winding while it builds: both finish with FaceOutward, which
 * corrects only the triangles just appended. What the vectors held before stays untouched.
 */
#include "engine/physics/ShapeTriangles.h"

#include <cmath>
#include <numbers>

namespace engine::shapes {
namespace {

constexpr int kSegments = 12;
constexpr int kRings = 8;  // per whole sphere

// Turns every triangle of [firstIndex, end) to face away from the centre (the shapes are convex).
void FaceOutward(const Vector3& center, std::size_t firstVertex, std::size_t firstIndex, const std::vector<Vector3>& v,
                 std::vector<std::uint32_t>& idx) {
    for (std::size_t t = firstIndex; t + 2 < idx.size(); t += 3) {
        // The stored indices are relative to the shape's first vertex, so firstVertex is added
        // only for the lookup here.
        const Vector3& a = v[firstVertex + idx[t]];
        const Vector3& b = v[firstVertex + idx[t + 1]];
        const Vector3& c = v[firstVertex + idx[t + 2]];
        // Swapping two corners reverses the normal. A degenerate triangle has a zero cross
        // product, so the test fails and it stays as it is.
        if (glm::dot(glm::cross(b - a, c - a), (a + b + c) / 3.f - center) < 0) std::swap(idx[t + 1], idx[t + 2]);
    }
}

// Maps (radial x, along, radial z) onto the chosen axis.
Vector3 OnAxis(float x, float along, float z, int axis) {
    // Axes 0 and 2 exchange two coordinates, which mirrors the shape and reverses its winding
    // compared with axis 1; FaceOutward evens this out later. Any other value means Y.
    switch (axis) {
        case 0: return {along, x, z};
        case 2: return {x, z, along};
        default: return {x, along, z};
    }
}

// Rings of points swept round the axis; profile gives (radius, along) per ring, caps close the ends.
void AppendLathe(const Vector3& center, const std::vector<Vector2>& profile, int axis, std::vector<Vector3>& v,
                 std::vector<std::uint32_t>& idx) {
    const std::size_t first = v.size();
    const std::size_t firstIndex = idx.size();
    const auto rings = static_cast<std::uint32_t>(profile.size());
    for (const Vector2& p : profile)
        for (int s = 0; s < kSegments; ++s) {
            // Twelve segments give steps of 30 degrees, so s = 3 lies at 90 degrees, where the
            // radial x is about 0 and the radial z is the full radius.
            const float a = 2.f * std::numbers::pi_v<float> * static_cast<float>(s) / kSegments;
            v.push_back(center + OnAxis(p.x * std::cos(a), p.y, p.x * std::sin(a), axis));
        }
    const auto seg = static_cast<std::uint32_t>(kSegments);
    for (std::uint32_t r = 0; r + 1 < rings; ++r)
        for (std::uint32_t s = 0; s < seg; ++s) {
            // The modulo joins the last segment to the first: for r = 0, s = 11 the corners are a
            // = 11, b = 0, c = 23, d = 12.
            const std::uint32_t a = r * seg + s, b = r * seg + (s + 1) % seg;
            const std::uint32_t c = (r + 1) * seg + s, d = (r + 1) * seg + (s + 1) % seg;
            idx.insert(idx.end(), {a, b, d, a, d, c});
        }
    // Fans close the first and last rings (degenerate where the ring is a point).
    for (std::uint32_t end : {0u, rings - 1}) {
        // Each tip is numbered after everything appended so far. A cylinder has 2 rings of 12
        // points, so its tips are 24 and 25, and the second fan starts with {25, 12, 13}.
        const auto tip = static_cast<std::uint32_t>(v.size() - first);
        v.push_back(center + OnAxis(0, profile[end].y, 0, axis));
        for (std::uint32_t s = 0; s < seg; ++s) idx.insert(idx.end(), {tip, end * seg + s, end * seg + (s + 1) % seg});
    }
    // Must come after the fans, so that walls and caps are both turned.
    FaceOutward(center, first, firstIndex, v, idx);
}

}  // namespace

void AppendBox(const Vector3& center, const Vector3& size, std::vector<Vector3>& v, std::vector<std::uint32_t>& idx) {
    const std::size_t first = v.size();
    const std::size_t firstIndex = idx.size();
    const Vector3 h = size * 0.5f;
    // The bits of k choose the sign per axis: k = 5 (binary 101) is the corner +x, -y, +z.
    for (int k = 0; k < 8; ++k)
        v.push_back(center + Vector3((k & 1) ? h.x : -h.x, (k & 2) ? h.y : -h.y, (k & 4) ? h.z : -h.z));
    // Each row walks round the edge of one face, neighbours differing in a single bit, so cutting
    // from f[0] to f[2] yields two triangles that cover it. The first row holds the corners with
    // bit 0 clear, the -x face.
    static constexpr std::uint32_t kFaces[6][4] = {{0, 2, 6, 4}, {1, 3, 7, 5}, {0, 1, 5, 4},
                                                   {2, 3, 7, 6}, {0, 1, 3, 2}, {4, 5, 7, 6}};
    for (const auto& f : kFaces) idx.insert(idx.end(), {f[0], f[1], f[2], f[0], f[2], f[3]});
    FaceOutward(center, first, firstIndex, v, idx);
}

void AppendSphere(const Vector3& center, float radius, std::vector<Vector3>& v, std::vector<std::uint32_t>& idx) {
    std::vector<Vector2> profile;
    for (int r = 0; r <= kRings; ++r) {
        // Runs from -90 to +90 degrees in 9 rings: r = 0 is the lower pole with radius about 0, r
        // = 4 the equator.
        const float a = std::numbers::pi_v<float> * (static_cast<float>(r) / kRings - 0.5f);
        profile.emplace_back(radius * std::cos(a), radius * std::sin(a));
    }
    AppendLathe(center, profile, 1, v, idx);
}

void AppendCapsule(const Vector3& center, float radius, float height, int axis, std::vector<Vector3>& v,
                   std::vector<std::uint32_t>& idx) {
    // A height of 2 with radius 0.5 leaves half = 0.5 of straight wall on either side of the
    // centre. A height below twice the radius clamps to 0 and gives a plain sphere.
    const float half = std::max(0.f, height * 0.5f - radius);
    std::vector<Vector2> profile;
    for (int r = 0; r <= kRings; ++r) {
        const float a = std::numbers::pi_v<float> * (static_cast<float>(r) / kRings - 0.5f);
        const float shift = r < kRings / 2 ? -half : (r > kRings / 2 ? half : 0.f);
        // The equator is emitted twice, once at each end of the straight part, so the ring between
        // the two hemispheres becomes the wall. The profile therefore has 10 rings.
        if (r == kRings / 2) {
            profile.emplace_back(radius, -half);
            profile.emplace_back(radius, half);
            continue;
        }
        profile.emplace_back(radius * std::cos(a), radius * std::sin(a) + shift);
    }
    AppendLathe(center, profile, axis, v, idx);
}

void AppendCylinder(const Vector3& center, float radius, float height, int axis, std::vector<Vector3>& v,
                    std::vector<std::uint32_t>& idx) {
    // Two rings form the wall; the flat ends come from the fans in AppendLathe.
    AppendLathe(center, {{radius, -height * 0.5f}, {radius, height * 0.5f}}, axis, v, idx);
}

}  // namespace engine::shapes
