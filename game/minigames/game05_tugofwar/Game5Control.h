#pragma once

#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "game/core/GamePlayControl.h"
#include "game/minigames/game05_tugofwar/Game5Character.h"
#include "game/minigames/game05_tugofwar/PanelInGame.h"
#include "game/minigames/game05_tugofwar/PlayerControl.h"

namespace Game5 {

// The tug of war: two teams pull a rope over a gap; a rope end or the clock decides the match.
class Game5Control : public GamePlayControl {
public:
    static inline engine::Ref<Game5Control> I;

    engine::Ref<PlayerControl> _playerControl;
    // The whole rope, and the broken one shown at the end.
    engine::Ref<engine::GameObject> _mainRope;
    engine::Ref<engine::GameObject> _breakRope;
    float _totalTime = 45.f;
    std::vector<engine::Ref<Game5Character>> _playerTeams;
    std::vector<engine::Ref<Game5Character>> _enemyTeams;
    float _timePlay = 0.f;

    // A revive after the clock ran out gives this much time again.
    static constexpr float kReviveTime = 10.f;

    Game5::PanelInGame* MyPanelInGame() const { return _myPanelInGame.get(); }

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    void Revive() override;
    void OnInit() override;
    void OnActive() override;
    void OnGameWin() override;
    void OnGameOver() override;
    void OnReloadGame() override {}
    std::string GetGameName() override { return "5_TugOfWar"; }

private:
    engine::Routine WinRoutine();
    engine::Routine LoseRoutine();
    void EndPull();

    engine::Ref<Game5::PanelInGame> _myPanelInGame;
    bool _isTimeOut = false;
};

}  // namespace Game5
