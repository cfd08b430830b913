#pragma once

#include <cmath>
#include <string>

#include "engine/core/Screen.h"
#include "game/minigames/game12_escape/EnemyStateMachine.h"
#include "game/minigames/game12_escape/EscapeSceneBuilder.h"
#include "game/minigames/game12_escape/FinishPoint.h"
#include "game/minigames/game12_escape/Game12Controller.h"
#include "game/minigames/game12_escape/PlayerController.h"
#include "game/minigames/game12_escape/Staff.h"
#include "game/minigames/game12_escape/StaffManager.h"
#include "tests/game/minigames/MiniGameFixture.h"

namespace fifteen::testing {

// The escape reached through the loading scene, in the lobby, with a stand-in revive offer
// (revive->Accept() pays, Master()->GameOver() declines). The leader is steered by a finger on the
// floating stick, as a player does.
class EscapeFixture : public MiniGameFixture {
protected:
    void Boot() { BootLevel(Game12::RegisterScenes, Game12::kSceneIndex); }
    void BootAndStart() {
        Boot();
        TapButton("BtnStart");
        // The start panel slides away before the stick can be taken.
        StepSeconds(0.5);
    }

    static Game12::Game12Controller& Control() { return *Game12::Game12Controller::I; }
    static Game12::PlayerController& Leader() { return *Game12::PlayerController::I(); }
    static Game12::StaffManager& Squad() { return *Game12::StaffManager::I(); }
    static Game12::FinishPoint& Van() { return *Game12::FinishPoint::I(); }
    static int Recruits() { return static_cast<int>(Squad().StaffsCollected.size()); }
    static std::string Board() { return Control().MyPanelInGame()->tmpCountDown->text; }
    static engine::Vector3 LeaderAt() { return Leader().transform()->position(); }
    static Game12::EnemyStateMachine& Guard(const std::string& name) {
        for (auto* guard : engine::Object::FindObjectsOfType<Game12::EnemyStateMachine>())
            if (guard->gameObject()->name() == name) return *guard;
        throw std::runtime_error("no guard " + name);
    }
    static Game12::Staff& StaffAt(int index) {
        for (auto* staff : engine::Object::FindObjectsOfType<Game12::Staff>())
            if (staff->gameObject()->name() == "Staff_" + std::to_string(index)) return *staff;
        throw std::runtime_error("no staff " + std::to_string(index));
    }
    // The guard faces +x (sx 1) or -x (sx -1), +z (sz 1) or -z (sz -1) within a few degrees.
    static bool Faces(const Game12::EnemyStateMachine& guard, float sx, float sz) {
        const engine::Vector3 f = guard.transform()->forward();
        return f.x * sx + f.z * sz > 0.99f;
    }

    engine::Vector2 StickCentre() const {
        return {static_cast<float>(engine::Screen::width()) * 0.5f, 320.f};
    }

    // Holds a finger on the stick and steers the leader straight at where() each frame, until done()
    // holds (true) or the time is up (false).
    bool SteerToward(const std::function<engine::Vector3()>& where, const std::function<bool()>& done,
                     double seconds) {
        const engine::Vector2 centre = StickCentre();
        const float reach = static_cast<float>(engine::Screen::width()) * 0.2f;
        if (!held_) {
            TouchDown(centre);
            held_ = true;
        }
        for (double t = 0; t < seconds; t += frameDt) {
            if (done()) return true;
            const engine::Vector3 at = LeaderAt(), to = where();
            const float dx = to.x - at.x, dz = to.z - at.z;
            const float length = std::sqrt(dx * dx + dz * dz);
            if (length > 1e-3f) TouchMove(centre + engine::Vector2{dx / length, dz / length} * reach);
            Step();
        }
        return done();
    }
    // Steers straight to (x, z); true once there.
    bool SteerTo(float x, float z, double seconds = 8) {
        return SteerToward(
            [x, z] {
                return engine::Vector3{x, 0, z};
            },
            [x, z] { return std::hypot(x - LeaderAt().x, z - LeaderAt().z) < 0.25f; }, seconds);
    }
    // Lifts the finger: the squad stands still.
    void Release() {
        if (held_) TouchUp(StickCentre());
        held_ = false;
        Step();
    }
    // Stands still until done() holds; false when the time ran out first.
    bool WaitFor(const std::function<bool()>& done, double seconds) {
        Release();
        return RunUntil(done, seconds) < seconds;
    }

    // A careful player's way from the start to the van, fetching eleven staff on the way, pressing both
    // buttons and waiting for the cones to turn away; stops early if the play ends.
    void PlayCarefully();

private:
    bool held_ = false;
};

inline void EscapeFixture::PlayCarefully() {
    auto going = [] { return Playing() && !Leader().IsDead(); };
    auto& g1 = Guard("Guard1");
    auto& g2 = Guard("Guard2");
    auto& g3 = Guard("Guard3");
    // A dead guard sees nobody.
    auto away = [](Game12::EnemyStateMachine& g, float sx, float sz, float beyondX) {
        return g.WasKilled || (Faces(g, sx, sz) && g.transform()->position().x * sx > beyondX * sx);
    };
    // The first yard's four, below the first guard's reach.
    SteerTo(-4.9f, 4.6f);
    SteerTo(0.f, 5.6f);
    SteerTo(4.9f, 6.0f);
    SteerTo(-5.6f, 7.2f, 10);
    // Up the left wall while the first guard walks away to the right.
    WaitFor([&] { return away(g1, 1, 0, -1.f); }, 10);
    if (!going()) return;
    SteerTo(-5.7f, 12.4f);
    SteerTo(-5.3f, 13.7f);
    SteerTo(-4.6f, 19.5f);
    // Both staff of the middle yard, well short of the gate.
    SteerTo(-4.6f, 21.3f);
    SteerTo(4.6f, 21.8f);
    SteerTo(0.f, 22.8f);
    // Through the gate while the sentry behind it looks away, then along the left wall.
    WaitFor([&] { return g2.WasKilled || Faces(g2, 0, 1); }, 10);
    if (!going()) return;
    SteerTo(0.f, 26.3f);
    SteerTo(-4.6f, 26.8f);
    SteerTo(-5.4f, 28.4f);
    SteerTo(-5.7f, 31.f);
    // Past the second walker while it looks right, onto the second button.
    WaitFor([&] { return away(g3, 1, 0, 0.f); }, 10);
    if (!going()) return;
    SteerTo(-5.6f, 36.2f);
    SteerTo(-5.5f, 41.f);
    SteerTo(-1.2f, 43.3f);
    SteerTo(-0.5f, 44.6f, 3);
    Release();
}

}  // namespace fifteen::testing
