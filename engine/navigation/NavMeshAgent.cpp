/*
 * Joins a game object to the Detour crowd as one walking agent and carries positions both ways
 * between its transform and its crowd slot. Setters store a value and push it to the crowd at
 * once; SetDestination snaps the point to the mesh and hands the crowd a path request.
 * BeforeCrowdStep takes in transform changes made by the game and sets the speed limit and flags
 * for the coming step, and WriteTransform then copies the resulting position and heading to the
 * object. Both rely on the last written position and transform version to tell the agent's own
 * writes from the game's.
 */
#include "engine/navigation/NavMeshAgent.h"

#include <DetourCommon.h>
#include <DetourCrowd.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavMesh.h"

namespace engine {
namespace {

// Transform writes closer than this slide the agent over the mesh; farther ones place it anew.
constexpr float kSlideLimit = 1.f;
// Nearer than this to the end of its path the agent is there.
constexpr float kArrived = 0.01f;
// Frames between an agent's looks for a straighter way along its path.
constexpr std::uint32_t kShortcutEvery = 4;
constexpr float kTurnSpeedFloor = 0.05f;  // slower than this the agent keeps its heading

NavMesh* FindMesh() { return FindEngineService<NavMesh>(); }

Vector3 V(const float* p) { return {p[0], p[1], p[2]}; }

// Length of the path through the corners the crowd sees ahead.
void SetFlag(dtCrowdAgent& ag, unsigned char flag, bool on) {
    ag.params.updateFlags = static_cast<unsigned char>(on ? ag.params.updateFlags | flag : ag.params.updateFlags & ~flag);
}

// Sums the legs from the agent's position through each corner in turn. It reaches the path's end
// only when the last corner carries DT_STRAIGHTPATH_END, so callers check that flag before
// treating the sum as the distance left.
float CornerDistance(const dtCrowdAgent& ag) {
    float d = 0;
    Vector3 from = V(ag.npos);
    for (int i = 0; i < ag.ncorners; ++i) {
        const Vector3 c = V(&ag.cornerVerts[3 * i]);
        d += glm::distance(from, c);
        from = c;
    }
    return d;
}

}  // namespace

// Only settings are copied. The crowd slot, registration, target and stopped state stay with the
// source, so two agents can't claim the same slot.
NavMeshAgent::NavMeshAgent(const NavMeshAgent& o)
    : Component(o),
      speed_(o.speed_),
      angularSpeed_(o.angularSpeed_),
      acceleration_(o.acceleration_),
      stoppingDistance_(o.stoppingDistance_),
      autoBraking_(o.autoBraking_),
      radius_(o.radius_),
      height_(o.height_),
      baseOffset_(o.baseOffset_),
      avoidance_(o.avoidance_),
      updatePosition_(o.updatePosition_),
      updateRotation_(o.updateRotation_) {}

NavMeshAgent::~NavMeshAgent() {
    if (registered_ && mesh_) mesh_->RemoveAgent(*this);
}

void NavMeshAgent::OnEnable() { Engine::Get().Service<NavMesh>().AddAgent(*this); }

void NavMeshAgent::OnDisable() {
    // The lookup can come back null here, unlike in OnEnable, so disabling also works when there
    // is no mesh service.
    if (NavMesh* m = FindMesh()) m->RemoveAgent(*this);
    hasTarget_ = false;
    targetFailed_ = false;
}

// Guards every read of the crowd agent: slot_ is a valid index only while this holds.
bool NavMeshAgent::InCrowd() const { return slot_ >= 0 && mesh_ && mesh_->crowd_; }

void NavMeshAgent::FillParams(dtCrowdAgentParams* p) const {
    p->radius = radius_;
    p->height = height_;
    p->maxAcceleration = acceleration_;
    // A stopped agent keeps its target and path and is merely held at speed zero, so it can go on
    // later without a new request.
    p->maxSpeed = stopped_ ? 0.f : speed_;
    // Ranges scale with the radius: at 0.5 the agent looks for neighbours within 1.5 and for path
    // shortcuts within 15.
    p->collisionQueryRange = radius_ * 3.f;
    p->pathOptimizationRange = radius_ * 30.f;
    p->separationWeight = 2.f;
    p->updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO | DT_CROWD_SEPARATION;
    if (avoidance_ != ObstacleAvoidance::None) p->updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE;
    // Quality levels count from Low as 0, and anything below Low is clamped to 0 so the cast can't
    // wrap round.
    p->obstacleAvoidanceType =
        static_cast<unsigned char>(std::max(0, static_cast<int>(avoidance_) - static_cast<int>(ObstacleAvoidance::Low)));
    p->queryFilterType = 0;
    p->userData = const_cast<NavMeshAgent*>(this);
}

void NavMeshAgent::PushParams() {
    // Outside the crowd the new value just stays in its field. Inside, this overwrites the speed
    // limit and flags chosen for the last step; BeforeCrowdStep narrows them again for an agent
    // that is awake.
    if (!InCrowd()) return;
    dtCrowdAgentParams p{};
    FillParams(&p);
    mesh_->crowd_->updateAgentParameters(slot_, &p);
}

void NavMeshAgent::SetSpeed(float speed) {
    speed_ = std::max(speed, 0.f);
    PushParams();
}

void NavMeshAgent::SetAcceleration(float acceleration) {
    acceleration_ = std::max(acceleration, 0.f);
    PushParams();
}

void NavMeshAgent::SetRadius(float radius) {
    radius_ = std::max(radius, 0.01f);
    // A Detour crowd is set up for a largest agent radius, so a bigger agent needs the crowd
    // itself to be checked, not just its own parameters.
    if (InCrowd() && radius_ > mesh_->crowdRadius_)
        mesh_->EnsureCrowd(static_cast<int>(mesh_->agents_.size()), radius_);
    else
        PushParams();
}

void NavMeshAgent::SetHeight(float height) {
    height_ = std::max(height, 0.01f);
    PushParams();
}

void NavMeshAgent::SetObstacleAvoidance(ObstacleAvoidance quality) {
    avoidance_ = quality;
    PushParams();
}

bool NavMeshAgent::SetDestination(const Vector3& target) {
    if (!isOnNavMesh()) {
        destination_ = target;
        if (!warnedOffMesh_)
            Log::Warning("NavMeshAgent on '", name(), "': SetDestination needs an enabled agent on the navigation mesh");
        warnedOffMesh_ = true;
        return false;
    }
    // Asked again for the same point (every frame, say): the path being found stays.
    if (hasTarget_ && !targetFailed_ && glm::all(glm::lessThan(glm::abs(target - destination_), Vector3(1e-4f))))
        return true;
    destination_ = target;
    NavMesh& m = *mesh_;
    // A resting agent is left out of the crowd's step, so it has to wake before it is given a
    // target.
    m.Wake(*this);
    // Half extents of the search box. With radius 0.5 and height 1.8 it reaches 2 each way; with
    // radius 1.5 it reaches 3 sideways.
    const float ext[3] = {std::max(2.f, 2 * radius_), std::max(2.f, height_), std::max(2.f, 2 * radius_)};
    dtPolyRef ref = 0;
    float nearest[3];
    m.query_->findNearestPoly(&target.x, ext, m.filter_.get(), &ref, nearest);
    // No polygon near the point: the old target is dropped too, or the agent would go on walking
    // to the previous place. targetFailed_ makes pathStatus report Invalid.
    if (!ref) {
        m.crowd_->resetMoveTarget(slot_);
        hasTarget_ = false;
        targetFailed_ = true;
        return false;
    }
    // The path is found during later crowd steps, so returning true means the request was
    // accepted, not that the point can be reached. destination_ keeps the point as asked, while
    // the crowd gets the snapped one.
    m.crowd_->requestMoveTarget(slot_, ref, nearest);
    hasTarget_ = true;
    targetFailed_ = false;
    settled_ = false;
    return true;
}

void NavMeshAgent::ResetPath() {
    if (InCrowd()) {
        mesh_->Wake(*this);
        mesh_->crowd_->resetMoveTarget(slot_);
    }
    hasTarget_ = false;
    targetFailed_ = false;
    settled_ = false;
}

void NavMeshAgent::SetStopped(bool stopped) {
    if (!stopped && stopped_ && InCrowd()) mesh_->Wake(*this);
    stopped_ = stopped;
    PushParams();
}

bool NavMeshAgent::isOnNavMesh() const {
    // A resting agent counts as on the mesh whatever its crowd state says.
    return InCrowd() && (asleep_ || mesh_->crowd_->getAgent(slot_)->state == DT_CROWDAGENT_STATE_WALKING);
}

bool NavMeshAgent::pathPending() const {
    if (!InCrowd()) return false;
    const unsigned char s = mesh_->crowd_->getAgent(slot_)->targetState;
    return s == DT_CROWDAGENT_TARGET_REQUESTING || s == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
           s == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
}

bool NavMeshAgent::hasPath() const {
    return InCrowd() && mesh_->crowd_->getAgent(slot_)->targetState == DT_CROWDAGENT_TARGET_VALID;
}

NavMeshPathStatus NavMeshAgent::pathStatus() const {
    // Checked first because SetDestination has already reset the crowd's target on failure, which
    // would otherwise read as Complete.
    if (targetFailed_) return NavMeshPathStatus::Invalid;
    if (!InCrowd()) return NavMeshPathStatus::Complete;
    const dtCrowdAgent* ag = mesh_->crowd_->getAgent(slot_);
    if (ag->targetState == DT_CROWDAGENT_TARGET_FAILED) return NavMeshPathStatus::Invalid;
    // Partial also covers a corridor whose last polygon isn't the target's: the path leads only
    // part of the way.
    if (ag->targetState == DT_CROWDAGENT_TARGET_VALID && (ag->partial || ag->corridor.getLastPoly() != ag->targetRef))
        return NavMeshPathStatus::Partial;
    return NavMeshPathStatus::Complete;
}

float NavMeshAgent::remainingDistance() const {
    // Infinite while the path is being found, so a test such as "remaining is below the stopping
    // distance" doesn't take a fresh request for an arrival.
    if (!InCrowd() || pathPending()) return kInfinity;
    NavMesh& m = *mesh_;
    const dtCrowdAgent* ag = m.crowd_->getAgent(slot_);
    if (ag->targetState != DT_CROWDAGENT_TARGET_VALID) return 0;
    float d = CornerDistance(*ag);
    if (ag->ncorners > 0 && (ag->cornerFlags[ag->ncorners - 1] & DT_STRAIGHTPATH_END)) return d < kArrived ? 0.f : d;
    // The corners seen so far do not reach the end: walk the whole corridor.
    static constexpr int kMax = 256;
    // A path with more than 256 points is measured only as far as the buffer holds.
    float points[kMax * 3];
    int count = 0;
    m.query_->findStraightPath(ag->npos, ag->corridor.getTarget(), ag->corridor.getPath(), ag->corridor.getPathCount(),
                               points, nullptr, nullptr, &count, kMax);
    d = 0;
    for (int i = 1; i < count; ++i) d += glm::distance(V(&points[3 * (i - 1)]), V(&points[3 * i]));
    return d;
}

Vector3 NavMeshAgent::velocity() const {
    return InCrowd() ? V(mesh_->crowd_->getAgent(slot_)->vel) : Vector3(0.f);
}

Vector3 NavMeshAgent::desiredVelocity() const {
    return InCrowd() ? V(mesh_->crowd_->getAgent(slot_)->dvel) : Vector3(0.f);
}

Vector3 NavMeshAgent::nextPosition() const {
    // This is the point at the feet, so outside the crowd the base offset is taken off the
    // object's position.
    return InCrowd() ? V(mesh_->crowd_->getAgent(slot_)->npos) : transform()->position() - Vector3(0, baseOffset_, 0);
}

void NavMeshAgent::Move(const Vector3& offset) {
    if (!InCrowd()) return;
    NavMesh& m = *mesh_;
    m.Wake(*this);
    dtCrowdAgent* ag = m.crowd_->getEditableAgent(slot_);
    const Vector3 to = V(ag->npos) + offset;
    if (ag->corridor.movePosition(&to.x, m.query_, m.filter_.get())) dtVcopy(ag->npos, ag->corridor.getPos());
    // A dt of zero writes the position without turning the agent, and records the write so
    // BeforeCrowdStep doesn't take it for a move by the game.
    WriteTransform(m, 0);
}

bool NavMeshAgent::Warp(const Vector3& position) {
    NavMesh* m = registered_ ? mesh_ : nullptr;
    if (!registered_ || !m || !m->query_) return false;
    const auto hit = m->FindNearest(position, std::max(2.f, height_));
    if (!hit) return false;
    // The hit is found before anything is undone, so a failed search leaves the agent and its
    // target as they were. The transform is set between Unplace and Place so the agent rejoins at
    // the new spot, and it needs a new destination afterwards.
    m->Unplace(*this);
    hasTarget_ = false;
    targetFailed_ = false;
    transform()->SetPosition(hit->position + Vector3(0, baseOffset_, 0));
    m->Place(*this);
    return slot_ >= 0;
}

void NavMeshAgent::BeforeCrowdStep(NavMesh& m) {
    Transform& t = *gameObject()->transform();
    if (asleep_) {
        // A sleeping agent stays asleep unless the game touched its transform or it has a valid
        // path to follow.
        if (!(updatePosition_ && t.version() != writtenVersion_) && !WantsToMove(*m.crowd_->getAgent(slot_))) return;
        m.Wake(*this);
    }
    if (m.crowd_->getAgent(slot_)->state == DT_CROWDAGENT_STATE_INVALID) {
        // The mesh under it was rebuilt away: stand on it again where it is, if it is near.
        m.Unplace(*this);
        m.Place(*this);
        if (slot_ < 0) return;
    }
    if (updatePosition_ && t.version() != writtenVersion_) {
        // Moved by the game: slide there over the mesh, or start again there when it is far.
        const Vector3 feet = t.position() - Vector3(0, baseOffset_, 0);
        // A version change that leaves the feet in place, such as a turn, is only noted below and
        // doesn't disturb the path.
        if (glm::distance(feet, writtenPosition_) > 1e-4f) {
            dtCrowdAgent* ag = m.crowd_->getEditableAgent(slot_);
            // A shift of 0.4 slides along the mesh and keeps the corridor; one of 3, or a slide
            // that fails, takes the agent out and places it again.
            if (glm::distance(feet, V(ag->npos)) <= kSlideLimit &&
                ag->corridor.movePosition(&feet.x, m.query_, m.filter_.get())) {
                dtVcopy(ag->npos, ag->corridor.getPos());
            } else {
                m.Unplace(*this);
                m.Place(*this);
                if (slot_ < 0) return;
            }
        }
        writtenVersion_ = t.version();
        writtenPosition_ = feet;
    }
    // Fetched only now, since the placing above may have given the agent another slot.
    dtCrowdAgent* ag = m.crowd_->getEditableAgent(slot_);
    float limit = stopped_ ? 0.f : speed_;
    // Settling lasts only as long as the path it ended; a new request starts afresh.
    if (ag->targetState != DT_CROWDAGENT_TARGET_VALID) settled_ = false;
    if (!stopped_ && ag->targetState == DT_CROWDAGENT_TARGET_VALID && ag->ncorners > 0 &&
        (ag->cornerFlags[ag->ncorners - 1] & DT_STRAIGHTPATH_END)) {
        const float d = CornerDistance(*ag);
        if (d <= kArrived) {
            // Crowd steering only creeps up on the end: step onto it.
            const float* end = &ag->cornerVerts[3 * (ag->ncorners - 1)];
            if (ag->corridor.movePosition(end, m.query_, m.filter_.get())) dtVcopy(ag->npos, ag->corridor.getPos());
            dtVset(ag->vel, 0, 0, 0);
        }
        const float left = d - stoppingDistance_;
        // Once settled, the agent stays so even if others push it off its spot, which keeps it
        // from walking back again and again.
        if (left <= kArrived || settled_ || SettlesAgainstNeighbours(*ag, m)) {
            settled_ = true;
            limit = 0;
        } else if (autoBraking_) {
            // The highest speed from which the agent can still stop in the distance left, v =
            // sqrt(2as): with acceleration 8 and 1 unit to go it is 4, with 0.25 to go it is 2.
            limit = std::min(limit, std::sqrt(2.f * acceleration_ * left));
        }
    }
    ag->params.maxSpeed = limit;
    // Held still, avoidance can only answer "stand"; with nobody near, it can only answer "go on" (the
    // path already keeps off the walls): it is not asked.
    SetFlag(*ag, DT_CROWD_OBSTACLE_AVOIDANCE, avoidance_ != ObstacleAvoidance::None && limit > 0 && ag->nneis > 0);
    // A shortcut seen a few frames late costs a few centimetres; looking every frame costs a ray cast.
    SetFlag(*ag, DT_CROWD_OPTIMIZE_VIS, (m.steps_ + static_cast<std::uint32_t>(slot_)) % kShortcutEvery == 0);
}

// A target whose path is still being found doesn't count as wanting to move.
bool NavMeshAgent::WantsToMove(const dtCrowdAgent& ag) const {
    return !stopped_ && !settled_ && speed_ > 0 && ag.targetState == DT_CROWDAGENT_TARGET_VALID;
}

bool NavMeshAgent::SettlesAgainstNeighbours(const dtCrowdAgent& ag, const NavMesh& m) const {
    // Agents bound for one spot stop when they touch one that already stands there (or stopped so),
    // rather than push into the crowd round it.
    const Vector3 here = V(ag.npos);
    const Vector3 ahead = destination_ - here;
    for (int i = 0; i < ag.nneis; ++i) {
        const NavMeshAgent* other = m.crowdSlots_[static_cast<std::size_t>(ag.neis[i].idx)];
        // Agents that stop this way become settled themselves, so the standing group grows outward
        // as later ones touch it.
        if (!other || !other->settled_) continue;
        const float reach = radius_ + other->radius_;
        // With two radii of 0.5, reach is 1: the destinations may lie up to 2 apart and the agents
        // count as touching up to 1.1 apart, measured without height.
        if (glm::distance(other->destination_, destination_) > 2.f * reach) continue;
        const Vector3 there = V(m.crowd_->getAgent(other->slot_)->npos);
        const Vector3 toOther = there - here;
        if (glm::length(Vector2(toOther.x, toOther.z)) > reach * 1.1f) continue;
        // Only a neighbour on the side of the destination stops the agent; one behind it doesn't
        // block the way.
        if (glm::dot(toOther, ahead) > 0) return true;
    }
    return false;
}

void NavMeshAgent::WriteTransform(NavMesh& m, float dt) {
    const dtCrowdAgent* ag = m.crowd_->getAgent(slot_);
    Transform& t = *gameObject()->transform();
    const Vector3 feet = V(ag->npos);
    const bool touchedByGame = t.version() != writtenVersion_;
    // Counts calls in a row with neither the agent nor the game moving anything; either one starts
    // it again from 0.
    stillFrames_ = !touchedByGame && feet == writtenPosition_ ? stillFrames_ + 1 : 0;
    // An agent standing still is not written again: its object and everything below it stay clean.
    if (updatePosition_ && (touchedByGame || feet != writtenPosition_ || writtenVersion_ == 0))
        t.SetPosition(feet + Vector3(0, baseOffset_, 0));
    if (updateRotation_ && dt > 0) {
        // Holds the velocity over the ground, so v.y is world z. Below, yaw 0 faces +z and 90
        // faces +x.
        const Vector2 v(ag->vel[0], ag->vel[2]);
        if (glm::dot(v, v) > kTurnSpeedFloor * kTurnSpeedFloor) {
            // Our own heading unless the game turned the object since.
            if (touchedByGame || writtenVersion_ == 0) {
                const Vector3 f = t.forward();
                yaw_ = glm::degrees(std::atan2(f.x, f.z));
            }
            const float wanted = glm::degrees(std::atan2(v.x, v.y));
            // Wraps the difference so the turn goes the short way: from yaw 170 to a wanted -170,
            // -340 + 540 = 200, less 180 gives +20 instead of -340.
            const float delta = std::fmod(wanted - yaw_ + 540.f, 360.f) - 180.f;
            if (std::abs(delta) > 0.01f) {
                // At an angular speed of 120 and a frame of 0.02 the agent turns at most 2.4
                // degrees.
                const float step = angularSpeed_ * dt;
                yaw_ += std::clamp(delta, -step, step);
                t.SetRotation(glm::angleAxis(glm::radians(yaw_), Vector3(0, 1, 0)));
            }
        }
    }
    // Recorded after both writes, so the version includes the rotation; taken earlier, the agent's
    // own turn would look like a change by the game.
    writtenPosition_ = feet;
    writtenVersion_ = t.version();
}

}  // namespace engine
