#pragma once

#include "engine/core/Core.h"
#include "game/minigames/game08_matrix/Tile.h"
#include "game/minigames/game08_matrix/TypeShape.h"
#include "game/shell/characters/Character.h"

namespace Game8 {

// The jumper: from tile to tile on a shape button, onto the win spot after the last row.
class PlayerControl : public engine::Behaviour {
public:
    static inline engine::Ref<PlayerControl> I;

    float _timeJump = 1.f;
    float _delayJump = 0.2f;
    float _heightJump = 2.5f;
    engine::Ref<engine::Transform> _posJumpWin;
    engine::Ref<Plinkar::Character> character;

    void Awake() override;
    // Subscribes to the revive before the controller and the board do.
    void Start() override;
    void OnDestroy() override;

    // False when no jump may start now (a jump under way, the row not ready, the play over).
    bool JumpToShape(TypeShape shape);
    void JumpTo(Tile* tile);
    void JumpToWin();
    void Fall();
    void OnRevive();
    void ShowHideShopCallback(bool shown);

    static constexpr float kFallForce = 100.f;

private:
    engine::Routine IE_Jump(engine::Vector3 to, engine::Ref<Tile> tile, bool toWin);
    void Win();
};

}  // namespace Game8
