/*
 * Builds the needle as a kinematic trigger object with a leaning child model, gives NeedleControl
 * its animator, speed and waiting offset, and returns it inactive. The clips are made in code as
 * small swings around the resting lean. They turn only the child, so the animation leaves the
 * cutting trigger on the parent where NeedleControl puts it.
 */
#include "game/minigames/game03_dalgona/NeedleBuilder.h"

#include <memory>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/mesh/Primitives.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/core/scenes/SceneProps.h"
#include "game/minigames/game03_dalgona/DalgonaTuning.h"

namespace Game3 {

namespace {

using engine::Vector3;

// Names the child object and is also the path the clips' keys write to, so both uses must match.
constexpr const char* kModel = "Model";
// Leaning back and to the right, as seen from above the candy.
constexpr Vector3 kLean{-42, 0, -40};
constexpr float kShaftLength = 0.42f;

// Spreads the swings evenly and repeats the first at the end, so the last pose meets the first.
// Four swings over 0.5 s give a step of 0.125 s: keys at 0, 0.125, 0.25 and 0.375, then the
// closing one at 0.5. The list must hold at least one swing.
std::shared_ptr<engine::AnimationClip> Clip(const char* name, float length,
                                            std::initializer_list<Vector3> swings) {
    auto clip = std::make_shared<engine::AnimationClip>(name, length, true);
    const float step = length / static_cast<float>(swings.size());
    float t = 0.f;
    for (const Vector3& swing : swings) {
        clip->AddEulerKey(kModel, t, kLean + swing);
        t += step;
    }
    clip->AddEulerKey(kModel, length, kLean + *swings.begin());
    return clip;
}

std::shared_ptr<engine::AnimatorController> Controller() {
    auto controller = std::make_shared<engine::AnimatorController>("Needle");
    controller->AddState("Idle", Clip("Idle", 1.f, {{0, 0, 0}}));
    controller->AddState("Move", Clip("Move", 0.5f, {{0, 0, 0}, {3, 0, 2}, {0, 0, 0}, {-2, 0, -3}}));
    controller->AddState("Shake",
                         Clip("Shake", 0.16f, {{0, 0, 0}, {9, 0, -7}, {-6, 0, 10}, {8, 0, 6}, {-10, 0, -8}}));
    controller->SetDefaultState("Idle");
    return controller;
}

}  // namespace

NeedleControl* NeedleBuilder::Build(engine::Scene& scene) {
    engine::GameObject* go = engine::GameObject::Create("Needle", scene);
    auto* body = go->AddComponent<engine::Rigidbody>();
    body->SetKinematic(true);
    body->SetUseGravity(false);
    auto* tip = go->AddComponent<engine::SphereCollider>();
    tip->SetTrigger(true);
    tip->SetRadius(DalgonaTuning::kNeedleRadius);

    engine::Transform* model = engine::GameObject::Create(kModel, go->transform())->transform();
    model->SetLocalEulerAngles(kLean);
    const engine::Color steel = engine::Color::Hex(0xD7DEE6);
    SceneProps::Prop("Point", model, engine::Primitives::Cone(0.011f, 0.06f, 12), steel, {0, 0.06f, 0},
                     {180, 0, 0});
    // Heights add up from the tip: the shaft's centre is at 0.06 + 0.21 = 0.27, and the eye's at
    // 0.06 + 0.42 + 0.02 = 0.50.
    SceneProps::Prop("Shaft", model, engine::Primitives::Cylinder(0.011f, kShaftLength, 12), steel,
                     {0, 0.06f + kShaftLength * 0.5f, 0});
    SceneProps::Prop("Eye", model, engine::Primitives::Sphere(0.028f, 14, 10), engine::Color::Hex(0xE5484D),
                     {0, 0.06f + kShaftLength + 0.02f, 0});

    auto* animator = go->AddComponent<engine::Animator>();
    animator->SetController(Controller());
    auto* needle = go->AddComponent<NeedleControl>();
    needle->_animator = animator;
    needle->_speed = DalgonaTuning::kNeedleSpeed;
    needle->_offsetPosInit = {-0.5f, DalgonaTuning::kCandyThickness * 0.5f, -0.95f};
    go->SetActive(false);
    return needle;
}

}  // namespace Game3
