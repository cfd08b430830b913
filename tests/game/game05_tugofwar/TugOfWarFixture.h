#pragma once

#include <functional>
#include <string>

#include "engine/core/Screen.h"
#include "engine/physics/Rigidbody.h"
#include "game/minigames/game05_tugofwar/Game5Control.h"
#include "game/minigames/game05_tugofwar/PlayerControl.h"
#include "game/minigames/game05_tugofwar/TugOfWarSceneBuilder.h"
#include "game/minigames/game05_tugofwar/TugOfWarTuning.h"
#include "game/shell/revive/ReviveOfferHook.h"
#include "game/shell/revive/UIButtonRevive.h"
#include "tests/game/core/SoundManagerFixture.h"

namespace fifteen::testing {

// The tug of war scene reached through the loading scene, in the lobby, with a stand-in revive offer
// (revive->Accept() pays, Master()->GameOver() declines). Taps land in the middle of the screen.
class TugOfWarFixture : public SoundManagerFixture {
protected:
    void SetUp() override {
        SoundManagerFixture::SetUp();
        engine::SceneTable::Register(Game5::kSceneIndex, Game5::kSceneName, Game5::BuildTugOfWarScene);
    }

    void Boot() {
        BootInto({Game5::kSceneIndex});
        Step();
    }
    void BootAndStart() {
        Boot();
        Master()->StartGame();
        Step();
    }

    static Game5::Game5Control& Control() { return *Game5::Game5Control::I; }
    static Game5::PlayerControl& Player() { return *Game5::PlayerControl::I; }
    static float RopeZ() { return Player().RopeZ(); }
    static bool Playing() { return Master()->TypeStateGame() == TypeStateGame::Playing; }
    static std::string Clock() { return Control().MyPanelInGame()->_tmpTimeCounter->text; }
    static bool WarningShown() { return Control().MyPanelInGame()->_warningObject->activeSelf(); }
    static bool Limp(const Game5::Game5Character* member) {
        const auto* movement = member->character->Movement().get();
        return movement && movement->ragdoll && movement->ragdoll->active();
    }

    engine::Vector2 Middle() const {
        return {static_cast<float>(engine::Screen::width()) * 0.5f, static_cast<float>(engine::Screen::height()) * 0.5f};
    }
    // One tap (down, then up on the next frame) every 60/perSecond frames, for that many seconds or
    // until stop() holds.
    void TapFor(double seconds, int perSecond, const std::function<bool()>& stop = {}) {
        const int every = 60 / perSecond;
        const int frames = static_cast<int>(seconds * 60.0);
        for (int f = 0; f < frames && !(stop && stop()); f += every) {
            TouchDown(Middle());
            TouchUp(Middle());
            Step(every - 2);
        }
    }
    // Frames until done() holds or the time is up; the device seconds it took.
    double RunUntil(const std::function<bool()>& done, double seconds) {
        double t = 0;
        while (!done() && t < seconds) {
            Step();
            t += frameDt;
        }
        return t;
    }
};

}  // namespace fifteen::testing
