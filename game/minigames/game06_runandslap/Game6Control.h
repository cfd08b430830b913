#pragma once

#include <string>

#include "engine/core/Core.h"
#include "game/core/GamePlayControl.h"
#include "game/minigames/game06_runandslap/EnemyControl.h"
#include "game/minigames/game06_runandslap/PanelInGame.h"
#include "game/minigames/game06_runandslap/PlayerControl.h"

namespace Game6 {

// Run and slap: a run that drains health, then a slap duel at the checkpoint.
class Game6Control : public GamePlayControl {
public:
    static inline engine::Ref<Game6Control> I;

    engine::Ref<engine::GameObject> _nativeAdsContainer;
    engine::Ref<Game6::PlayerControl> _playerControl;
    engine::Ref<Game6::EnemyControl> _enemyControl;
    engine::Ref<engine::Transform> _enemyFightPoint;
    // No slap may start: set by a final blow and by a revive in the run, cleared when the duel is prepared.
    bool FightStop = false;

    Game6::PlayerControl* PlayerControl() const { return _playerControl.get(); }
    Game6::EnemyControl* EnemyControl() const { return _enemyControl.get(); }
    Game6::PanelInGame* MyPanelInGame() const { return _myPanelInGame.get(); }

    void Awake() override;
    void OnDestroy() override;

    void PrepareFight();

    void OnInit() override;
    void OnActive() override;
    void OnGameWin() override;
    void OnGameOver() override;
    void OnReloadGame() override {}
    std::string GetGameName() override { return "6_RunAndSlap"; }

    static constexpr float kCameraToDuel = 1.5f;

private:
    engine::Routine IE_PrepareFight();
    engine::Routine IE_GameWin();
    engine::Routine IE_GameOver();

    engine::Ref<Game6::PanelInGame> _myPanelInGame;
};

}  // namespace Game6
