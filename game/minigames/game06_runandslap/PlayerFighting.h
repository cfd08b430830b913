/*
 * Holds the duel's state for the player, split into three flags that PlayerControl and the
 * animation callback change from outside the tap handling.
 */
#pragma once

#include <string>

#include "engine/core/Core.h"
#include "game/minigames/game06_runandslap/DetectorAnimationEvent.h"
#include "game/shell/characters/Character.h"

namespace Game6 {

// The player's side of the duel: a tap slaps, the slap's impact hurts the opponent.
class PlayerFighting : public engine::Behaviour {
public:
    float _damage = 0.15f;
    engine::Ref<engine::Transform> _posPlayerFight;
    engine::Ref<Plinkar::Character> character;
    engine::Ref<DetectorAnimationEvent> _detectorAnimEvent;
    bool _isActive = false;
    // True when the next tap may slap. It starts false, so taps do nothing until the walk to the
    // ring is over.
    bool _actionDone = false;
    // True from the tap of the finishing slap until its impact; PlayerControl ignores damage
    // meanwhile.
    bool _inActionFinal = false;

    bool IsActive() const { return _isActive; }
    void SetActive(bool isActive) { _isActive = isActive; }
    bool InActionFinal() const { return _inActionFinal; }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void MoveToPosFight();
    void OnFinishHit(const std::string& text);

    static constexpr float kWalkSeconds = 1.5f;
    static constexpr float kTurnSeconds = 0.25f;
};

}  // namespace Game6
