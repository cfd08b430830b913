/*
 * Declares the round controller of the walk and publishes the live instance through I, which the
 * walker uses to reach the in-game panel. The win and game over hooks only start coroutines, so
 * their caller does not wait for the result to load.
 */
#pragma once

#include <string>

#include "engine/core/Core.h"
#include "game/core/GamePlayControl.h"
#include "game/minigames/game10_balance/PanelInGame.h"
#include "game/minigames/game10_balance/PlayerControl.h"

namespace Game10 {

// The balance walk over the river.
class Game10Control : public GamePlayControl {
public:
    static inline engine::Ref<Game10Control> I;

    engine::Ref<Game10::PlayerControl> _playerControl;

    Game10::PanelInGame* MyPanelInGame() const { return _myPanelInGame.get(); }

    void Awake() override { I = this; }
    void OnDestroy() override;

    void OnInit() override;
    void OnActive() override;
    void OnGameWin() override { StartCoroutine(IE_GameWin()); }
    void OnGameOver() override { StartCoroutine(IE_GameOver()); }
    void OnReloadGame() override {}
    std::string GetGameName() override { return "10_Balance"; }

private:
    engine::Routine IE_GameWin();
    engine::Routine IE_GameOver();

    // Filled in OnInit; null before that, or when the base class holds a panel of another type.
    engine::Ref<Game10::PanelInGame> _myPanelInGame;
};

}  // namespace Game10
