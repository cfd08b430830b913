#pragma once

#include <cmath>

#include "engine/core/Screen.h"
#include "game/minigames/game15_mingle/Game15Control.h"
#include "game/minigames/game15_mingle/MingleSceneBuilder.h"
#include "tests/game/minigames/MiniGameFixture.h"

namespace fifteen::testing {

// Mingle reached through the loading scene, in the lobby, with a stand-in revive offer
// (revive->Accept() pays, Master()->GameOver() declines).
class MingleFixture : public MiniGameFixture {
protected:
    void Boot() { BootLevel(Game15::RegisterScenes, Game15::kSceneIndex); }
    void BootAndStart() {
        Boot();
        TapButton("BtnStart");
        Step();
    }

    static Game15::Game15Control& Control() {
        return *engine::Object::FindObjectOfType<Game15::Game15Control>();
    }
    static Game15::PlayerController& Player() { return *Game15::PlayerController::I; }
    static Game15::RoomManager& Rooms() { return *Control().roomManager; }
    static engine::Vector3 PlayerAt() { return Player().transform()->position(); }

    // Until the player may move in the next mingle (the one under way is first left to end).
    bool WaitForRun(double seconds = 40) {
        RunUntil([] { return !Player().isActive || !Playing(); }, seconds);
        return RunUntil([] { return Player().isActive || !Playing(); }, seconds) < seconds &&
               Player().isActive;
    }

    // The stick held and pushed toward goal (seen from above: screen right is +x, up is +z) until
    // the player stands within reach of it, lifted at the end; false when the time ran out first.
    bool SteerTo(const engine::Vector3& goal, float reach, double seconds) {
        const engine::Vector2 base{static_cast<float>(engine::Screen::width()) * 0.5f,
                                   static_cast<float>(engine::Screen::height()) * 0.2f};
        const float push = static_cast<float>(engine::Screen::width()) * 0.12f;
        TouchDown(base);
        Step();
        bool arrived = false;
        for (double t = 0; t < seconds && Player().isActive; t += frameDt) {
            const engine::Vector3 d = goal - PlayerAt();
            const float len = std::sqrt(d.x * d.x + d.z * d.z);
            if (len <= reach) {
                arrived = true;
                break;
            }
            TouchMove(base + engine::Vector2{d.x / len, d.z / len} * push);
            Step();
        }
        TouchUp(base);
        Step();
        return arrived;
    }

    // Outside the room's doorway, in the hall, and the middle of the room.
    static engine::Vector3 Doorstep(const Game15::Room& room) {
        const engine::Transform* t = room.transform();
        return t->position() - t->forward() * 5.f;
    }
    static engine::Vector3 Inside(const Game15::Room& room) {
        const engine::Transform* t = room.transform();
        return t->position() - t->forward() * 0.6f;
    }
    // Runs into the room: to its doorstep, then inside; true when the player stands in it.
    bool RunInto(const Game15::Room& room) {
        SteerTo(Doorstep(room), 0.8f, 8);
        SteerTo(Inside(room), 0.4f, 4);
        return Player().inRoom;
    }
    // The special room at position i this mingle (0 to 2 are one short, 3 to 5 full).
    static Game15::Room& Special(int i) { return *Rooms().specialRooms[static_cast<std::size_t>(i)]; }
};

}  // namespace fifteen::testing
