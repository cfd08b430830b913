#include "game/minigames/game03_dalgona/CameraRigBuilder.h"

#include <string>

#include "engine/camera/Camera.h"
#include "game/core/scenes/SceneProps.h"
#include "game/minigames/game03_dalgona/DalgonaLayout.h"
#include "game/minigames/game03_dalgona/DalgonaTuning.h"

namespace Game3 {

namespace {

using engine::Vector3;
namespace L = DalgonaLayout;

engine::Transform* Pose(const std::string& name, engine::Transform* parent, Vector3 at, Vector3 look) {
    engine::Transform* pose = engine::GameObject::Create(name, parent)->transform();
    pose->SetPosition(at);
    pose->LookAt(look);
    return pose;
}

engine::Camera* AddCamera(engine::GameObject* go, float depth) {
    auto* camera = go->AddComponent<engine::Camera>();
    camera->backgroundColor = L::kSky;
    camera->fieldOfView = 60.f;
    camera->nearClipPlane = 0.05f;
    camera->farClipPlane = 80.f;
    camera->depth = depth;
    return camera;
}

}  // namespace

CameraControl* CameraRigBuilder::Build(engine::Scene& scene) {
    engine::GameObject* rig = engine::GameObject::Create("Main Camera", scene);
    rig->SetTag("MainCamera");
    rig->transform()->SetPosition(L::kCameraStart);
    rig->transform()->SetEulerAngles({0, 0, 0});
    AddCamera(rig, 0.f);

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
        path->_paths.emplace_back(point);
    }
    control->_pathCam = path;
    control->_posCamAfterPath = Pose("PosCamAfterPath", poses, L::kAfterPath, L::kTableMiddle);
    engine::Transform* choose = engine::GameObject::Create("PosCamChooseCase", poses)->transform();
    choose->SetPosition(L::kChooseCase);
    choose->SetEulerAngles({90, 0, 0});
    control->_posCamChooseCase = choose;
    control->_posCamWin = Pose("PosCamWin", poses, L::kCamWin, L::kCamWinLook);
    control->_posCamLose = Pose("PosCamLose", poses, L::kCamLose, L::kCamLoseLook);

    engine::GameObject* lose = engine::GameObject::Create("CamLose", scene);
    lose->transform()->SetPosition(L::kCamLoseStart);
    lose->transform()->LookAt(L::kCamLoseLook);
    AddCamera(lose, 1.f);
    lose->SetActive(false);
    control->_camLose = lose;
    return control;
}

}  // namespace Game3
