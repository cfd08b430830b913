#pragma once

#include <algorithm>
#include <cmath>

#include "engine/core/Screen.h"
#include "engine/physics/Collider.h"
#include "game/minigames/game06_runandslap/Game6Control.h"
#include "game/minigames/game06_runandslap/PlayerCollect.h"
#include "game/minigames/game06_runandslap/RunAndSlapSceneBuilder.h"
#include "game/shell/characters/CharacterMovement.h"
#include "tests/game/minigames/MiniGameFixture.h"

namespace fifteen::testing {

// The run and slap scene reached through the loading scene, in the lobby, with a stand-in revive
// offer (revive->Accept() pays, Master()->GameOver() declines).
class RunAndSlapFixture : public MiniGameFixture {
protected:
    void Boot() { BootLevel(Game6::RegisterScenes, Game6::kSceneIndex); }
    void BootAndStart() {
        Boot();
        TapButton("BtnStart");
        Step();
    }

    static Game6::Game6Control& Control() { return *Game6::Game6Control::I; }
    static Game6::PlayerControl& Player() { return *Game6::PlayerControl::I; }
    static Game6::EnemyControl& Enemy() { return *Control().EnemyControl(); }
    static Game6::PlayerMovement& Movement() { return *Player()._playerMovement; }
    static bool Dueling() { return Player()._isStartFighting; }
    static bool AnimatorIn(const Plinkar::Character& c, const char* prefix) {
        const auto* animator = c.Movement()->animator.get();
        const auto info = animator->GetCurrentAnimatorStateInfo();
        for (int i = 1; i <= 4; ++i)
            if (info.IsName(std::string(prefix) + std::to_string(i))) return true;
        return false;
    }

    // The nearest candy still on the track ahead of the runner, or none.
    static Game6::PlayerCollect* NextCandy() {
        Game6::PlayerCollect* best = nullptr;
        const float z = Player().transform()->position().z;
        for (auto* item : engine::Object::FindObjectsOfType<Game6::PlayerCollect>())
            if (item->TypeItem() == Game6::TypeItemCollect::Candy &&
                item->transform()->position().z > z + 0.3f &&
                (!best || item->transform()->position().z < best->transform()->position().z))
                best = item;
        return best;
    }

    // A finger held on the screen and dragged toward the next candy, as a player steers, until the
    // checkpoint or the end of play.
    void SteerToCandies(double seconds) {
        engine::Vector2 finger{static_cast<float>(engine::Screen::width()) * 0.5f, 300.f};
        TouchDown(finger);
        const float perUnit = 1.f / (Movement()._speedMoveX * static_cast<float>(frameDt)) *
                              static_cast<float>(engine::Screen::width()) / 1080.f;
        for (double t = 0; t < seconds && Playing() && Player().IsActive(); t += frameDt) {
            Game6::PlayerCollect* candy = NextCandy();
            const float want = candy ? candy->transform()->position().x : 0.f;
            const float dx = want - Player().transform()->position().x;
            float pixels = std::clamp(dx * perUnit * 0.2f, -40.f, 40.f);
            // A finger that rests keeps the last steer: always move it a little toward the aim.
            if (std::abs(pixels) < 1.f) pixels = dx >= 0.f ? 1.f : -1.f;
            finger.x += pixels;
            TouchMove(finger);
        }
        TouchUp(finger);
    }
    // Taps to slap, `perSecond` a second, until the play ends.
    void SlapFor(double seconds, int perSecond) {
        const int every = 60 / perSecond;
        for (int f = 0; f < seconds * 60 && Playing(); f += every) {
            Tap(ScreenMiddle());
            Step(every - 2);
        }
    }
    bool ReachDuel() {
        SteerToCandies(20);
        return RunUntil([] { return Dueling(); }, 5) < 5;
    }
};

}  // namespace fifteen::testing
