#pragma once

#include "engine/core/Core.h"
#include "game/shell/characters/Soldier.h"

class enemCtr;

namespace Game1 {

// A guard beside the doll: raises the gun at every red light and stands again 2 s later.
class EnemyShooter : public engine::Behaviour {
public:
    static constexpr float kShootSeconds = 2.f;

    engine::Ref<Plinkar::Soldier> soldier;
    engine::Ref<enemCtr> boss;

    void Shoot();

    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine IE_Shoot();
};

}  // namespace Game1
