#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/core/Screen.h"
#include "engine/data/Prefs.h"
#include "game/core/follow/CameraControl.h"
#include "game/minigames/game02_glassbridge/AIPlayer.h"
#include "game/minigames/game02_glassbridge/AIPlayerController.h"
#include "game/minigames/game02_glassbridge/Game2Control.h"
#include "game/minigames/game02_glassbridge/GlassBridgeScenes.h"
#include "game/minigames/game02_glassbridge/PlayerControl.h"
#include "tests/game/minigames/MiniGameFixture.h"

namespace fifteen::testing {

// The glass bridge reached through the loading scene, in the lobby, with the core's stand-in revive
// offer (revive->Accept() pays, Master()->GameOver() declines) unless UseShellRevive(). Glasses are
// tapped where the camera shows them.
class GlassBridgeFixture : public MiniGameFixture {
protected:
    void SetUp() override {
        MiniGameFixture::SetUp();
        engine::Screen::SetSize(1080, 1920);
    }

    // The level record the next play takes.
    static void SetLevelCounter(int value) { engine::Prefs::SetInt(Game2::Game2Control::kLevelKey, value); }

    void Boot() { BootLevel(Game2::RegisterScenes, Game2::kSceneIndex); }
    void BootAndStart() {
        Boot();
        Master()->StartGame();
        Step();
    }
    // Until the reveal is over and the first row can be jumped on.
    void WaitForReveal() {
        ASSERT_TRUE(RunUntil([] { return Row(0) && Row(0)->IsCanJump(); }, 10) < 10)
            << "the reveal did not end";
    }
    void StartAndReveal() {
        BootAndStart();
        WaitForReveal();
    }

    // Takes the bots off the bridge, for tests that need its glasses as the player leaves them.
    static void StopBots() {
        for (Game2::AIPlayer* bot : Bots()) bot->gameObject()->SetActive(false);
    }

    static Game2::Game2Control& Control() { return *Game2::Game2Control::I; }
    static Game2::PlayerControl& Player() { return *Game2::PlayerControl::I; }
    static Game2::GameLevel& Level() { return *Control().GetGameLevel(); }
    static Game2::Step* Row(int index) {
        Game2::Game2Control* control = Game2::Game2Control::I.get();
        Game2::GameLevel* level = control ? control->GetGameLevel() : nullptr;
        return level ? level->StepAt(index) : nullptr;
    }
    static int Rows() { return Level().StepCount(); }
    static Game2::StepObject* TrueGlass(int row) { return Row(row)->TrueStepObject(); }
    static Game2::StepObject* WrongGlass(int row) {
        for (const auto& g : Row(row)->StepObjects())
            if (!g->IsTrueMove() && !g->IsBroken()) return g.get();
        return nullptr;
    }
    static std::string Countdown() { return Control().MyPanelInGame()->_tmpCountDown->text; }
    static std::vector<Game2::AIPlayer*> Bots() {
        return engine::Object::FindObjectsOfType<Game2::AIPlayer>();
    }
    static bool Limp() {
        const auto* movement = Player().character->Movement().get();
        return movement && movement->ragdoll && movement->ragdoll->active();
    }

    // Where the camera shows the middle of a glass's top, in screen pixels.
    static engine::Vector2 OnScreen(const Game2::StepObject* glass) {
        const engine::Vector3 p = engine::Camera::main()->WorldToScreenPoint(glass->transform()->position());
        return {p.x, p.y};
    }
    void TapGlass(const Game2::StepObject* glass) { Tap(OnScreen(glass)); }

    // Taps the true glass of rows [from, to) (to the last row when to < 0), each `pause` seconds after it
    // opens; false if a row never opened.
    bool CrossByTaps(int from = 0, int to = -1, double pause = 0.1) {
        const int last = to < 0 ? Rows() : to;
        for (int r = from; r < last; ++r) {
            if (!WaitForRow(r)) return false;
            StepSeconds(pause);
            TapGlass(TrueGlass(r));
        }
        return true;
    }
    // Until row r can be jumped on and the player stands ready; false if it never happens.
    bool WaitForRow(int r, double seconds = 10) {
        return RunUntil([r] { return Row(r)->IsCanJump() && Player()._isCanJump; }, seconds) < seconds;
    }
    // Taps the true glass of every row from `from`, then waits for the play to end in a win.
    bool WinByTaps(int from = 0, double pause = 0.1) {
        if (!CrossByTaps(from, -1, pause)) return false;
        RunUntil([] { return !Playing(); }, 5);
        return Master()->TypeStateGame() == TypeStateGame::GameWin;
    }
};

}  // namespace fifteen::testing
