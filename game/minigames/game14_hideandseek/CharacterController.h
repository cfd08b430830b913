#pragma once

#include <vector>

#include "engine/core/Core.h"
#include "engine/mesh/TextMesh.h"
#include "engine/physics/Collider.h"
#include "game/core/view/FieldOfView.h"
#include "game/shell/characters/Character.h"
#include "game/shell/characters/Soldier.h"

namespace Game14 {

// What every character of the yard shares: the seeker's count and search, the cage, the rescue by a
// free hider's touch.
class CharacterController : public engine::Behaviour {
public:
    engine::Ref<Plinkar::Character> character;
    engine::Ref<Plinkar::Soldier> soldier;
    engine::Ref<engine::Collider> _col;
    engine::Ref<engine::GameObject> _cage;
    engine::Ref<FieldOfView> _fieldOfView;
    engine::Ref<engine::TextMesh> _timeActionTxt;
    engine::Ref<engine::GameObject> _point;
    float _scaleTarget = 1.5f;
    float _timeAction = 3.f;
    bool IsAction = false;
    bool IsBot = false;
    bool HaveShield = false;
    std::vector<engine::Ref<CharacterController>> _charsTarget;

    static constexpr float kCountStep = 2.f;

    // Free, unshielded and not otherwise spared: the seeker may chase this one.
    virtual bool IsHunted() const { return IsAction && !HaveShield; }
    bool IsCaged() const;

    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;

    virtual void BotAction();
    virtual void FoundIt();
    virtual void FindTargetsInViewRadius();
    virtual void FindVisibleTargets();
    virtual void FoundTarget(engine::Transform* target) { (void)target; }
    virtual void Save();
    virtual void StopAction() { IsAction = false; }

protected:
    void PlayIdle();
    void PlayRun();

private:
    engine::Routine IE_BotAction();
};

}  // namespace Game14
