#pragma once

#include <string>

#include "game/core/GamePlayControl.h"

namespace Game1 {

// The red light, green light controller: play starts with the display's start button; the player's
// win and death routines end the play.
class Game1Control : public GamePlayControl {
public:
    static inline engine::Ref<Game1Control> I;

    void Revive() override;
    void OnInit() override;
    void OnActive() override;
    void OnGameWin() override;
    void OnGameOver() override;
    void OnReloadGame() override;
    std::string GetGameName() override { return "1_RedGreenLight"; }

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Game1
