/*
 * Assembles the camera setup in code: the main camera becomes the rig, a separate parent holds the
 * path points and poses, and a second camera waits inactive. Each part is handed to CameraControl
 * by reference, to be read later as a tween target. The poses must not hang under the rig, because
 * they would then move along with it as it flies towards them. Both cameras take background, field
 * of view and far plane from kLook and differ in depth.
 */
#include "game/minigames/game03_dalgona/CameraRigBuilder.h"

#include <string>

#include "engine/camera/Camera.h"
#include "game/core/components/AdZoneViewport.h"
#include "game/core/scenes/MainCamera.h"
#include "game/core/scenes/SceneProps.h"
#include "game/minigames/game03_dalgona/DalgonaLayout.h"
#include "game/minigames/game03_dalgona/DalgonaTuning.h"

namespace Game3 {

namespace {

using engine::Vector3;
namespace L = DalgonaLayout;

constexpr MainCamera::Look kLook{L::kSky, 60.f, 80.f};

// Close up to the candy: a near plane just in front of the lens.
void Tune(engine::Camera* camera, float depth) {
    camera->nearClipPlane = 0.05f;
    camera->depth = depth;
}

}  // namespace

CameraControl* CameraRigBuilder::Build(engine::Scene& scene) {
    engine::Camera* main = MainCamera::Create(scene, kLook);
    Tune(main, 0.f);
    engine::GameObject* rig = main->gameObject();
    rig->transform()->SetPosition(L::kCameraStart);
    rig->transform()->SetEulerAngles({0, 0, 0});

    // The win effect, first child of the rig: confetti falling in front of the view.
    SceneProps::WinConfetti(rig->transform(), {0, 1.2f, 3.f}, {.ridesAlong = true});

    auto* control = rig->AddComponent<CameraControl>();
    control->_disLook = DalgonaTuning::kDisLook;

    engine::Transform* poses = engine::GameObject::Create("CameraPoses", scene)->transform();
    auto* path = engine::GameObject::Create("PathCam", poses)->AddComponent<MyPath>();
    int i = 0;
    for (const Vector3& at : L::kCameraPath) {
        engine::Transform* point =
            engine::GameObject::Create("Point" + std::to_string(++i), path->transform())->transform();
        point->SetPosition(at);
        // The order of this list is the order of the flight, and its first entry is where the
        // intro places the rig.
        path->_paths.emplace_back(point);
    }
    control->_pathCam = path;
    control->_posCamAfterPath = SceneProps::Marker("PosCamAfterPath", poses, L::kAfterPath, L::kTableMiddle);
    engine::Transform* choose = engine::GameObject::Create("PosCamChooseCase", poses)->transform();
    choose->SetPosition(L::kChooseCase);
    // A pitch of 90 degrees looks straight down. ZoomToPos never turns the camera, so this angle
    // also serves the close view of the tin.
    choose->SetEulerAngles({90, 0, 0});
    control->_posCamChooseCase = choose;
    control->_posCamWin = SceneProps::Marker("PosCamWin", poses, L::kCamWin, L::kCamWinLook);
    control->_posCamLose = SceneProps::Marker("PosCamLose", poses, L::kCamLose, L::kCamLoseLook);

    engine::GameObject* lose = engine::GameObject::Create("CamLose", scene);
    lose->transform()->SetPosition(L::kCamLoseStart);
    lose->transform()->LookAt(L::kCamLoseLook);
    auto* loseCamera = lose->AddComponent<engine::Camera>();
    loseCamera->backgroundColor = kLook.background;
    loseCamera->fieldOfView = kLook.fieldOfView;
    loseCamera->farClipPlane = kLook.farClipPlane;
    // Depth 1 against the main camera's 0 puts this view on top while its object is active.
    Tune(loseCamera, 1.f);
    // The loss is still played above the strip.
    lose->AddComponent<AdZoneViewport>();
    // Stays off until MoveToCamLose; left on, it would cover the intro.
    lose->SetActive(false);
    control->_camLose = lose;
    return control;
}

}  // namespace Game3
