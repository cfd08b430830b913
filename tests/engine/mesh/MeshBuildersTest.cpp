/*
 * Checks generated meshes by geometry instead of by stored vertex lists. Signed volume shows that
 * a closed shape has the right size and faces outward, and comparing normals with the winding
 * shows that lighting and faces agree. Flat shapes have no volume, so their faces are compared
 * with an expected direction. The extruder is run on outlines in both directions, and the Mesh
 * tests cover refused triangles and rebuilding each frame.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>

#include "engine/core/Log.h"
#include "engine/mesh/Primitives.h"
#include "engine/mesh/ShapeExtruder.h"

namespace {

using engine::Mesh;
using engine::Vector2;
using engine::Vector3;

constexpr float kPi = std::numbers::pi_v<float>;

// Signed volume of a closed mesh: positive exactly when cross(b - a, c - a) points out of every face.
float SignedVolume(const Mesh& m) {
    // Sums the tetrahedra between the origin and each triangle. Faces turned away from the origin
    // add and faces turned towards it subtract, so the origin may lie anywhere, but only if the
    // mesh is closed.
    double v = 0;
    const auto& p = m.vertices();
    const auto& t = m.triangles();
    for (std::size_t i = 0; i + 2 < t.size(); i += 3) v += glm::dot(p[t[i]], glm::cross(p[t[i + 1]], p[t[i + 2]]));
    return static_cast<float>(v / 6.0);
}

// Every stored normal leans the same way as the face it belongs to.
void ExpectNormalsAgreeWithWinding(const Mesh& m) {
    const auto& p = m.vertices();
    const auto& n = m.normals();
    const auto& t = m.triangles();
    // A failed assertion leaves this helper before normals are read out of range; the calling test
    // carries on.
    ASSERT_EQ(n.size(), p.size());
    for (std::size_t i = 0; i + 2 < t.size(); i += 3) {
        const Vector3 face = glm::cross(p[t[i + 1]] - p[t[i]], p[t[i + 2]] - p[t[i]]);
        // A triangle without area has no direction to compare.
        if (glm::length(face) < 1e-9f) continue;
        // Smooth normals are not parallel to the face, so they only have to lie on its side.
        for (int k = 0; k < 3; ++k) EXPECT_GT(glm::dot(face, n[t[i + k]]), 0.f) << m.name() << " triangle " << i / 3;
    }
}

// The tolerance is a fraction of the volume, not an absolute amount.
struct ClosedCase {
    const char* name;
    std::function<std::shared_ptr<Mesh>()> build;
    std::size_t vertices, indices;
    float volume, tolerance;
};

TEST(MeshBuilders, ClosedPrimitivesHaveTheirCountsAndFaceOutward) {
    // Round shapes repeat the first point of each ring at the seam, so 24 segments need 25 points.
    // The sphere has 16 * 24 quads of two triangles, less 24 at each pole, which makes 720
    // triangles. Volumes are those of the ideal solids: a 24-sided cylinder with its corners on
    // the circle falls about 1.1 percent short, hence the 3 percent allowed.
    const ClosedCase cases[] = {
        {"cube", [] { return engine::Primitives::Cube({2, 1, 3}); }, 24, 36, 6.f, 1e-4f},
        // 17 rings of 25 points; poles need one triangle per quad.
        {"sphere", [] { return engine::Primitives::Sphere(0.5f, 24, 16); }, 17 * 25, (16 * 24 * 2 - 2 * 24) * 3,
         4.f / 3.f * kPi * 0.125f, 0.03f},
        {"capsule", [] { return engine::Primitives::Capsule(0.5f, 2.f, 24, 8); }, 18 * 25, (17 * 24 * 2 - 2 * 24) * 3,
         kPi * 0.25f * 1.f + 4.f / 3.f * kPi * 0.125f, 0.03f},
        {"cylinder", [] { return engine::Primitives::Cylinder(0.5f, 2.f, 24); }, 2 * 25 + 2 * 26, 24 * 6 + 2 * 24 * 3,
         kPi * 0.25f * 2.f, 0.03f},
        {"cone", [] { return engine::Primitives::Cone(0.5f, 1.f, 24); }, 2 * 25 + 26, 24 * 3 + 24 * 3,
         kPi * 0.25f / 3.f, 0.03f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto mesh = c.build();
        EXPECT_EQ(mesh->vertexCount(), c.vertices);
        EXPECT_EQ(mesh->indexCount(), c.indices);
        EXPECT_TRUE(mesh->IsConsistent());
        const float v = SignedVolume(*mesh);
        // An inside-out mesh gives the same size with a negative sign.
        EXPECT_GT(v, 0.f);
        EXPECT_NEAR(v, c.volume, c.volume * c.tolerance);
        ExpectNormalsAgreeWithWinding(*mesh);
    }
}

TEST(MeshBuilders, FlatPrimitivesFaceTheirSide) {
    struct FlatCase {
        const char* name;
        std::shared_ptr<Mesh> mesh;
        Vector3 facing;
        std::size_t vertices, indices;
    };
    // The plane is 11 by 11 points around 100 quads, giving 600 indices. The ring has 16 segments
    // with the seam repeated, so 2 * 17 points.
    const FlatCase cases[] = {
        {"plane", engine::Primitives::Plane(), {0, 1, 0}, 121, 600},
        {"quad", engine::Primitives::Quad(), {0, 0, -1}, 4, 6},
        {"ring", engine::Primitives::Ring(0.4f, 0.5f, 16), {0, 1, 0}, 34, 96},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.mesh->vertexCount(), c.vertices);
        EXPECT_EQ(c.mesh->indexCount(), c.indices);
        const auto& p = c.mesh->vertices();
        const auto& t = c.mesh->triangles();
        for (std::size_t i = 0; i + 2 < t.size(); i += 3) {
            // Normalizing a triangle without area gives NaN, which fails the check, so these
            // shapes may not contain any.
            const Vector3 face = glm::normalize(glm::cross(p[t[i + 1]] - p[t[i]], p[t[i + 2]] - p[t[i]]));
            EXPECT_NEAR(glm::dot(face, c.facing), 1.f, 1e-4f);
        }
        ExpectNormalsAgreeWithWinding(*c.mesh);
    }
}

TEST(MeshBuilders, PrimitivesHaveUnitSizes) {
    EXPECT_EQ(engine::Primitives::Cube()->bounds().size(), Vector3(1, 1, 1));
    EXPECT_NEAR(engine::Primitives::Capsule()->bounds().size().y, 2.f, 1e-5f);
    // Extents are half sizes, so this is the radius.
    EXPECT_NEAR(engine::Primitives::Sphere()->bounds().extents.x, 0.5f, 1e-3f);
    EXPECT_EQ(engine::Primitives::Plane()->bounds().size(), Vector3(10, 0, 10));
}

TEST(ShapeExtruder, TriangulatesAConcaveStarIntoItsArea) {
    for (bool clockwise : {false, true}) {
        auto star = engine::ShapeExtruder::Star(5, 1.f, 0.4f);
        if (clockwise) std::reverse(star.begin(), star.end());
        const auto tris = engine::ShapeExtruder::Triangulate(star);
        // Splitting a simple polygon of n corners always takes n - 2 triangles.
        ASSERT_EQ(tris.size(), (star.size() - 2) * 3);
        float area = 0;
        for (std::size_t i = 0; i < tris.size(); i += 3) {
            const Vector2 a = star[tris[i]], b = star[tris[i + 1]], c = star[tris[i + 2]];
            // This is twice the signed area: (0, 0), (1, 0), (0, 1) gives 1, and the reverse order
            // gives -1. It must be positive for both outline directions.
            const float twice = (b - a).x * (c - a).y - (b - a).y * (c - a).x;
            EXPECT_GT(twice, 0.f) << "triangles are listed anticlockwise";
            area += twice * 0.5f;
        }
        // SignedArea2 is double the area and negative for one direction, hence the abs and the
        // half. Triangles that overlapped or spilled into the star's notches would make the sum
        // too large.
        EXPECT_NEAR(area, std::abs(engine::ShapeExtruder::SignedArea2(star)) * 0.5f, 1e-4f);
    }
}

TEST(ShapeExtruder, ExtrudesAClosedOutwardSolid) {
    for (bool clockwise : {false, true}) {
        auto star = engine::ShapeExtruder::Star(5, 1.f, 0.4f);
        if (clockwise) std::reverse(star.begin(), star.end());
        auto mesh = engine::ShapeExtruder::Extrude(star, 0.2f, "Star");
        const float area = std::abs(engine::ShapeExtruder::SignedArea2(star)) * 0.5f;
        // The volume is outline area times depth, and its sign must be positive whichever way the
        // outline ran.
        EXPECT_NEAR(SignedVolume(*mesh), area * 0.2f, 1e-4f);
        ExpectNormalsAgreeWithWinding(*mesh);
        EXPECT_NEAR(mesh->bounds().max().y, 0.2f, 1e-6f);
    }
}

TEST(ShapeExtruder, RejectsTooFewPointsWithALog) {
    engine::LogCapture log;
    // There are three points, but the last two coincide, leaving two distinct corners.
    EXPECT_TRUE(engine::ShapeExtruder::Triangulate({{0, 0}, {1, 0}, {1, 0}}).empty());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "at least three"));
    // A refused outline still yields a mesh object, just an empty one, so the result can be
    // dereferenced.
    EXPECT_EQ(engine::ShapeExtruder::Extrude({{0, 0}, {1, 1}}, 1.f)->vertexCount(), 0u);
}

TEST(Mesh, RejectsBadTrianglesAndKeepsTheOldOnes) {
    engine::LogCapture log;
    Mesh m("Fan");
    m.SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}});
    ASSERT_TRUE(m.SetTriangles({0, 1, 2}));
    const auto version = m.version();
    // Two indices do not make a whole triangle, and in the next call index 3 is past the last
    // vertex, 2. Each refusal logs one error and leaves the version as it was.
    EXPECT_FALSE(m.SetTriangles({0, 1}));
    EXPECT_FALSE(m.SetTriangles({0, 1, 3}));
    EXPECT_EQ(m.triangles(), (std::vector<std::uint32_t>{0, 1, 2}));
    EXPECT_EQ(m.version(), version);
    EXPECT_EQ(log.CountLevel(engine::LogLevel::Error), 2);
}

TEST(Mesh, RebuiltEveryFrameBumpsItsVersionAndNormalsFollowWinding) {
    Mesh m("View Mesh");
    std::uint64_t last = m.version();
    for (int frame = 0; frame < 3; ++frame) {
        m.Clear();
        // A fan in the XZ plane: (0, k + 1, k + 2) with the points turning towards +X seen from above.
        std::vector<Vector3> v{{0, 0, 0}};
        std::vector<std::uint32_t> idx;
        // The fan grows from 4 to 6 segments, so leftovers from the previous frame would show up
        // in the counts.
        const int n = 4 + frame;
        for (int k = 0; k <= n; ++k) {
            // Angles run from -0.5 to 0.5 radians, in steps of 0.25 on the first frame. That gives
            // n + 1 rim points plus the centre.
            const float a = -0.5f + static_cast<float>(k) / static_cast<float>(n);
            v.push_back({std::sin(a), 0, std::cos(a)});
        }
        for (std::uint32_t k = 0; k < static_cast<std::uint32_t>(n); ++k) idx.insert(idx.end(), {0, k + 1, k + 2});
        // Vertices go in before triangles because SetTriangles checks its indices against them.
        m.SetVertices(v);
        ASSERT_TRUE(m.SetTriangles(idx));
        m.RecalculateNormals();
        EXPECT_GT(m.version(), last);
        last = m.version();
        EXPECT_EQ(m.vertexCount(), static_cast<std::size_t>(n + 2));
        for (const auto& normal : m.normals()) EXPECT_NEAR(normal.y, 1.f, 1e-5f);
    }
}

}  // namespace
