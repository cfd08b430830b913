/*
 * Holds a triangle mesh and turns it into a Bullet shape, either a convex hull or a triangle tree.
 * SetMesh and SetConvex change the source data and call ShapeChanged; CreateShape then bakes a
 * scaled copy of it. The hull owns its points, while the tree reads the baked arrays through
 * meshInterface_, so those must outlive the shape.
 */
#include "engine/physics/MeshCollider.h"

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>

#include "engine/core/Log.h"
#include "engine/physics/BulletMath.h"

namespace engine {

MeshCollider::MeshCollider() = default;

MeshCollider::MeshCollider(const MeshCollider& other)
    : Collider(other), vertices_(other.vertices_), indices_(other.indices_), convex_(other.convex_) {}

MeshCollider::~MeshCollider() {
    // The shape points into meshInterface_, which goes before the base class lets the shape go.
    ReleaseFromWorld();
}

bool MeshCollider::SetMesh(std::vector<Vector3> vertices, std::vector<std::uint32_t> indices) {
    // Both checks run before anything is stored, which is why a refused mesh changes nothing.
    // Empty lists pass, and CreateShape then gives null.
    if (indices.size() % 3 != 0) {
        Log::Error("MeshCollider on '", name(), "': ", indices.size(), " indices do not make whole triangles");
        return false;
    }
    for (std::uint32_t i : indices)
        if (i >= vertices.size()) {
            Log::Error("MeshCollider on '", name(), "': index ", i, " is past the ", vertices.size(), " vertices");
            return false;
        }
    vertices_ = std::move(vertices);
    indices_ = std::move(indices);
    ShapeChanged();
    return true;
}

void MeshCollider::SetConvex(bool convex) {
    if (convex_ == convex) return;
    convex_ = convex;
    ShapeChanged();
}

std::unique_ptr<btCollisionShape> MeshCollider::CreateShape(const Vector3& scale) const {
    if (indices_.empty()) return nullptr;
    if (convex_) {
        auto hull = std::make_unique<btConvexHullShape>();
        // Passing false puts off the bounds update, which is done once after the last point.
        for (const Vector3& v : vertices_) hull->addPoint(ToBt(v * scale), false);
        hull->recalcLocalAabb();
        return hull;
    }
    // These arrays back the previous triangle shape, so a shape from an earlier call must not be
    // used after this.
    bakedVertices_.clear();
    bakedVertices_.reserve(vertices_.size() * 3);
    for (const Vector3& v : vertices_) {
        const Vector3 s = v * scale;
        bakedVertices_.insert(bakedVertices_.end(), {s.x, s.y, s.z});
    }
    bakedIndices_.assign(indices_.begin(), indices_.end());
    // Six indices over four vertices give 2 triangles, with strides of three ints and three
    // floats.
    meshInterface_ = std::make_unique<btTriangleIndexVertexArray>(
        static_cast<int>(bakedIndices_.size() / 3), bakedIndices_.data(), static_cast<int>(3 * sizeof(int)),
        static_cast<int>(vertices_.size()), bakedVertices_.data(), static_cast<int>(3 * sizeof(float)));
    return std::make_unique<btBvhTriangleMeshShape>(meshInterface_.get(), true);
}

void MeshCollider::AppendLocalTriangles(std::vector<Vector3>& vertices, std::vector<std::uint32_t>& indices) const {
    // The centre is added here but not in CreateShape, and no scale is applied.
    for (const Vector3& v : vertices_) vertices.push_back(v + center());
    indices.insert(indices.end(), indices_.begin(), indices_.end());
}

}  // namespace engine
