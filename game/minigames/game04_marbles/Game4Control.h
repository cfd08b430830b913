#pragma once

#include <string>
#include <vector>

#include "engine/camera/CameraBrain.h"
#include "engine/core/Core.h"
#include "engine/core/Prefab.h"
#include "game/core/GamePlayControl.h"
#include "game/minigames/game04_marbles/BotController.h"
#include "game/minigames/game04_marbles/InputThrowBall.h"
#include "game/minigames/game04_marbles/PanelInGame.h"
#include "game/minigames/game04_marbles/PlayerControl.h"

namespace Game4 {

// A level's pre-placed balls: how many the bot has on the field and how many of them lie in the hole.
struct GameLevel {
    int PlayerBall = 0;
    int EnemyBall = 0;
    int EnemyBallInGoal = 0;
};

// The marbles duel: the player and a bot take turns throwing balls at a hole; when every ball has
// come to rest, more balls in the hole wins and a tie loses.
class Game4Control : public GamePlayControl {
public:
    enum class CameraPosType { Start = 0, Play = 1, Win = 2, Lose = 3 };

    static inline engine::Ref<Game4Control> I;
    // Raised at the result: true when the player won.
    static inline engine::Event<bool> OnEndGameEvent;

    static constexpr const char* kLevelKey = "LEVEL_GAME_4";

    std::vector<GameLevel> _allLevels;
    GameLevel _gameLevel;
    engine::Ref<PlayerControl> _playerControl;
    engine::Ref<BotController> _botController;
    engine::Ref<InputThrowBall> inputThrowBall;
    engine::Ref<engine::Transform> _posHole;
    engine::Prefab _enemyBallPrefab;
    engine::Vector2 _randomPosEnemyX{0, 0};
    engine::Vector2 _randomPosEnemyZ{0, 0};
    // One per CameraPosType, in its order.
    std::vector<engine::Ref<engine::GameObject>> camPositions;
    engine::Ref<engine::CameraBrain> _cameraBrain;
    int PlayerBallInGoal = 0;
    int EnemyBallInGoal = 0;

    static constexpr float kEndViewDelay = 0.5f;
    static constexpr float kWinHold = 3.5f;
    static constexpr float kLoseHold = 2.5f;
    static constexpr float kEnemyBallDepth = 0.5f;
    static constexpr float kEnemyBallHeight = 0.15f;

    Game4::PanelInGame* MyPanelInGame() const { return _myPanelInGame.get(); }

    void Awake() override;
    void OnDestroy() override;

    void OnInit() override;
    void OnActive() override;
    void OnGameWin() override;
    void OnGameOver() override;
    void OnReloadGame() override {}
    std::string GetGameName() override { return "4_ThrowBall"; }

    void SetCamPos(CameraPosType type);
    // Every ball of the set has come to rest: more in the hole wins, a tie loses.
    void EndGame();
    // Lays out the level's pre-placed balls of the bot; play does not call it.
    void CreteEnemyBall();

private:
    engine::Routine SetupInputAfterBlend();
    engine::Routine IE_GameWin();
    engine::Routine IE_GameOver();
    void PutAwayBooster();

    engine::Ref<Game4::PanelInGame> _myPanelInGame;
};

}  // namespace Game4
