#pragma once

#include "engine/core/Screen.h"
#include "game/minigames/game10_balance/BalanceSceneBuilder.h"
#include "game/minigames/game10_balance/Game10Control.h"
#include "tests/game/minigames/MiniGameFixture.h"

namespace fifteen::testing {

// The balance walk reached through the loading scene, in the lobby, with a stand-in revive offer
// (revive->Accept() pays, Master()->GameOver() declines).
class BalanceFixture : public MiniGameFixture {
protected:
    void Boot() { BootLevel(Game10::RegisterScenes, Game10::kSceneIndex); }
    void BootAndStart() {
        Boot();
        TapButton("BtnStart");
        Step();
    }

    static Game10::Game10Control& Control() { return *Game10::Game10Control::I; }
    static Game10::PlayerControl& Player() { return *Game10::PlayerControl::I; }
    static float Z() { return Player().transform()->position().z; }
    static engine::Vector2 Side(bool right) {
        const float w = static_cast<float>(engine::Screen::width());
        return {right ? w * 0.8f : w * 0.2f, 300.f};
    }
    // Taps the highlighted (correcting) side `perSecond` times a second, as a player watching it does.
    void TapTheBrightSide(double seconds, int perSecond) {
        const int every = 60 / perSecond;
        for (int f = 0; f < seconds * 60 && Playing() && Player()._isActive; f += every) {
            if (Z() >= Player()._rangleBridge.x) Tap(Side(Player()._currentVal < 0.5f));
            Step(every - 2);
        }
    }
};

}  // namespace fifteen::testing
