#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/ui/Button.h"
#include "game/core/GamePlayControl.h"
#include "game/minigames/game11_wallclimb/GameLevel.h"
#include "game/minigames/game11_wallclimb/Level.h"
#include "game/minigames/game11_wallclimb/PanelInGame.h"

namespace Game11 {

class PlayerControl;

// The wall climb: reach the checkpoint at the top of the record's map before its time runs out.
// The map loads beside the scene; the start button waits for it.
class Game11Control : public GamePlayControl {
public:
    static inline engine::Ref<Game11Control> I;

    std::vector<Game11::GameLevel> _allGameLevels;
    engine::Ref<Game11::PlayerControl> _playerControl;
    Game11::GameLevel _gameLevel;
    float _timePlay = 0.f;
    engine::Ref<Game11::Level> _level;
    std::shared_ptr<engine::AsyncOperation> _asyncOperation;
    // The start panel's button, made usable once the map is in.
    engine::Ref<engine::Button> _btnStart;

    const Game11::GameLevel& GameLevel() const { return _gameLevel; }
    Game11::Level* Level() const { return _level.get(); }
    Game11::PanelInGame* MyPanelInGame() const { return _myPanelInGame.get(); }

    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

    void OnInit() override;
    void OnActive() override;
    void OnGameWin() override;
    void OnGameOver() override { StartCoroutine(IE_GameOver()); }
    void OnReloadGame() override {}
    std::string GetGameName() override { return "11_Climb"; }

    static constexpr int kLoadPriority = 100;

private:
    engine::Routine IE_LoadMap();
    engine::Routine IE_GameWin();
    engine::Routine IE_GameOver();
    void ReleaseMap();

    engine::Ref<Game11::PanelInGame> _myPanelInGame;
};

}  // namespace Game11
