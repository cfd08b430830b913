#pragma once

#include <memory>

#include "engine/physics/Collider.h"

class btTriangleIndexVertexArray;

namespace engine {

// A triangle mesh for static geometry (floors, walls, pits), or its convex hull when convex is set;
// only a convex mesh may move with a dynamic body. Triangles face outward when clockwise seen from outside.
class MeshCollider : public Collider {
public:
    MeshCollider();
    MeshCollider(const MeshCollider& other);
    ~MeshCollider() override;

    // Three indices per triangle. Bad input (a count not divisible by three, an index past the vertices)
    // is logged and leaves the mesh as it was.
    bool SetMesh(std::vector<Vector3> vertices, std::vector<std::uint32_t> indices);
    const std::vector<Vector3>& vertices() const { return vertices_; }
    const std::vector<std::uint32_t>& indices() const { return indices_; }
    bool convex() const { return convex_; }
    void SetConvex(bool convex);

protected:
    std::unique_ptr<btCollisionShape> CreateShape(const Vector3& scale) const override;
    void AppendLocalTriangles(std::vector<Vector3>& vertices, std::vector<std::uint32_t>& indices) const override;

private:
    std::vector<Vector3> vertices_;
    std::vector<std::uint32_t> indices_;
    bool convex_ = false;
    // Scaled copy that the triangle shape points into; rebuilt with the shape.
    mutable std::vector<float> bakedVertices_;
    mutable std::vector<int> bakedIndices_;
    mutable std::unique_ptr<btTriangleIndexVertexArray> meshInterface_;
};

}  // namespace engine
