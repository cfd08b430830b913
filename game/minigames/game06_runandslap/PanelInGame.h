#pragma once

#include "engine/ui/Text.h"
#include "game/core/panels/PanelBase.h"
#include "game/minigames/game06_runandslap/UIHPBar.h"

namespace Game6 {

// The heads-up display of play: both health bars, the low-health warning and the duel tutorial.
class PanelInGame : public PanelBase {
public:
    engine::Ref<UIHPBar> _playerHPBar;
    engine::Ref<UIHPBar> _enemyHPBar;
    engine::Ref<engine::Text> _tmpEnemyName;
    engine::Ref<engine::GameObject> _warning;
    engine::Ref<engine::GameObject> _tutFight;
    bool _isForceHideWarning = false;

    UIHPBar* PlayerHPBar() const { return _playerHPBar.get(); }
    UIHPBar* EnemyHPBar() const { return _enemyHPBar.get(); }

    void UpdateUIPlayerHpBar(float value);
    void SetActiveWarning(bool show, bool forceHide);
    void ShowTutFight();
};

}  // namespace Game6
