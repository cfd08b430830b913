#pragma once

#include <functional>
#include <string>

#include "engine/physics/Rigidbody.h"
#include "game/minigames/game05_tugofwar/Game5Control.h"
#include "game/minigames/game05_tugofwar/PlayerControl.h"
#include "game/minigames/game05_tugofwar/TugOfWarSceneBuilder.h"
#include "game/minigames/game05_tugofwar/TugOfWarTuning.h"
#include "tests/game/minigames/MiniGameFixture.h"

namespace fifteen::testing {

// The tug of war scene reached through the loading scene, in the lobby, with a stand-in revive offer
// (revive->Accept() pays, Master()->GameOver() declines). Taps land in the middle of the screen.
class TugOfWarFixture : public MiniGameFixture {
protected:
    void Boot() { BootLevel(Game5::RegisterScenes, Game5::kSceneIndex); }
    void BootAndStart() {
        Boot();
        Master()->StartGame();
        Step();
    }

    static Game5::Game5Control& Control() { return *Game5::Game5Control::I; }
    static Game5::PlayerControl& Player() { return *Game5::PlayerControl::I; }
    static float RopeZ() { return Player().RopeZ(); }
    static std::string Clock() { return Control().MyPanelInGame()->_tmpTimeCounter->text; }
    static bool WarningShown() { return Control().MyPanelInGame()->_warningObject->activeSelf(); }
    static bool Limp(const Game5::Game5Character* member) {
        const auto* movement = member->character->Movement().get();
        return movement && movement->ragdoll && movement->ragdoll->active();
    }

    static engine::Vector2 Middle() { return ScreenMiddle(); }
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
};

}  // namespace fifteen::testing
