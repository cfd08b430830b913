#pragma once

#include "engine/core/Core.h"
#include "engine/ui/Joystick.h"
#include "game/minigames/game15_mingle/CharacterMovement.h"
#include "game/minigames/game15_mingle/ITakeDamage.h"
#include "game/shell/characters/Character.h"

namespace Game15 {

// The player: steered by the floating stick over the navigation mesh while a mingle lets it move.
class PlayerController : public engine::Behaviour, public ITakeDamage {
public:
    static inline engine::Ref<PlayerController> I;

    engine::Ref<Plinkar::Character> character;
    engine::Ref<CharacterMovement> characterMovement;
    engine::Ref<engine::Joystick> joystick;
    engine::Ref<engine::GameObject> tut;
    float rotationSpeed = 12.f;
    engine::Ref<engine::GameObject> boosterSpeedInGame;
    engine::Ref<engine::Transform> hall;
    engine::Vector3 startPos{0, 0, 0};
    bool isActive = false;
    bool inRoom = false;
    bool isDied = false;

    bool IsDied() const { return isDied; }

    void Awake() override;
    void OnDestroy() override;
    void Start() override;
    void Update() override;

    void Init();
    void SetActive(bool active);
    void EndGame();
    void ActiveBoosterSpeed(float increase);
    void Win();
    void SetInRoom(bool value) { inRoom = value; }
    // Up from where the body lies, alive and still; the play's last mingle won by a revive.
    void StandUp();

    void TakeDamage() override;
    void SourceAttack(engine::Transform* source) override;
};

}  // namespace Game15
