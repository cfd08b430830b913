/*
 * Turns a flat outline into a solid standing on y = 0. Triangulate cuts the outline into triangles
 * by ear clipping: it repeatedly removes a corner whose triangle holds no other point. Extrude
 * uses those triangles for both caps and adds one quad per edge for the walls. Outlines may run
 * either way round; both methods bring them to anticlockwise order before relying on the sign of a
 * cross product. Outline x and y become mesh x and z.
 */
#include "engine/mesh/ShapeExtruder.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Log.h"

namespace engine {
namespace {

float Cross2(const Vector2& a, const Vector2& b) { return a.x * b.y - a.y * b.x; }

bool InTriangle(const Vector2& p, const Vector2& a, const Vector2& b, const Vector2& c) {
    // Anticlockwise triangle: inside or on an edge when every edge sees p on its left.
    return Cross2(b - a, p - a) >= 0 && Cross2(c - b, p - b) >= 0 && Cross2(a - c, p - c) >= 0;
}

}  // namespace

// Sums the cross products of neighbouring points, the last one paired with the first, which gives
// twice the area: positive for anticlockwise, negative for clockwise. A unit square gives 2 or -2.
float ShapeExtruder::SignedArea2(const std::vector<Vector2>& outline) {
    float s = 0;
    for (std::size_t i = 0, n = outline.size(); i < n; ++i) s += Cross2(outline[i], outline[(i + 1) % n]);
    return s;
}

// Returns triples of indices into outline itself, anticlockwise whichever way the outline runs.
// The square (0,0), (1,0), (1,1), (0,1) gives {3, 0, 1} and then {1, 2, 3}.
std::vector<std::uint32_t> ShapeExtruder::Triangulate(const std::vector<Vector2>& outline) {
    std::vector<std::uint32_t> ring;
    for (std::uint32_t i = 0; i < outline.size(); ++i)
        if (ring.empty() || glm::length(outline[i] - outline[ring.back()]) > 1e-6f) ring.push_back(i);
    // An outline may repeat its first point at the end; that copy is dropped, as repeated
    // neighbours were above.
    if (ring.size() > 1 && glm::length(outline[ring.front()] - outline[ring.back()]) <= 1e-6f) ring.pop_back();
    std::vector<std::uint32_t> out;
    if (ring.size() < 3) {
        Log::Error("ShapeExtruder: an outline needs at least three distinct points, got ", ring.size());
        return out;
    }
    std::vector<Vector2> pts;
    for (auto i : ring) pts.push_back(outline[i]);
    if (SignedArea2(pts) < 0) std::reverse(ring.begin(), ring.end());

    // Each pass removes one point or returns, so the loop ends.
    while (ring.size() > 3) {
        const std::size_t n = ring.size();
        bool clipped = false;
        for (std::size_t i = 0; i < n && !clipped; ++i) {
            const std::uint32_t ia = ring[(i + n - 1) % n], ib = ring[i], ic = ring[(i + 1) % n];
            const Vector2 &a = outline[ia], &b = outline[ib], &c = outline[ic];
            // Twice the signed area of the corner's triangle: positive at a convex corner,
            // negative at a reflex one, which cannot be an ear.
            const float turn = Cross2(b - a, c - b);
            if (turn <= 1e-9f) {
                // A straight run adds no area: drop the middle point.
                if (std::abs(turn) <= 1e-9f) {
                    ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i));
                    clipped = true;
                }
                continue;
            }
            bool empty = true;
            for (std::uint32_t j : ring) {
                if (j == ia || j == ib || j == ic) continue;
                // A point on the triangle's edge also blocks the ear, since InTriangle counts
                // edges as inside.
                if (InTriangle(outline[j], a, b, c)) {
                    empty = false;
                    break;
                }
            }
            if (!empty) continue;
            out.insert(out.end(), {ia, ib, ic});
            ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i));
            clipped = true;
        }
        if (!clipped) {
            Log::Error("ShapeExtruder: the outline crosses itself; ", ring.size(), " points left untriangulated");
            // Triangles cut so far are returned, so a caller can receive a partial result.
            return out;
        }
    }
    // The last three points may lie on a line, in which case they add no triangle.
    if (Cross2(outline[ring[1]] - outline[ring[0]], outline[ring[2]] - outline[ring[1]]) > 1e-9f)
        out.insert(out.end(), {ring[0], ring[1], ring[2]});
    return out;
}

std::shared_ptr<Mesh> ShapeExtruder::Extrude(const std::vector<Vector2>& outline, float height, std::string name) {
    auto mesh = Mesh::Create(std::move(name));
    const std::vector<std::uint32_t> caps = Triangulate(outline);
    // With no triangles the mesh is returned without vertices, walls included.
    if (caps.empty()) return mesh;

    // Work anticlockwise so that each edge's outside lies on its right.
    std::vector<Vector2> pts = outline;
    if (SignedArea2(pts) < 0) std::reverse(pts.begin(), pts.end());
    const std::size_t n = pts.size();
    // The cap indices refer to outline, while the vertices follow pts, which may be reversed. With
    // four clockwise points, index 0 becomes 3.
    const auto flip = [&](std::uint32_t i) { return SignedArea2(outline) < 0 ? static_cast<std::uint32_t>(n - 1 - i) : i; };

    Vector2 lo = pts[0], hi = pts[0];
    for (const auto& p : pts) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    // The lower limit keeps the UV division below from dividing by zero.
    const Vector2 span = glm::max(hi - lo, Vector2(1e-6f));

    std::vector<Vector3> v;
    std::vector<Vector3> nrm;
    std::vector<Vector2> uv;
    std::vector<std::uint32_t> idx;
    // Top (facing +Y) and bottom (facing -Y) share the outline's points.
    for (int side = 0; side < 2; ++side) {
        const float y = side == 0 ? height : 0.f;
        // The second cap's vertices follow the first's, so its indices are shifted by this amount.
        const std::uint32_t base = static_cast<std::uint32_t>(v.size());
        for (const auto& p : pts) {
            v.push_back({p.x, y, p.y});
            nrm.push_back({0, side == 0 ? 1.f : -1.f, 0});
            uv.push_back((p - lo) / span);
        }
        for (std::size_t t = 0; t + 2 < caps.size(); t += 3) {
            const std::uint32_t a = base + flip(caps[t]), b = base + flip(caps[t + 1]), c = base + flip(caps[t + 2]);
            // Anticlockwise in (x, z) faces down in a left-handed world; the top takes the reverse.
            if (side == 0)
                idx.insert(idx.end(), {a, c, b});
            else
                idx.insert(idx.end(), {a, b, c});
        }
    }
    float perimeter = 0;
    for (std::size_t i = 0; i < n; ++i) perimeter += glm::length(pts[(i + 1) % n] - pts[i]);
    float run = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const Vector2 p = pts[i], q = pts[(i + 1) % n];
        const Vector2 d = q - p;
        const float len = glm::length(d);
        // Triangulate skipped repeated points, but pts still has them. An edge of no length has no
        // direction to normalize.
        if (len <= 1e-6f) continue;
        // Rotates the edge a quarter turn to its right: an edge along +X gets the normal -Z.
        const Vector3 outward = glm::normalize(Vector3(d.y, 0, -d.x));
        // Texture u follows the distance walked, so it is not stretched on long edges. The second
        // wall of a square runs from 0.25 to 0.5.
        const float u0 = run / perimeter, u1 = (run + len) / perimeter;
        run += len;
        const std::uint32_t b0 = static_cast<std::uint32_t>(v.size());
        // Each wall has four vertices of its own, so corners stay sharp. A square gives 8 cap and
        // 16 wall vertices.
        v.insert(v.end(), {{p.x, 0, p.y}, {p.x, height, p.y}, {q.x, height, q.y}, {q.x, 0, q.y}});
        nrm.insert(nrm.end(), 4, outward);
        uv.insert(uv.end(), {{u0, 0}, {u0, 1}, {u1, 1}, {u1, 0}});
        idx.insert(idx.end(), {b0, b0 + 1, b0 + 2, b0, b0 + 2, b0 + 3});
    }
    mesh->SetVertices(std::move(v));
    mesh->SetNormals(std::move(nrm));
    mesh->SetUV(std::move(uv));
    mesh->SetTriangles(std::move(idx));
    return mesh;
}

// Starts at the top (+Y) and goes anticlockwise, with outer points at even i and inner points at
// odd i. Equal radii give a regular polygon with no extra points along its edges. Star(5, 1, 0.5)
// has 10 corners 36 degrees apart, the second at about (-0.294, 0.405).
std::vector<Vector2> ShapeExtruder::Star(int points, float outerRadius, float innerRadius) {
    std::vector<Vector2> out;
    points = std::max(3, points);
    const bool polygon = innerRadius == outerRadius;
    const int count = polygon ? points : points * 2;
    for (int i = 0; i < count; ++i) {
        const float a = std::numbers::pi_v<float> * 2.f * static_cast<float>(i) / static_cast<float>(count);
        const float r = (polygon || i % 2 == 0) ? outerRadius : innerRadius;
        out.push_back({-r * std::sin(a), r * std::cos(a)});
    }
    return out;
}

}  // namespace engine
