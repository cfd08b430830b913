#pragma once

#include <memory>
#include <vector>

#include "engine/mesh/Mesh.h"

namespace engine {

// Built-in meshes, centred on the origin, with normals and UVs, front faces turned outward.
// Sizes follow the usual unit primitives: a 1 m cube, a sphere of radius 0.5, a capsule and a
// cylinder 2 m tall along Y with radius 0.5, a 10 x 10 m plane facing +Y, a 1 m quad facing -Z.
class Primitives {
public:
    static std::shared_ptr<Mesh> Cube(const Vector3& size = {1, 1, 1});
    static std::shared_ptr<Mesh> Sphere(float radius = 0.5f, int segments = 24, int rings = 16);
    static std::shared_ptr<Mesh> Capsule(float radius = 0.5f, float height = 2.f, int segments = 24, int rings = 8);
    static std::shared_ptr<Mesh> Cylinder(float radius = 0.5f, float height = 2.f, int segments = 24);
    static std::shared_ptr<Mesh> Plane(float size = 10.f, int cells = 10);
    static std::shared_ptr<Mesh> Quad(float size = 1.f);
    // Flat annulus in the XZ plane facing +Y.
    static std::shared_ptr<Mesh> Ring(float innerRadius, float outerRadius, int segments = 32);
    // Base disc at y = 0, apex at y = height.
    static std::shared_ptr<Mesh> Cone(float radius = 0.5f, float height = 1.f, int segments = 24);

    // One point of a profile turned about Y: radius and height, and the outward normal in (radius, y).
    struct ProfilePoint {
        float radius;
        float y;
        Vector2 normal;
    };
    // Surface of revolution of a profile listed from top to bottom; caps close the ends when asked.
    static std::shared_ptr<Mesh> Lathe(const std::vector<ProfilePoint>& profile, int segments, bool capTop,
                                       bool capBottom, std::string name = "Lathe");
};

}  // namespace engine
