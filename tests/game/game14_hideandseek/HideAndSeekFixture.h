#pragma once

#include <cmath>
#include <functional>

#include "engine/core/Layers.h"
#include "engine/core/Screen.h"
#include "engine/math/Random.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/Physics.h"
#include "game/minigames/game14_hideandseek/GameController.h"
#include "game/minigames/game14_hideandseek/HideAndSeekSceneBuilder.h"
#include "game/minigames/game14_hideandseek/PlayerAIController.h"
#include "game/minigames/game14_hideandseek/PlayerController.h"
#include "game/minigames/game14_hideandseek/YardBuilder.h"
#include "tests/game/minigames/MiniGameFixture.h"

namespace fifteen::testing {

// Hide and seek reached through the loading scene, in the lobby, with a stand-in revive offer
// (revive->Accept() pays, Master()->GameOver() declines).
class HideAndSeekFixture : public MiniGameFixture {
protected:
    // The same draws in every run, whichever tests ran before in the process.
    static constexpr int kSeed = 5;

    void Boot() {
        engine::Random::InitState(kSeed);
        BootLevel(Game14::RegisterScenes, Game14::kSceneIndex);
    }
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
    static Game14::PlayerAIController& Hider(int i) {
        return *static_cast<Game14::PlayerAIController*>(
            Control()._characters[static_cast<std::size_t>(1 + i)].get());
    }
    static Game14::PlayerAIController* FreeHider() {
        for (int i = 0; i + 2 < static_cast<int>(Control()._characters.size()); ++i)
            if (Hider(i).IsAction) return &Hider(i);
        return nullptr;
    }
    // Stands the player a couple of metres in front of the seeker, in plain view.
    static void StandInFrontOfSeeker() {
        const engine::Transform* seeker = Seeker().transform();
        Player().transform()->SetPosition(seeker->position() + seeker->forward() * 2.f);
    }
    static std::string ClockText() { return Control().MyPanelInGame()->_timeTxt->text; }
    static bool Counting() { return Seeker()._timeActionTxt->gameObject()->activeSelf(); }

    // The start panel slides away before a finger lands on the stick.
    void WaitForStartPanel() {
        StepUntil([] { return !Control().PanelStart->gameObject()->activeSelf(); }, 120);
    }

    static engine::Vector2 StickCentre() {
        return {static_cast<float>(engine::Screen::width()) * 0.5f, 300.f};
    }

    // A finger held on the stick, pushed each frame toward goal() (the player's own spot: let go of the
    // push), until done() holds or the time is up; true when done() held.
    bool Drive(const std::function<engine::Vector3()>& goal, const std::function<bool()>& done,
               double seconds) {
        WaitForStartPanel();
        const engine::Vector2 centre = StickCentre();
        const float reach = static_cast<float>(engine::Screen::width()) * 0.1f;
        TouchDown(centre);
        bool reached = false;
        for (double t = 0; t < seconds && !(reached = done()); t += frameDt) {
            const engine::Vector3 d = goal() - Player().transform()->position();
            const float length = std::sqrt(d.x * d.x + d.z * d.z);
            TouchMove(length > 0.4f ? centre + engine::Vector2{d.x, d.z} * (reach / length) : centre);
            Step();
        }
        TouchUp(centre);
        Step();
        return reached;
    }

    // Walks the player round in front of the seeker and stands there until caged.
    bool WalkIntoView(double seconds) {
        return Drive(
            [] {
                const engine::Transform* seeker = Seeker().transform();
                return seeker->position() + seeker->forward() * 3.f;
            },
            [] { return Player().IsCaged(); }, seconds);
    }

    // Keeps away from the seeker as a player does: every half second picks the open spot of the yard
    // farthest from the seeker that is not reached by passing close to it, and runs there.
    bool EvadeUntil(const std::function<bool()>& done, double seconds) {
        engine::Vector3 goal = Player().transform()->position();
        int frame = 0;
        return Drive(
            [&] {
                if (frame++ % 15 == 0)
                    goal = FarthestSpot(Player().transform()->position(), Seeker().transform()->position());
                return goal;
            },
            [&] { return done() || !Playing() || Player().IsCaged(); }, seconds);
    }
    void EvadeFor(double seconds) {
        EvadeUntil([] { return false; }, seconds);
    }

    static float Distance2(engine::Vector3 a, engine::Vector3 b) {
        return (a.x - b.x) * (a.x - b.x) + (a.z - b.z) * (a.z - b.z);
    }

    // Of the mesh points on a 2 m grid, the farthest from where the seeker is heading, best behind
    // cover, whose straight way there keeps well away from it.
    static engine::Vector3 FarthestSpot(engine::Vector3 me, engine::Vector3 seeker) {
        const engine::Vector3 ahead = seeker + Seeker().Agent()->velocity() * 1.f;
        engine::Vector3 best = me;
        float bestScore = -1e9f;
        for (float x = -9.f; x <= 9.f; x += 2.f)
            for (float z = -12.f; z <= 12.f; z += 2.f) {
                const auto hit = engine::NavMesh::SamplePosition({x, 0, z}, 0.3f);
                if (!hit) continue;
                const engine::Vector3 p = hit->position;
                float closest = 1e9f;
                for (float f = 0.1f; f <= 1.f; f += 0.1f)
                    closest = std::min(closest, std::min(Distance2(me + (p - me) * f, seeker),
                                                         Distance2(me + (p - me) * f, ahead)));
                const engine::Vector3 eye = seeker + engine::Vector3{0, 0.1f, 0};
                const engine::Vector3 to = p + engine::Vector3{0, 0.1f, 0} - eye;
                const bool covered = engine::Physics::Raycast(eye, glm::normalize(to), glm::length(to),
                                                              engine::Layers::Mask(Game14::kObstacleLayer))
                                         .has_value();
                // Out of the way the seeker faces.
                const engine::Vector3 facing = Seeker().transform()->forward();
                const engine::Vector3 off = p - seeker;
                const bool ahead_of_it =
                    (facing.x * off.x + facing.z * off.z) > 0.7f * std::sqrt(off.x * off.x + off.z * off.z);
                const float score = std::sqrt(std::min(Distance2(p, seeker), Distance2(p, ahead))) +
                                    (ahead_of_it ? -4.f : 0.f) + (covered ? 3.f : 0.f) -
                                    0.2f * std::sqrt(Distance2(p, me)) -
                                    (closest < 7.5f * 7.5f ? 100.f - std::sqrt(closest) : 0.f);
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
