/*
 * Builds the two marble templates as functions that fit out the root object they are given. Both
 * take the same collider, surface material, drag and FakeFriction from MarblesTuning, so thrown
 * and pre-placed balls roll and slow down alike. The thrown kind adds a trail, swept collision and
 * a Ball script and starts kinematic, while the pre-placed kind carries EnemyBall instead and is
 * under physics from the start.
 */
#include "game/minigames/game04_marbles/BallBuilder.h"

#include "engine/mesh/Primitives.h"
#include "engine/mesh/TrailRenderer.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/core/scenes/SceneProps.h"
#include "game/minigames/game04_marbles/Ball.h"
#include "game/minigames/game04_marbles/EnemyBall.h"
#include "game/minigames/game04_marbles/FakeFriction.h"
#include "game/minigames/game04_marbles/MarblesTuning.h"

namespace Game4 {

using T = MarblesTuning;

engine::Prefab BallPrefab(const BallLook& look, const engine::Bounds& yard) {
    // The look and the yard are captured by copy, because callers pass temporaries and the
    // template is used long after they are gone.
    return {look.name, [look, yard](engine::GameObject& root) {
                root.SetName(look.name);
                SceneProps::Prop("Marble", root.transform(),
                                 engine::Primitives::Sphere(T::kBallRadius, 20, 14), look.color, {0, 0, 0});
                auto* collider = root.AddComponent<engine::SphereCollider>();
                collider->SetRadius(T::kBallRadius);
                collider->SetMaterial({.friction = T::kBallFriction, .bounciness = T::kBallBounciness});
                auto* body = root.AddComponent<engine::Rigidbody>();
                body->SetMass(look.mass);
                body->SetDrag(T::kBallDrag);
                body->SetAngularDrag(T::kBallAngularDrag);
                // Keeps the new ball hanging at its creation point; FakeFriction also skips a
                // kinematic body.
                body->SetKinematic(true);
                body->SetCollisionDetectionMode(engine::CollisionDetectionMode::Continuous);

                engine::GameObject* trail = engine::GameObject::Create("Trail", root.transform());
                auto* ribbon = trail->AddComponent<engine::TrailRenderer>();
                ribbon->time = 0.35f;
                // 1.6 radii is 0.8 of the marble's diameter, so the ribbon starts a little
                // narrower than the ball and tapers to nothing.
                ribbon->startWidth = T::kBallRadius * 1.6f;
                ribbon->endWidth = 0.f;
                ribbon->startColor = look.color.WithAlpha(0.7f);
                ribbon->endColor = look.color.WithAlpha(0.f);

                auto* ball = root.AddComponent<Ball>();
                ball->isEnemy = look.isEnemy;
                ball->_trail = trail;
                // Ball's default bounds are about a million units wide, so without this a ball
                // that left the yard would not be noticed.
                ball->_yard = yard;
                // FakeFriction looks up the Rigidbody in Awake and does nothing without one, so
                // the body is added first.
                root.AddComponent<FakeFriction>()->_friction = T::kFakeFriction;
            }};
}

}  // namespace Game4

namespace Game4 {

engine::Prefab EnemyBallPrefab() {
    return {"EnemyBall", [](engine::GameObject& root) {
                root.SetName("EnemyBall");
                SceneProps::Prop("Marble", root.transform(),
                                 engine::Primitives::Sphere(T::kBallRadius, 20, 14),
                                 engine::Color::Hex(0xF0437E), {0, 0, 0});
                auto* collider = root.AddComponent<engine::SphereCollider>();
                collider->SetRadius(T::kBallRadius);
                collider->SetMaterial({.friction = T::kBallFriction, .bounciness = T::kBallBounciness});
                auto* body = root.AddComponent<engine::Rigidbody>();
                body->SetMass(T::kBotBallMass);
                body->SetDrag(T::kBallDrag);
                body->SetAngularDrag(T::kBallAngularDrag);
                // With EnemyBall in place of Ball, this marble never raises Ball::OnStopEvent and
                // only changes the hole count.
                root.AddComponent<EnemyBall>();
                root.AddComponent<FakeFriction>()->_friction = T::kFakeFriction;
            }};
}

}  // namespace Game4
