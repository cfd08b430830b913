#pragma once

#include <string>

#include "engine/camera/Camera.h"
#include "game/minigames/game07_smash/Game7Control.h"
#include "game/minigames/game07_smash/SmashSceneBuilder.h"
#include "tests/game/minigames/MiniGameFixture.h"

namespace fifteen::testing {

// The hole smash scene reached through the loading scene, in the lobby, with a stand-in revive offer
// (revive->Accept() pays, Master()->GameOver() declines).
class SmashFixture : public MiniGameFixture {
protected:
    void Boot() { BootLevel(Game7::RegisterScenes, Game7::kSceneIndex); }
    // The player's way in: a tap on the start panel's START button.
    void BootAndStart() {
        Boot();
        TapButton("BtnStart");
        Step();
    }

    static Game7::Game7Control& Control() { return *Game7::Game7Control::I; }
    static Game7::Hole& HoleAt(int i) { return *Control()._allHoles[static_cast<std::size_t>(i)]; }
    static int HoleCount() { return static_cast<int>(Control()._allHoles.size()); }
    static std::string Clock() { return Control().MyPanelInGame()->_tmpTimeCounter->text; }
    static std::string Progress() { return Control().MyPanelInGame()->_tmpProgressValue->text; }

    // Where the pit of a hole shows on the screen.
    static engine::Vector2 ScreenOf(const Game7::Hole& hole) {
        engine::Vector3 pit = hole.transform()->position();
        pit.y = 0.f;
        const engine::Vector3 s = engine::Camera::main()->WorldToScreenPoint(pit);
        return {s.x, s.y};
    }
    // The first open hole, or -1.
    static int OpenHole() {
        for (int i = 0; i < HoleCount(); ++i)
            if (HoleAt(i).IsOpen()) return i;
        return -1;
    }
    void TapHole(int i) { Tap(ScreenOf(HoleAt(i))); }
    // Taps an open hole every `every` seconds, for that long or until play ends.
    void SmashFor(double seconds, double every) {
        for (double t = 0; t < seconds && Playing(); t += every) {
            if (const int open = OpenHole(); open >= 0) TapHole(open);
            if (Playing()) StepSeconds(every);
        }
    }
};

}  // namespace fifteen::testing
