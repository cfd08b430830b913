#pragma once

#include <cmath>

#include "engine/core/Screen.h"
#include "game/minigames/game09_counteract/CounteractSceneBuilder.h"
#include "game/minigames/game09_counteract/Game9Control.h"
#include "tests/game/minigames/MiniGameFixture.h"

namespace fifteen::testing {

// The knife arena reached through the loading scene, in the lobby, with a stand-in revive offer
// (revive->Accept() pays, Master()->GameOver() declines).
class CounteractFixture : public MiniGameFixture {
protected:
    void Boot() { BootLevel(Game9::RegisterScenes, Game9::kSceneIndex); }
    void BootAndStart() {
        Boot();
        TapButton("BtnStart");
        Step();
    }

    static Game9::Game9Control& Control() { return *Game9::Game9Control::I; }
    static Game9::CharacterControl& Player() { return *Game9::CharacterControl::I; }

    // A finger on the stick, steered toward the nearest living opponent and lifted and pressed again
    // every second, as a player chasing does.
    void ChaseFor(double seconds) {
        const engine::Vector2 centre{static_cast<float>(engine::Screen::width()) * 0.5f, 250.f};
        TouchDown(centre);
        const float reach = static_cast<float>(engine::Screen::width()) * 0.1f;
        int frame = 0;
        for (double t = 0; t < seconds && Playing(); t += frameDt) {
            if (++frame % 60 == 0) {
                TouchUp(centre);
                TouchDown(centre);
            }
            engine::Vector2 at = centre;
            if (Game9::EnemyBot* target = Control().GetEnemyNearest(Player().transform()->position())) {
                const engine::Vector3 d = target->transform()->position() - Player().transform()->position();
                const float len = std::sqrt(d.x * d.x + d.z * d.z);
                if (len > 0.3f) at = centre + engine::Vector2{d.x / len, d.z / len} * reach;
            }
            TouchMove(at);
        }
        TouchUp(centre);
    }
};

}  // namespace fifteen::testing
