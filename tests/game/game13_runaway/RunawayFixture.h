#pragma once

#include <algorithm>
#include <functional>

#include "engine/core/Screen.h"
#include "game/minigames/game13_runaway/EnemyFightForward.h"
#include "game/minigames/game13_runaway/FinalRoad.h"
#include "game/minigames/game13_runaway/Game13Controller.h"
#include "game/minigames/game13_runaway/Member.h"
#include "game/minigames/game13_runaway/MemberFighting.h"
#include "game/minigames/game13_runaway/MembersManager.h"
#include "game/minigames/game13_runaway/PlayerController.h"
#include "game/minigames/game13_runaway/RunawaySceneBuilder.h"
#include "game/minigames/game13_runaway/RunawayTuning.h"
#include "game/minigames/game13_runaway/Saw.h"
#include "tests/game/minigames/MiniGameFixture.h"

namespace fifteen::testing {

// The runaway crowd reached through the loading scene, in the lobby, with a stand-in revive offer
// (revive->Accept() pays, Master()->GameOver() declines).
class RunawayFixture : public MiniGameFixture {
protected:
    using T = Game13::RunawayTuning;

    void Boot() { BootLevel(Game13::RegisterScenes, Game13::kSceneIndex); }
    void BootAndStart() {
        Boot();
        TapButton("BtnStart");
        // The start panel takes its touches for as long as it fades out.
        StepSeconds(0.5);
    }

    static Game13::MembersManager& Crowd() { return *Game13::MembersManager::I(); }
    static Game13::PlayerController& Input() { return *Game13::PlayerController::I(); }
    static Game13::FinalRoad& Final() { return *Game13::FinalRoad::I(); }
    static int CrowdSize() { return static_cast<int>(Crowd().Members().size()); }
    static engine::Vector3 Centre() { return Crowd().CenterPoint->position(); }
    static float FrontZ() {
        float z = -1e9f;
        for (const auto& m : Crowd().Members())
            if (m) z = std::max(z, m->transform()->position().z);
        return z;
    }
    static int LivingSoldiers() { return static_cast<int>(Final().AllJanitor.size()); }

    // Where a player's thumb rests: the middle of the stick's area.
    static engine::Vector2 Thumb() {
        return {static_cast<float>(engine::Screen::width()) * 0.5f,
                static_cast<float>(engine::Screen::height()) * 0.2f};
    }
    // The stick's full deflection in screen pixels.
    static float StickRange() { return 150.f * static_cast<float>(engine::Screen::width()) / 1080.f; }

    void Hold() {
        TouchDown(Thumb());
        held_ = true;
        h_ = 0;
    }
    void Release() {
        TouchUp(Thumb() + engine::Vector2{h_ * StickRange(), 0});
        held_ = false;
    }
    // The thumb slides to a deflection h in -1..1 (one frame).
    void Steer(float h) {
        h_ = std::clamp(h, -1.f, 1.f);
        TouchMove(Thumb() + engine::Vector2{h_ * StickRange(), 0});
    }

    // A player holding and steering the crowd's centre toward lane(z) each frame, for at most
    // `seconds` or until stop() holds. wait(z) true lets go of the screen for that frame.
    void Run(const std::function<float(float)>& lane, double seconds, const std::function<bool()>& stop = {},
             const std::function<bool(float)>& wait = {}) {
        for (double t = 0; t < seconds; t += frameDt) {
            if (stop && stop()) return;
            if (!Playing() || Input().ManualMove) {
                Step();
                continue;
            }
            const float z = FrontZ();
            const bool pause = wait && wait(z);
            if (pause && held_) {
                Release();
                continue;
            }
            if (!pause && !held_) {
                Hold();
                continue;
            }
            if (held_) {
                // Straight on once the crowd's edge touches the bound: pushing on only slows it down.
                const float error = lane(z) - Centre().x;
                const bool atBound = Crowd().IsCollideLimit({error, 0, 1});
                Steer(atBound || std::abs(error) < 0.1f ? 0.f : std::clamp(error * 1.5f, -1.f, 1.f));
            } else {
                Step();
            }
        }
    }

    // The careful player: down the middle to gather, to the side a hazard leaves free when one comes,
    // past the saws when the blade has just gone by.
    static float CarefulLane(float z) {
        for (float saw : T::kSaws)
            if (z > saw - 4.5f && z < saw + 1.5f) return -1.6f;
        for (const T::Spot& spinner : T::kSpinners)
            if (z > spinner.z - 5.f && z < spinner.z + 2.5f) return spinner.x < 0 ? 2.f : -2.f;
        for (const T::Spot& enemy : T::kKnifeEnemies)
            if (z > enemy.z - 4.5f && z < enemy.z + 1.f) return -2.f;
        return 0.f;
    }
    // Waits before a saw until its blade has crossed to the other half of the road, heading away from
    // the side the crowd passes on (the crowd's centre x).
    static bool WaitForSaw(float z, float side) {
        for (Game13::Saw* saw : engine::Object::FindObjectsOfType<Game13::Saw>()) {
            if (z < saw->center.z - 2.6f || z > saw->center.z - 1.6f) continue;
            const float x = saw->sawMoveable->position().x;
            const bool away =
                side < 0 ? saw->currentTarget.x > saw->center.x : saw->currentTarget.x < saw->center.x;
            const float far = side < 0 ? x - saw->center.x : saw->center.x - x;
            return !(away && far > 0.3f && far < 1.6f);
        }
        return false;
    }
    static bool CarefulWait(float z) { return WaitForSaw(z, Centre().x); }

    // The lone start member kept to the edges, where no grey member is in reach: the right until the
    // jump, across in the air, then the left; past the saws when their blades are away.
    static float EdgeLane(float z) { return z < T::kPadZ + 4.f ? 2.5f : -2.5f; }
    static bool EdgeWait(float z) { return WaitForSaw(z, EdgeLane(z)); }

    static Game13::Member& StartMember() { return *Crowd().startMember; }
    static Game13::EnemyFightForward* FirstEnemy() {
        Game13::EnemyFightForward* first = nullptr;
        for (auto* e : engine::Object::FindObjectsOfType<Game13::EnemyFightForward>())
            if (!first || e->transform()->position().z < first->transform()->position().z) first = e;
        return first;
    }
    // n members in the crowd (the start member and n - 1 spawned), just short of the final trigger.
    void CrowdAtTheCastle(int n) {
        Crowd().SpawnMembersAround(n - 1);
        StepSeconds(0.3);
        for (const auto& m : Crowd().Members()) {
            const engine::Vector3 at = m->transform()->position();
            m->transform()->SetPosition({at.x, 0, T::kFinalTriggerZ - 2.5f + at.z * 0.3f});
        }
        Step();
    }

    bool held_ = false;
    float h_ = 0;
};

}  // namespace fifteen::testing
