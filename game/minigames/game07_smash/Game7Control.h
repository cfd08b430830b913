#pragma once

#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "game/core/GamePlayControl.h"
#include "game/minigames/game07_smash/GameLevel.h"
#include "game/minigames/game07_smash/Hole.h"
#include "game/minigames/game07_smash/PanelInGame.h"
#include "game/minigames/game07_smash/PlayerControl.h"

namespace Game7 {

inline constexpr const char* kLevelKey = "LEVEL_GAME_7";

// Hole smash: the holes open on their timers and the player smashes the goal's worth of them before
// the countdown ends.
class Game7Control : public GamePlayControl {
public:
    static inline engine::Ref<Game7Control> I;

    std::vector<GameLevel> _allGameLevels;
    std::vector<engine::Ref<Hole>> _allHoles;
    engine::Ref<PlayerControl> _playerControl;
    GameLevel _gameLevel;
    float _timePlay = 0.f;
    int _currentHitSuccess = 0;

    // A revive after the time ran out leaves this much on the countdown.
    static constexpr float kReviveTime = 10.f;

    Game7::PanelInGame* MyPanelInGame() const { return _myPanelInGame.get(); }

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    void HitOne();
    void EndGame();

    void Revive() override;
    void OnInit() override;
    void OnActive() override;
    void OnGameWin() override;
    void OnGameOver() override;
    void OnReloadGame() override {}
    std::string GetGameName() override { return "7_Smash"; }

private:
    engine::Routine IE_GameWin();
    engine::Routine IE_GameOver();
    void ShowProgress();

    engine::Ref<Game7::PanelInGame> _myPanelInGame;
};

}  // namespace Game7
