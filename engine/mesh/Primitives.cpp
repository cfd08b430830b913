/*
 * Generates meshes by appending vertices and triangle indices to a Builder, whose Finish moves the
 * arrays into a new Mesh. Spheres, capsules, cylinders and cones are described as profiles and
 * swept about Y by the file-local Lathe, with Disc closing open ends. The other shapes write their
 * vertices directly. Triangles run clockwise as seen from their front side, and the stored normals
 * point the same way, so a change to vertex order has to keep both in step. Round shapes clamp
 * their segment count to at least three before building.
 */
#include "engine/mesh/Primitives.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kTau = 2.f * std::numbers::pi_v<float>;

// Collects one mesh. The vectors v, n and uv run in parallel, one entry per vertex, so vertices
// should go in through Add, which returns the index that Tri expects. Finish moves the arrays out,
// so a Builder serves for one mesh.
struct Builder {
    std::vector<Vector3> v;
    std::vector<Vector3> n;
    std::vector<Vector2> uv;
    std::vector<std::uint32_t> idx;

    std::uint32_t Add(const Vector3& p, const Vector3& normal, const Vector2& t) {
        v.push_back(p);
        n.push_back(normal);
        uv.push_back(t);
        return static_cast<std::uint32_t>(v.size() - 1);
    }
    void Tri(std::uint32_t a, std::uint32_t b, std::uint32_t c) { idx.insert(idx.end(), {a, b, c}); }

    std::shared_ptr<Mesh> Finish(std::string name) {
        auto mesh = Mesh::Create(std::move(name));
        mesh->SetVertices(std::move(v));
        mesh->SetNormals(std::move(n));
        mesh->SetUV(std::move(uv));
        mesh->SetTriangles(std::move(idx));
        return mesh;
    }
};

// Point on the circle of radius r at angle a: a = 0 is +Z, growing towards +X.
Vector3 Around(float r, float a, float y) { return {r * std::sin(a), y, r * std::cos(a)}; }

// A disc of segments triangles, facing +Y (up) or -Y.
void Disc(Builder& b, float radius, float y, int segments, bool up) {
    // The disc has its own vertices even where its rim meets a wall, because the two need
    // different normals there for a sharp edge.
    const Vector3 normal(0, up ? 1.f : -1.f, 0);
    const std::uint32_t c = b.Add({0, y, 0}, normal, {0.5f, 0.5f});
    const std::uint32_t first = static_cast<std::uint32_t>(b.v.size());
    // The rim's first point is added again at the end, so p + 1 below stays valid for the last
    // segment without wrapping round.
    for (int j = 0; j <= segments; ++j) {
        const float a = kTau * static_cast<float>(j) / static_cast<float>(segments);
        b.Add(Around(radius, a, y), normal, {0.5f + 0.5f * std::sin(a), 0.5f + 0.5f * std::cos(a)});
    }
    for (int j = 0; j < segments; ++j) {
        const std::uint32_t p = first + static_cast<std::uint32_t>(j);
        // Rim points run from +Z towards +X, which is clockwise seen from above. The downward disc
        // swaps its last two indices to face the other way.
        if (up)
            b.Tri(c, p, p + 1);
        else
            b.Tri(c, p + 1, p);
    }
}

// Adds a grid of profile.size() rows by segments + 1 columns to whatever b already holds. The
// repeated last column lies on the first but has u = 1 instead of 0, so the texture does not run
// backwards across the last segment. The default sphere gives 17 rows of 25 vertices, 425 in all.
void Lathe(Builder& b, const std::vector<Primitives::ProfilePoint>& profile, int segments) {
    const int rows = static_cast<int>(profile.size());
    const std::uint32_t first = static_cast<std::uint32_t>(b.v.size());
    for (int i = 0; i < rows; ++i) {
        const auto& pp = profile[static_cast<std::size_t>(i)];
        // Texture v falls from 1 at the first row to 0 at the last in equal steps per row,
        // whatever the distance between rows.
        const float vCoord = rows > 1 ? 1.f - static_cast<float>(i) / static_cast<float>(rows - 1) : 0.f;
        for (int j = 0; j <= segments; ++j) {
            const float a = kTau * static_cast<float>(j) / static_cast<float>(segments);
            // Turns the profile normal about Y: its x part spreads over X and Z, its y part stays.
            // A zero-length normal cannot be normalized, so each profile point needs a real
            // direction.
            const Vector3 normal = glm::normalize(Vector3(pp.normal.x * std::sin(a), pp.normal.y, pp.normal.x * std::cos(a)));
            b.Add(Around(pp.radius, a, pp.y), normal, {static_cast<float>(j) / static_cast<float>(segments), vCoord});
        }
    }
    const std::uint32_t stride = static_cast<std::uint32_t>(segments + 1);
    for (int i = 0; i + 1 < rows; ++i)
        for (int j = 0; j < segments; ++j) {
            const std::uint32_t a = first + static_cast<std::uint32_t>(i) * stride + static_cast<std::uint32_t>(j);
            const std::uint32_t below = a + stride;
            // Going down the profile and around towards +X keeps the front face outside.
            // A row of radius zero (a pole, an apex) needs only one triangle per quad.
            if (std::abs(profile[static_cast<std::size_t>(i)].radius) > 1e-6f) b.Tri(a, below, a + 1);
            // This triangle has its base on the lower row, so it is the one that collapses when
            // that row sits on the axis. The default sphere loses 24 triangles at each pole: 768 -
            // 48 = 720.
            if (std::abs(profile[static_cast<std::size_t>(i + 1)].radius) > 1e-6f) b.Tri(a + 1, below, below + 1);
        }
}

}  // namespace

std::shared_ptr<Mesh> Primitives::Cube(const Vector3& size) {
    Builder b;
    const Vector3 h = size * 0.5f;
    // Faces do not share vertices: each brings four with its own normal, 24 in all, which keeps
    // the edges sharp. In the table, up must be perpendicular to n, or the cross product below
    // would not give a unit right vector.
    struct Face {
        Vector3 n, up;
    };
    const Face faces[] = {{{0, 0, -1}, {0, 1, 0}}, {{0, 0, 1}, {0, 1, 0}},  {{1, 0, 0}, {0, 1, 0}},
                          {{-1, 0, 0}, {0, 1, 0}}, {{0, 1, 0}, {0, 0, 1}}, {{0, -1, 0}, {0, 0, -1}}};
    for (const Face& f : faces) {
        // Right and up as seen from outside the face; the texture reads upright from there.
        const Vector3 right = glm::cross(f.up, -f.n);
        // These products work per component, so each vector picks up the half size of its own
        // axis. With size {2, 4, 6}, h is {1, 2, 3}; the +X face has c = {1, 0, 0}, u = {0, 0, 3}
        // and w = {0, 2, 0}, and its first corner is {1, -2, -3}.
        const Vector3 c = f.n * h;
        const Vector3 u = right * h, w = f.up * h;
        const std::uint32_t p0 = b.Add(c - u - w, f.n, {0, 0});
        b.Add(c - u + w, f.n, {0, 1});
        b.Add(c + u + w, f.n, {1, 1});
        b.Add(c + u - w, f.n, {1, 0});
        b.Tri(p0, p0 + 1, p0 + 2);
        b.Tri(p0, p0 + 2, p0 + 3);
    }
    return b.Finish("Cube");
}

// Sweeps a half circle from the north pole (t = 0) to the south pole (t = pi). The unit vector
// that places a point is also its normal. Two rings are the least that leave a row between the
// poles.
std::shared_ptr<Mesh> Primitives::Sphere(float radius, int segments, int rings) {
    segments = std::max(3, segments);
    rings = std::max(2, rings);
    std::vector<ProfilePoint> profile;
    for (int i = 0; i <= rings; ++i) {
        const float t = std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(rings);
        profile.push_back({radius * std::sin(t), radius * std::cos(t), {std::sin(t), std::cos(t)}});
    }
    Builder b;
    engine::Lathe(b, profile, segments);
    return b.Finish("Sphere");
}

// Joins two quarter circles into one profile; rings counts the steps in each cap.
std::shared_ptr<Mesh> Primitives::Capsule(float radius, float height, int segments, int rings) {
    segments = std::max(3, segments);
    rings = std::max(1, rings);
    // Half the length of the straight part. Radius 0.5 and height 2 give 0.5, so the caps reach y
    // = 1 and y = -1. A height below twice the radius gives 0, and the result is a sphere 2 *
    // radius tall.
    const float half = std::max(0.f, height * 0.5f - radius);
    std::vector<ProfilePoint> profile;
    for (int i = 0; i <= rings; ++i) {
        const float t = 0.5f * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(rings);
        profile.push_back({radius * std::sin(t), half + radius * std::cos(t), {std::sin(t), std::cos(t)}});
    }
    // Starts again at the equator, so that row occurs twice, at y = half and y = -half, with the
    // same horizontal normal. The quads between the two rows are the straight wall.
    for (int i = 0; i <= rings; ++i) {
        const float t = 0.5f * std::numbers::pi_v<float> * (1.f + static_cast<float>(i) / static_cast<float>(rings));
        profile.push_back({radius * std::sin(t), -half + radius * std::cos(t), {std::sin(t), std::cos(t)}});
    }
    Builder b;
    engine::Lathe(b, profile, segments);
    return b.Finish("Capsule");
}

std::shared_ptr<Mesh> Primitives::Cylinder(float radius, float height, int segments) {
    segments = std::max(3, segments);
    const float h = height * 0.5f;
    return Lathe({{radius, h, {1, 0}}, {radius, -h, {1, 0}}}, segments, true, true, "Cylinder");
}

std::shared_ptr<Mesh> Primitives::Cone(float radius, float height, int segments) {
    segments = std::max(3, segments);
    // The side runs along (radius, -height), and (height, radius) is perpendicular to it: the dot
    // product is zero. Radius 0.5 and height 1 give about (0.894, 0.447).
    const Vector2 side = glm::normalize(Vector2(height, radius));
    return Lathe({{0, height, side}, {radius, 0, side}}, segments, false, true, "Cone");
}

// The profile must run from top to bottom, since the reverse order would turn the wall's front
// faces inward. A single point makes no wall but can still get caps, an end of radius zero gets
// none, and an empty profile gives an empty mesh.
std::shared_ptr<Mesh> Primitives::Lathe(const std::vector<ProfilePoint>& profile, int segments, bool capTop,
                                        bool capBottom, std::string name) {
    Builder b;
    segments = std::max(3, segments);
    if (profile.size() >= 2) engine::Lathe(b, profile, segments);
    if (!profile.empty()) {
        if (capTop && profile.front().radius > 0) Disc(b, profile.front().radius, profile.front().y, segments, true);
        if (capBottom && profile.back().radius > 0) Disc(b, profile.back().radius, profile.back().y, segments, false);
    }
    return b.Finish(std::move(name));
}

// Lays out (cells + 1) x (cells + 1) shared vertices row by row along +Z, with x changing fastest.
// Ten cells make 121 vertices and 200 triangles.
std::shared_ptr<Mesh> Primitives::Plane(float size, int cells) {
    cells = std::max(1, cells);
    Builder b;
    const float step = size / static_cast<float>(cells);
    const float start = -size * 0.5f;
    for (int iz = 0; iz <= cells; ++iz)
        for (int ix = 0; ix <= cells; ++ix)
            b.Add({start + step * static_cast<float>(ix), 0, start + step * static_cast<float>(iz)}, {0, 1, 0},
                  {static_cast<float>(ix) / static_cast<float>(cells), static_cast<float>(iz) / static_cast<float>(cells)});
    const std::uint32_t stride = static_cast<std::uint32_t>(cells + 1);
    for (int iz = 0; iz < cells; ++iz)
        for (int ix = 0; ix < cells; ++ix) {
            const std::uint32_t a = static_cast<std::uint32_t>(iz) * stride + static_cast<std::uint32_t>(ix);
            const std::uint32_t ahead = a + stride;  // one row further along +Z
            b.Tri(a, ahead, a + 1);
            b.Tri(a + 1, ahead, ahead + 1);
        }
    return b.Finish("Plane");
}

// The corners go bottom left, top left, top right, bottom right as seen from -Z, which makes both
// triangles clockwise from that side.
std::shared_ptr<Mesh> Primitives::Quad(float size) {
    Builder b;
    const float h = size * 0.5f;
    const Vector3 n(0, 0, -1);
    b.Add({-h, -h, 0}, n, {0, 0});
    b.Add({-h, h, 0}, n, {0, 1});
    b.Add({h, h, 0}, n, {1, 1});
    b.Add({h, -h, 0}, n, {1, 0});
    b.Tri(0, 1, 2);
    b.Tri(0, 2, 3);
    return b.Finish("Quad");
}

std::shared_ptr<Mesh> Primitives::Ring(float innerRadius, float outerRadius, int segments) {
    segments = std::max(3, segments);
    Builder b;
    const Vector3 up(0, 1, 0);
    // Textures the ring as if cut from a full disc: the outer edge touches the UV square and the
    // inner edge sits at the same proportion. Radii 1 and 2 give ratio 0.5, so the inner edge lies
    // 0.25 from the UV centre.
    const float ratio = outerRadius > 0 ? innerRadius / outerRadius : 0.f;
    for (int j = 0; j <= segments; ++j) {
        const float a = kTau * static_cast<float>(j) / static_cast<float>(segments);
        const Vector2 dir(std::sin(a), std::cos(a));
        b.Add(Around(innerRadius, a, 0), up, Vector2(0.5f) + dir * (0.5f * ratio));
        b.Add(Around(outerRadius, a, 0), up, Vector2(0.5f) + dir * 0.5f);
    }
    for (int j = 0; j < segments; ++j) {
        // Inner and outer vertices alternate, so step j owns indices 2j and 2j + 1, and adding 2
        // moves to the next angle.
        const std::uint32_t in = static_cast<std::uint32_t>(2 * j), out = in + 1;
        b.Tri(in, out, out + 2);
        b.Tri(in, out + 2, in + 2);
    }
    return b.Finish("Ring");
}

}  // namespace engine
