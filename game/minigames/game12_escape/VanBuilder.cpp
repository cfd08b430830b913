/*
 * Builds the escape van out of coloured blocks and gives FinishPoint references to the parts it
 * works with. The root holds FinishPoint, the two run-in points, the win camera and the ad board.
 * The body beneath it holds the visible blocks, the solid box, the hinged doors and their
 * animator. The doors rest open until the "close" trigger swings them shut.
 */
#include "game/minigames/game12_escape/VanBuilder.h"

#include <memory>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/mesh/Primitives.h"
#include "engine/physics/BoxCollider.h"
#include "game/core/Tag.h"
#include "game/core/scenes/SceneProps.h"
#include "game/minigames/game12_escape/EscapeTuning.h"
#include "game/minigames/game12_escape/FinishPoint.h"
#include "game/shell/nativeads/NativeAdsTemplates.h"

namespace Game12 {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector3;
using SceneProps::Block;

constexpr Color kBody = Color::Hex(0xF4F1EA);
constexpr Color kStripe = Color::Hex(0x2EA8E6);
constexpr Color kGlass = Color::Hex(0x22303F);
constexpr Color kTyre = Color::Hex(0x1B1D22);
constexpr Color kInside = Color::Hex(0x3A3F4B);
// The body is twice this wide, 2.8 units, and each door covers one half.
constexpr float kHalfWidth = 1.4f;
constexpr float kOpen = 105.f;
constexpr float kCloseTime = 0.35f;

// The clips find the doors by the names "DoorL" and "DoorR", so these must match the names passed
// to Door. Open holds a single pose, and Close starts from the same angles, so the switch without
// blending shows no jump. Close has no transition out, so the doors stay shut.
std::shared_ptr<engine::AnimatorController> DoorsController() {
    auto open = std::make_shared<engine::AnimationClip>("Open", 1.f, true);
    open->AddEulerKey("DoorL", 0, {0, kOpen, 0});
    open->AddEulerKey("DoorR", 0, {0, -kOpen, 0});
    auto close = std::make_shared<engine::AnimationClip>("Close", kCloseTime, false);
    close->AddEulerKey("DoorL", 0, {0, kOpen, 0});
    close->AddEulerKey("DoorL", kCloseTime, {0, 0, 0});
    close->AddEulerKey("DoorR", 0, {0, -kOpen, 0});
    close->AddEulerKey("DoorR", kCloseTime, {0, 0, 0});
    auto controller = std::make_shared<engine::AnimatorController>("Van");
    controller->AddTrigger("close");
    controller->AddState("Open", open).AddTransition("Close").If("close").Duration(0.f);
    controller->AddState("Close", close);
    controller->SetDefaultState("Open");
    return controller;
}

// The pivot sits at the van's side edge and the panel is shifted back toward the middle, so
// turning the pivot swings the door like a real hinge. For side -1 the pivot is at x -1.4 and the
// panel centre at -0.7; its width of 1.38 spans -1.39 to -0.01, leaving a thin gap between the
// doors.
void Door(engine::Transform* van, const char* name, float side) {
    auto* hinge = GameObject::Create(name, van)->transform();
    hinge->SetLocalPosition({side * kHalfWidth, 1.2f, -2.27f});
    Block("Panel", hinge, {-side * kHalfWidth * 0.5f, 0, -0.04f}, {kHalfWidth - 0.02f, 2.f, 0.08f}, kBody);
    Block("Window", hinge, {-side * kHalfWidth * 0.5f, 0.45f, -0.09f}, {kHalfWidth * 0.7f, 0.6f, 0.02f},
          kGlass);
}

}  // namespace

FinishPoint* BuildVan(engine::Scene& scene, Vector3 at) {
    auto* go = GameObject::Create("Van", scene);
    go->transform()->SetPosition(at);
    auto* van = go->AddComponent<FinishPoint>();

    auto* body = GameObject::Create("VanBody", go->transform());
    // The body is 4.5 long, so this shift puts its open rear at z 0.25 - 2.25 = -2 from the van's
    // origin.
    body->transform()->SetLocalPosition({0, 0, 0.25f});
    body->SetTag(Tag::Win);
    body->SetLayer(EscapeTuning::kVanLayer);
    auto* solid = body->AddComponent<engine::BoxCollider>();
    // With height 2.4 and centre 1.2 the box reaches from the ground to 2.4. It ends at z 2.25, so
    // the cab, from 2.3 to 3.6, lies beyond it.
    solid->SetCenter({0, 1.2f, 0});
    solid->SetSize({2 * kHalfWidth, 2.4f, 4.5f});
    auto* shell = body->transform();
    Block("Floor", shell, {0, 0.3f, 0}, {2 * kHalfWidth, 0.1f, 4.5f}, kInside);
    Block("Roof", shell, {0, 2.25f, 0}, {2 * kHalfWidth, 0.1f, 4.5f}, kBody);
    for (float side : {-1.f, 1.f}) {
        Block("Side", shell, {side * (kHalfWidth - 0.05f), 1.27f, 0}, {0.1f, 1.9f, 4.5f}, kBody);
        Block("Stripe", shell, {side * kHalfWidth, 1.1f, 0}, {0.02f, 0.3f, 4.3f}, kStripe);
        // The centre height equals the 0.36 radius, so the wheels touch the ground; the 90 degree
        // turn lays their axles across the van.
        for (float z : {-1.4f, 1.4f})
            SceneProps::Prop("Wheel", shell, engine::Primitives::Cylinder(0.36f, 0.3f, 18), kTyre,
                             {side * kHalfWidth, 0.36f, z}, {0, 0, 90});
    }
    Block("Front", shell, {0, 1.27f, 2.2f}, {2 * kHalfWidth, 1.9f, 0.1f}, kBody);
    Block("Cab", shell, {0, 0.95f, 2.95f}, {2 * kHalfWidth, 1.3f, 1.3f}, kBody);
    // Reaches z 3.625 against the cab's 3.6, so the glass stands just proud of the front instead
    // of being hidden inside it.
    Block("Windscreen", shell, {0, 1.35f, 3.0f}, {2 * kHalfWidth - 0.2f, 0.5f, 1.25f}, kGlass);
    van->vansBody = shell;
    Door(shell, "DoorL", -1.f);
    Door(shell, "DoorR", 1.f);
    // The animator sits on the doors' parent, where the clips' names lead straight to the hinges.
    auto* animator = body->AddComponent<engine::Animator>();
    animator->SetController(DoorsController());
    van->vansAnimator = animator;

    auto* front = GameObject::Create("Point1", go->transform())->transform();
    // One unit behind the rear opening at z -2, so the squad lines up with the doors before going
    // in.
    front->SetLocalPosition({0, 0, -3.f});
    auto* inside = GameObject::Create("Point2", go->transform())->transform();
    // The height matches the top of the floor block: 0.3 plus half of its 0.1 thickness.
    inside->SetLocalPosition({0, 0.35f, 0.5f});
    van->point1 = front;
    van->point2 = inside;

    auto* camera = GameObject::Create("WinCam", go->transform());
    // Camera and ad board are placed in world space from `at`, while the run-in points are local
    // to the root.
    camera->transform()->SetPosition(at + Vector3{6.5f, 7.5f, -11.5f});
    camera->transform()->LookAt(at + Vector3{0, 0.8f, -2.f});
    auto* winCam = camera->AddComponent<engine::VirtualCamera>();
    winCam->priority = 20;
    winCam->fieldOfView = 55.f;
    camera->SetActive(false);
    van->winCam = winCam;

    auto* ads = GameObject::Create("NativeAdsContainer", go->transform());
    NativeAdsTemplates::BuildBillboard(ads->transform(), at + Vector3{0, 3.6f, 0.2f});
    ads->SetActive(false);
    van->_nativeAdsContainer = ads;
    return van;
}

}  // namespace Game12
