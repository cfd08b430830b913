#pragma once

#include <string>

#include "engine/core/Core.h"
#include "game/core/GamePlayControl.h"

namespace Game13 {

// The runaway crowd: hold to run, steer past the road's hazards, gather grey members, and outnumber
// the castle's soldiers at the end.
class Game13Controller : public GamePlayControl {
public:
    static inline engine::Ref<Game13Controller> I;

    engine::Ref<engine::GameObject> fxWin;
    bool IsInLastFight = false;

    static bool InLastFight() {
        Game13Controller* control = I.get();
        return control && control->IsInLastFight;
    }

    void Awake() override { I = this; }
    void OnDestroy() override;

    void OnInit() override;
    void OnActive() override;
    void OnGameWin() override { StartCoroutine(IE_GameWin()); }
    void OnGameOver() override { StartCoroutine(IE_GameOver()); }
    void OnReloadGame() override {}
    std::string GetGameName() override { return "13_Runaway"; }

    static constexpr const char* kWinKey = "WIN_GAME_13";

private:
    engine::Routine IE_GameWin();
    engine::Routine IE_GameOver();
};

}  // namespace Game13
