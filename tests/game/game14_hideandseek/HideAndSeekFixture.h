#pragma once

#include <cmath>

#include "engine/core/Screen.h"
#include "engine/navigation/NavMesh.h"
#include "game/minigames/game14_hideandseek/GameController.h"
#include "game/minigames/game14_hideandseek/HideAndSeekSceneBuilder.h"
#include "game/minigames/game14_hideandseek/PlayerAIController.h"
#include "game/minigames/game14_hideandseek/PlayerController.h"
#include "tests/game/minigames/MiniGameFixture.h"

namespace fifteen::testing {

// Hide and seek reached through the loading scene, in the lobby, with a stand-in revive offer
// (revive->Accept() pays, Master()->GameOver() declines).
class HideAndSeekFixture : public MiniGameFixture {
protected:
    void Boot() { BootLevel(Game14::RegisterScenes, Game14::kSceneIndex); }
    void BootAndStart() {
        Boot();
        TapButton("BtnStart");
        Step();
    }

    static Game14::GameController& Control() { return *Game14::GameController::I; }
    static Game14::PlayerController& Player() { return *Game14::PlayerController::I; }
    static Game14::PlayerAIController& Seeker() {
        return *static_cast<Game14::PlayerAIController*>(Control()._characters.front().get());
    }
    static std::string ClockText() { return Control().MyPanelInGame()->_timeTxt->text; }
    static bool Counting() { return Seeker()._timeActionTxt->gameObject()->activeSelf(); }

    static engine::Vector2 StickCentre() {
        return {static_cast<float>(engine::Screen::width()) * 0.5f, 300.f};
    }

    static engine::Vector2 Towards(const engine::Transform* from, const engine::Transform* to) {
        const engine::Vector3 d = to->position() - from->position();
        return {d.x, d.z};
    }

    // Walks the player into the seeker's sight and stands there until caged, steering as a player does.
    bool WalkIntoView(double seconds) {
        const engine::Vector2 centre = StickCentre();
        const float reach = static_cast<float>(engine::Screen::width()) * 0.1f;
        TouchDown(centre);
        bool caged = false;
        for (double t = 0; t < seconds && !caged; t += frameDt) {
            const engine::Vector3 d = Seeker().transform()->position() - Player().transform()->position();
            const float length = std::sqrt(d.x * d.x + d.z * d.z);
            if (!Player()._joystick->held()) {
                TouchUp(centre);
                TouchDown(centre);
            }
            TouchMove(length > 3.f ? centre + engine::Vector2{d.x, d.z} * (reach / length) : centre);
            Step();
            caged = Player().IsCaged();
        }
        TouchUp(centre);
        Step();
        return caged;
    }

    // Keeps away from the seeker as a player does: every half second picks the open spot of the yard
    // farthest from the seeker that is not reached by passing close to it, and steers there.
    void EvadeFor(double seconds) {
        const engine::Vector2 centre = StickCentre();
        const float reach = static_cast<float>(engine::Screen::width()) * 0.1f;
        TouchDown(centre);
        engine::Vector3 goal = Player().transform()->position();
        int frame = 0;
        for (double t = 0; t < seconds && Playing() && !Player().IsCaged(); t += frameDt) {
            const engine::Vector3 me = Player().transform()->position();
            const engine::Vector3 seeker = Seeker().transform()->position();
            if (frame++ % 30 == 0) goal = FarthestSpot(me, seeker);
            // The start panel takes a moment to leave: a finger that landed on it lifts and lands again.
            if (!Player()._joystick->held()) {
                TouchUp(centre);
                TouchDown(centre);
            }
            const engine::Vector3 d = goal - me;
            const float length = std::sqrt(d.x * d.x + d.z * d.z);
            TouchMove(length > 0.4f ? centre + engine::Vector2{d.x, d.z} * (reach / length) : centre);
            Step();
        }
        TouchUp(centre);
        Step();
    }

    static float Distance2(engine::Vector3 a, engine::Vector3 b) {
        return (a.x - b.x) * (a.x - b.x) + (a.z - b.z) * (a.z - b.z);
    }

    // Of the mesh points on a 2 m grid, the farthest from the seeker whose straight way there keeps
    // 7 m from it.
    static engine::Vector3 FarthestSpot(engine::Vector3 me, engine::Vector3 seeker) {
        engine::Vector3 best = me;
        float bestScore = -1e9f;
        for (float x = -9.f; x <= 9.f; x += 2.f)
            for (float z = -12.f; z <= 12.f; z += 2.f) {
                const auto hit = engine::NavMesh::SamplePosition({x, 0, z}, 0.3f);
                if (!hit) continue;
                const engine::Vector3 p = hit->position;
                bool safe = true;
                for (float f = 0.f; f <= 1.f && safe; f += 0.1f)
                    safe = Distance2(me + (p - me) * f, seeker) > 7.f * 7.f || f == 0.f;
                const float score = std::sqrt(Distance2(p, seeker)) - 0.3f * std::sqrt(Distance2(p, me)) -
                                    (safe ? 0.f : 100.f);
                if (score > bestScore) {
                    bestScore = score;
                    best = p;
                }
            }
        return best;
    }

    // A finger on the stick held toward a world direction (x, z) for a while.
    void Steer(engine::Vector2 direction, double seconds) {
        const engine::Vector2 centre = StickCentre();
        const float reach = static_cast<float>(engine::Screen::width()) * 0.1f;
        const float length = std::sqrt(direction.x * direction.x + direction.y * direction.y);
        TouchDown(centre);
        TouchMove(length > 0 ? centre + direction * (reach / length) : centre);
        for (double t = 0; t < seconds; t += frameDt) Step();
        TouchUp(centre);
        Step();
    }
};

}  // namespace fifteen::testing
