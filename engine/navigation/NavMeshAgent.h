#pragma once

#include <limits>

#include "engine/core/Component.h"
#include "engine/math/MathTypes.h"
#include "engine/navigation/NavigationTypes.h"

struct dtCrowdAgentParams;
struct dtCrowdAgent;

namespace engine {

class NavMesh;

// Walks its object over the navigation mesh as one of a crowd that keeps out of each other's way.
// Enabling puts it in the crowd at its transform's position; disabling takes it out and drops its path,
// but keeps its settings. Paths are found over the next frames: pathPending tells.
class NavMeshAgent : public Component {
public:
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    NavMeshAgent() = default;
    NavMeshAgent(const NavMeshAgent& other);
    ~NavMeshAgent() override;

    float speed() const { return speed_; }
    void SetSpeed(float speed);
    // Degrees per second.
    float angularSpeed() const { return angularSpeed_; }
    void SetAngularSpeed(float degreesPerSecond) { angularSpeed_ = degreesPerSecond; }
    float acceleration() const { return acceleration_; }
    void SetAcceleration(float acceleration);
    float stoppingDistance() const { return stoppingDistance_; }
    void SetStoppingDistance(float distance) { stoppingDistance_ = distance < 0 ? 0 : distance; }
    // Slows down so as to stop at the stopping distance.
    bool autoBraking() const { return autoBraking_; }
    void SetAutoBraking(bool on) { autoBraking_ = on; }
    float radius() const { return radius_; }
    void SetRadius(float radius);
    float height() const { return height_; }
    void SetHeight(float height);
    // Height of the transform above the mesh.
    float baseOffset() const { return baseOffset_; }
    void SetBaseOffset(float offset) { baseOffset_ = offset; }
    ObstacleAvoidance obstacleAvoidance() const { return avoidance_; }
    void SetObstacleAvoidance(ObstacleAvoidance quality);
    // Whether the agent moves and turns its transform.
    bool updatePosition() const { return updatePosition_; }
    void SetUpdatePosition(bool on) { updatePosition_ = on; }
    bool updateRotation() const { return updateRotation_; }
    void SetUpdateRotation(bool on) { updateRotation_ = on; }

    // False when no mesh lies near the point or the agent is not on the mesh; the agent then keeps still.
    bool SetDestination(const Vector3& target);
    const Vector3& destination() const { return destination_; }
    void ResetPath();
    bool isStopped() const { return stopped_; }
    void SetStopped(bool stopped);

    bool isOnNavMesh() const;
    bool pathPending() const;
    bool hasPath() const;
    NavMeshPathStatus pathStatus() const;
    // Along the path to the destination; infinity while the path is pending, 0 without a path.
    float remainingDistance() const;
    Vector3 velocity() const;
    Vector3 desiredVelocity() const;
    // Where the agent stands on the mesh.
    Vector3 nextPosition() const;

    // Moves the agent by offset at once, sliding along the mesh's edges and keeping to its surface.
    void Move(const Vector3& offset);
    // Puts the agent at the nearest mesh point to position and drops its path; false when no mesh is near.
    bool Warp(const Vector3& position);

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class NavMesh;

    void PushParams();
    bool InCrowd() const;
    void FillParams(dtCrowdAgentParams* params) const;
    // Around the crowd's step: follow transform writes and set the speed limit; then write the transform.
    void BeforeCrowdStep(NavMesh& mesh);
    void WriteTransform(NavMesh& mesh, float dt);
    bool SettlesAgainstNeighbours(const dtCrowdAgent& agent, const NavMesh& mesh) const;
    // Asleep, it would stand still this frame anyway: no settings asking it to move, nobody pressing on it.
    bool WantsToMove(const dtCrowdAgent& agent) const;

    float speed_ = 3.5f;
    float angularSpeed_ = 120.f;
    float acceleration_ = 8.f;
    float stoppingDistance_ = 0;
    bool autoBraking_ = true;
    float radius_ = 0.5f;
    float height_ = 2.f;
    float baseOffset_ = 0;
    ObstacleAvoidance avoidance_ = ObstacleAvoidance::Medium;
    bool updatePosition_ = true;
    bool updateRotation_ = true;

    Vector3 destination_{0.f};
    bool stopped_ = false;

    // Kept by the mesh; never copied.
    NavMesh* mesh_ = nullptr;  // the mesh it is registered with
    int slot_ = -1;
    bool hasTarget_ = false;   // a destination was set and not reset
    bool targetFailed_ = false;
    bool registered_ = false;
    Vector3 writtenPosition_{0.f};
    std::uint64_t writtenVersion_ = 0;
    bool warnedOffMesh_ = false;
    bool settled_ = false;  // reached the destination, or stopped against others who did
    // At rest and left out of the crowd's step (still seen by the others); see NavMesh::LetRest.
    bool asleep_ = false;
    int stillFrames_ = 0;
    float yaw_ = 0;  // degrees, as last written
};

}  // namespace engine
