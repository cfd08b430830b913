#pragma once

#include "engine/core/Screen.h"
#include "game/minigames/game11_wallclimb/Game11Control.h"
#include "game/minigames/game11_wallclimb/PlayerControl.h"
#include "game/minigames/game11_wallclimb/WallClimbSceneBuilder.h"
#include "tests/game/minigames/MiniGameFixture.h"

namespace fifteen::testing {

// The wall climb reached through the loading scene, in the lobby, with the shell's own revive hook:
// the scene holds no offer, so every loss is final.
class WallClimbFixture : public MiniGameFixture {
protected:
    void Boot() {
        UseShellRevive();
        BootLevel(Game11::RegisterScenes, Game11::kSceneIndex);
        ASSERT_TRUE(StepUntil([] { return Control().Level() != nullptr; }, 30)) << "the map never loaded";
    }
    void BootAndStart() {
        Boot();
        TapButton("BtnStart");
        Step();
    }

    static Game11::Game11Control& Control() { return *Game11::Game11Control::I; }
    static Game11::PlayerControl& Player() { return *Control()._playerControl; }
    static Game11::StickTarget& Marker() { return *Player()._stickTarget; }
    static float Height() { return Player().transform()->position().y; }
    static bool Hanging() { return Player()._isActive && !Player().IsFly(); }
    static engine::Vector2 Finger() {
        return {static_cast<float>(engine::Screen::width()) * 0.5f,
                static_cast<float>(engine::Screen::height()) * 0.45f};
    }
    // A quick downward flick of a third of the screen: the longest flight.
    void Flick() {
        const engine::Vector2 from = Finger();
        Drag(from, from - engine::Vector2{0, static_cast<float>(engine::Screen::height()) / 3.f}, 4);
    }
    // What a good player does: flick while hanging; while falling, tap as soon as the circle shows.
    void ClimbLikeAPlayer(double seconds) {
        const double end = engine::Time::time() + seconds;
        while (engine::Time::time() < end && Playing() && Player()._isActive) {
            if (Hanging()) {
                Flick();
            } else if (Player()._isFlyDown && !Player()._isStopFly && Marker().IsCanStick()) {
                Tap(Finger());
            } else {
                Step();
            }
        }
    }
};

}  // namespace fifteen::testing
