#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/math/MathTypes.h"

namespace engine {

struct CarveVolume;

// A box that agents walk round (a door, a crate). The mesh is cut along its footprint, grown by the agent
// radius; switching the obstacle on and off only opens and closes those polygons, while moving it rebuilds
// the tiles under it once it comes to rest (geometry that carries it, like a turning ring, is rebuilt
// through its surface instead).
class NavMeshObstacle : public Component {
public:
    NavMeshObstacle();
    NavMeshObstacle(const NavMeshObstacle& other);
    ~NavMeshObstacle() override;

    const Vector3& center() const { return center_; }
    void SetCenter(const Vector3& c);
    const Vector3& size() const { return size_; }
    void SetSize(const Vector3& s);
    // A moving obstacle is cut anew only once it has stood still this long (seconds of game time).
    bool carveOnlyStationary() const { return carveOnlyStationary_; }
    void SetCarveOnlyStationary(bool on) { carveOnlyStationary_ = on; }
    float timeToStationary() const { return timeToStationary_; }
    void SetTimeToStationary(float seconds) { timeToStationary_ = seconds < 0 ? 0 : seconds; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class NavMesh;

    Vector3 center_{0.f};
    Vector3 size_{1.f};
    bool carveOnlyStationary_ = true;
    float timeToStationary_ = 0.5f;

    // Kept by the mesh; never copied.
    std::unique_ptr<CarveVolume> carved_;  // the footprint as last cut into the mesh
    std::uint64_t seenVersion_ = 0;
    double movedAt_ = 0;
    bool moved_ = true;
    bool waiting_ = false;
};

}  // namespace engine
