#pragma once

#include <functional>
#include <string>

#include "engine/camera/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/minigames/game03_dalgona/CameraControl.h"
#include "game/minigames/game03_dalgona/DalgonaCase.h"
#include "game/minigames/game03_dalgona/DalgonaSceneBuilder.h"
#include "game/minigames/game03_dalgona/DalgonaTuning.h"
#include "game/minigames/game03_dalgona/Game3Control.h"
#include "game/shell/panels/PanelStart.h"
#include "tests/game/minigames/MiniGameFixture.h"

namespace fifteen::testing {

// The dalgona scene reached through the loading scene, in the lobby, with a stand-in revive offer
// (revive->Accept() pays, Master()->GameOver() declines). The player's moves are taps on the screen:
// the start button, a tin where the camera shows it, and holds of the needle anywhere over the candy.
class DalgonaFixture : public MiniGameFixture {
protected:
    using T = Game3::DalgonaTuning;

    void Boot() { BootLevel(Game3::RegisterScenes, Game3::kSceneIndex); }

    static Game3::Game3Control& Control() { return *Game3::Game3Control::I; }
    static Game3::NeedleControl& Needle() { return *Control().NeedleControl(); }
    static Game3::PlayerControl& Player() { return *Game3::PlayerControl::I; }
    static Game3::PanelInGame& Hud() { return *Control().MyPanelInGame(); }
    static std::string CountDown() { return Hud()._tmpCountDown->text; }
    static bool WarningShown() { return Hud()._warningObject->activeSelf(); }
    static bool TutorialShown() { return Hud()._tutObject->activeSelf(); }
    static bool BoardShown() {
        return Hud()._tmpCountDown->transform()->parent()->gameObject()->activeSelf();
    }
    static Game3::Dalgona* Candy() { return Needle()._dalgona.get(); }

    static engine::Button* NamedButton(const std::string& name) {
        for (engine::Button* b : engine::Object::FindObjectsOfType<engine::Button>())
            if (b->gameObject()->name() == name) return b;
        return nullptr;
    }
    void TapStart() { TapOn(NamedButton("BtnStart")); }

    // Where the main camera shows a world point now, in screen pixels.
    static engine::Vector2 OnScreen(const engine::Vector3& world) {
        const engine::Vector3 p = engine::Camera::main()->WorldToScreenPoint(world);
        return {p.x, p.y};
    }
    static Game3::DalgonaCase* Tin(int i) {
        for (Game3::DalgonaCase* tin : engine::Object::FindObjectsOfType<Game3::DalgonaCase>())
            if (tin->gameObject()->name() == "DalgonaCase" + std::to_string(i)) return tin;
        return nullptr;
    }
    void TapTin(int i) { Tap(OnScreen(Tin(i)->transform()->position())); }

    // From the lobby: start, wait out the camera's flight, open tin `tin` and wait for the zoom; the
    // needle then waits for the first press.
    void PlayToNeedle(int tin = 1) {
        TapStart();
        RunUntil([] { return Player()._isActive; }, 6);
        // The last move to the tins is still under way when the tins can be chosen.
        StepSeconds(T::kPoseTime + 0.1);
        TapTin(tin);
        RunUntil([] { return Needle()._isWaitToActive; }, 3);
    }

    // Holds a finger on the candy for `seconds` (or until stop() holds), then lifts it.
    void Hold(double seconds, const std::function<bool()>& stop = {}) {
        TouchDown(ScreenMiddle());
        RunUntil([&] { return stop && stop(); }, seconds - frameDt);
        TouchUp(ScreenMiddle());
    }
    // Holds for `hold` seconds with a pause of `pause` between holds, until done() or the time is up.
    void HoldAndRelease(double hold, double pause, const std::function<bool()>& done, double seconds) {
        for (double t = 0; t < seconds && !done(); t += hold + pause) {
            Hold(hold, done);
            RunUntil(done, pause);
        }
    }
    static bool Tracing() { return Needle()._isActive || Needle()._isWaitToActive; }
    // Lets go as soon as the warning shows, and presses again after `pause`.
    void TraceCarefully(double pause, double seconds) {
        for (double t = 0; t < seconds && Playing() && Tracing();) {
            TouchDown(ScreenMiddle());
            t += frameDt + RunUntil([] { return WarningShown() || !Needle()._isActive; }, 10);
            TouchUp(ScreenMiddle());
            t += frameDt + RunUntil([] { return false; }, pause);
        }
    }
};

}  // namespace fifteen::testing
