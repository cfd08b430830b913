#pragma once

#include "game/core/panels/PanelBase.h"
#include "game/minigames/game04_marbles/UIPowerBar.h"
#include "game/minigames/game04_marbles/UIProgressCountBall.h"

namespace Game4 {

// The heads-up display of play: both sides' ball counters, and a power bar that play leaves hidden.
class PanelInGame : public PanelBase {
public:
    engine::Ref<Game4::UIPowerBar> _uIPowerBar;
    engine::Ref<Game4::UIProgressCountBall> _uIProgressCountBall;
    engine::Ref<Game4::UIProgressCountBall> _uIProgressCountBallEnemy;
    // The in-game booster button, put away once the result is known.
    engine::Ref<engine::GameObject> _booster;

    Game4::UIPowerBar* UIPowerBar() const { return _uIPowerBar.get(); }
    Game4::UIProgressCountBall* UIProgressCountBall() const { return _uIProgressCountBall.get(); }
    Game4::UIProgressCountBall* UIProgressCountBallEnemy() const { return _uIProgressCountBallEnemy.get(); }

    void ActiveForceBar(bool isActive);
};

}  // namespace Game4
