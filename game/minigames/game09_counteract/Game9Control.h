/*
 * Declares the controller that ties the arena together. Opponents report their deaths to it
 * through the shared reference I, and queries for opponents are passed on to EnemyHandle. The
 * level values, elapsed time and kills it holds decide the round.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "game/core/GamePlayControl.h"
#include "game/core/utils/LevelRecords.h"
#include "game/minigames/game09_counteract/CharacterControl.h"
#include "game/minigames/game09_counteract/EnemyHandle.h"
#include "game/minigames/game09_counteract/GameLevel.h"
#include "game/minigames/game09_counteract/PanelInGame.h"

namespace Game9 {

// Shared with the wall climb, whose wins move this mini-game to its next record too.
inline constexpr const char* kLevelKey = LevelRecords::kLevelGame9;

// The knife arena: the goal's worth of kills before the countdown ends.
class Game9Control : public GamePlayControl {
public:
    // Set in Awake and cleared in OnDestroy, so users must check it for null outside that span.
    static inline engine::Ref<Game9Control> I;

    std::vector<GameLevel> _allGameLevels;
    // Lowest and highest x at which opponents are created; _rangeZ does the same for z.
    engine::Vector2 _rangeX{-6, 6};
    engine::Vector2 _rangeZ{-6, 6};
    engine::Ref<CharacterControl> _characterControl;
    engine::Ref<EnemyHandle> _enemyHandle;
    // The round's own copy of its record; AddMoreTime and Revive raise its Time.
    GameLevel _gameLevel;
    // Seconds played, counting up. The time left is _gameLevel.Time minus this, so adding to
    // either limit or clock shifts the end.
    float _timePlay = 0.f;
    int _currentEnemyDie = 0;
    bool _isStopTimer = false;

    Game9::PanelInGame* MyPanelInGame() const { return _myPanelInGame.get(); }

    void Awake() override { I = this; }
    void OnDestroy() override;
    void Update() override;

    void EnemyDie();
    void AddMoreTime(int seconds) { _gameLevel.Time += static_cast<float>(seconds); }
    EnemyBot* GetEnemyInRangle(engine::Vector3 point, float range) const;
    EnemyBot* GetEnemyNearest(engine::Vector3 point) const;

    void Revive() override;
    void OnInit() override;
    void OnActive() override;
    void OnGameWin() override;
    void OnGameOver() override { StartCoroutine(IE_GameOver()); }
    void OnReloadGame() override {}
    std::string GetGameName() override { return "9_Counteract"; }

    static constexpr float kReviveTime = 10.f;

private:
    engine::Routine IE_GameWin();
    engine::Routine IE_GameOver();
    void ShowProgress();

    // The base class's panel under its real type, resolved in OnInit; until then MyPanelInGame
    // returns null.
    engine::Ref<Game9::PanelInGame> _myPanelInGame;
};

}  // namespace Game9
