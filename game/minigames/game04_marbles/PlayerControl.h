#pragma once

#include "engine/core/Core.h"
#include "engine/core/Prefab.h"
#include "engine/particles/ParticleSystem.h"
#include "game/minigames/game04_marbles/Ball.h"
#include "game/minigames/game04_marbles/BotController.h"
#include "game/minigames/game04_marbles/InputThrowBall.h"
#include "game/shell/characters/Character.h"
#include "game/shell/components/BloodPS.h"

namespace Game4 {

// The player's side and the turn order: the player throws by a swipe, then the bot, in turn, until
// every ball of the set has been thrown and has come to rest.
class PlayerControl : public engine::Behaviour {
public:
    static inline engine::Ref<PlayerControl> I;

    // Extra balls per side from a booster.
    int AmountCheatBall = 0;
    engine::Ref<BotController> botController;
    engine::Ref<InputThrowBall> inputThrowBall;
    // Throws in a set, both sides together, and balls per side.
    int _totalTurnBall = 6;
    int _totalBallCharacter = 3;
    // Turns the swipe (x, y, 0) into the launch force.
    engine::Vector3 desiredBallLaunchAngle{0, 45, 0};
    engine::Ref<engine::Transform> _posCreateBall;
    engine::Prefab _ballPrefab;
    engine::Ref<Ball> _currentBall;
    engine::Ref<engine::ParticleSystem> _fxBlood;
    engine::Ref<BloodPS> bloodPS;
    engine::Ref<engine::Transform> body;
    engine::Ref<Plinkar::Character> character;
    int _countBallThrowPlayer = 0;
    int _countBallThrowBot = 0;
    engine::Vector3 rotatedVector{0, 0, 0};

    // The swipe's height is capped here, so a long swipe throws no harder than this.
    static constexpr float kMaxSwipeY = 1000.f;
    static constexpr float kNextTurnDelay = 1.f;
    static constexpr float kReviveInputDelay = 0.2f;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void CreateNewBall();
    void Init();
    void Active();
    void Deactive();
    void SetBoosterInGame();
    void ThrowBall(engine::Vector3 swipe);
    void BallStop();
    void Win();
    void Lose();
    void OnRevive();
    void ShowHideShopCallback(bool show);

private:
    engine::Routine ShowInputAfter(float seconds, bool newBall);
    void ShowInput(bool show);
    void ShowCounters();
    Plinkar::CharacterMovement* Movement() const;
};

}  // namespace Game4
