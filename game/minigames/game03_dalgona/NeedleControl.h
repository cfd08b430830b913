#pragma once

#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Core.h"
#include "game/minigames/game03_dalgona/Dalgona.h"

namespace Game3 {

// The needle: while the finger is held it runs along the candy's outline, cutting the outer pieces;
// a hold that lasts too long first shakes it (the warning), then makes it unsteady, and an unsteady
// needle that touches an inner piece cracks the candy.
class NeedleControl : public engine::Behaviour {
public:
    static inline engine::Ref<NeedleControl> I;

    // Where the needle waits, from the tin.
    engine::Vector3 _offsetPosInit{0, 0, 0};
    // Fraction of the outline per second of holding.
    float _speed = 1.f;
    // States "Idle", "Move" and "Shake".
    engine::Ref<engine::Animator> _animator;

    engine::Ref<Dalgona> _dalgona;
    // The inner pieces it has touched, in order; never cleared.
    std::vector<engine::Ref<DalgonaPartIn>> _dalgonaPartInPass;
    bool _isStable = true;
    bool _isActive = false;
    bool _isWaitToActive = false;
    float _timeHold = 0.f;
    float _currentPercent = 0.f;
    int _countPartOutBreak = 0;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;

    void Init(Dalgona* dalgona, const engine::Vector3& casePosition);
    void Active();
    // The shape is done: the play is won.
    void Done();
    // The candy cracked.
    void Lose();
    // The time ran out.
    void BreakDalgona();
    // The final loss.
    void DeActive();
    void OnRevive();

private:
    void PlaceOnSpline();
    void SetAnimSpeed(float speed);
    void PlayAnim(const char* state);
    // The primary pointer, unless its press began over the UI (a button is not the candy).
    bool PointerDown();
    bool PointerHeld() const;

    bool _pressOverUi = false;
};

}  // namespace Game3
