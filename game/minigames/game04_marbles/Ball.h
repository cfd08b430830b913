#pragma once

#include "engine/core/Core.h"
#include "engine/mesh/Bounds.h"
#include "engine/physics/Rigidbody.h"

namespace Game4 {

// A thrown marble: thrown once, watched for rest from a second after the throw, and reporting rest
// once. It stays on the field afterwards and still counts in the hole when knocked in or out.
class Ball : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> _trail;
    bool isEnemy = false;
    bool _isStop = true;
    // The yard in world space: a thrown ball outside it has left the play and reports rest at once.
    engine::Bounds _yard{{0, 0, 0}, {1e6f, 1e6f, 1e6f}};

    // Raised once per thrown ball, when it has come to rest (or left the yard, or run out of time).
    static inline engine::Event<> OnStopEvent;

    static constexpr float kWatchDelay = 1.f;
    static constexpr float kStopSpeed = 0.5f;
    static constexpr float kTrailSpeed = 1.f;
    // Game time after its throw by which a ball reports rest whatever it is doing.
    static constexpr float kMaxRollTime = 8.f;

    void Awake() override;
    void LateUpdate() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void OnCollisionEnter(const engine::Collision& collision) override;

    void ThrowBall(const engine::Vector3& force);

    bool thrown() const { return _thrown; }
    bool reported() const { return _reported; }
    engine::Rigidbody* rigidbody() const { return _rigidbody.get(); }

private:
    void ReportStop();
    void CountInHole(int change);

    engine::Ref<engine::Rigidbody> _rigidbody;
    float _throwTime = 0;
    bool _thrown = false;
    bool _reported = false;
};

}  // namespace Game4
