/*
 * Creates the main camera under a parent or at a scene's root; both overloads differ only in where
 * the object goes and share Dress for the rest. The ad zone component is added after the camera,
 * and a WholeScreen view goes without it.
 */
#include "game/core/scenes/MainCamera.h"

#include "engine/camera/Camera.h"
#include "game/core/components/AdZoneViewport.h"

namespace MainCamera {

namespace {

engine::Camera* Dress(engine::GameObject* go, const Look& look, View view) {
    go->SetTag("MainCamera");
    auto* camera = go->AddComponent<engine::Camera>();
    camera->backgroundColor = look.background;
    camera->fieldOfView = look.fieldOfView;
    camera->farClipPlane = look.farClipPlane;
    if (view == View::AboveAdZone) go->AddComponent<AdZoneViewport>();
    return camera;
}

}  // namespace

engine::Camera* Create(engine::Transform* parent, const Look& look, View view) {
    return Dress(engine::GameObject::Create("Main Camera", parent), look, view);
}

engine::Camera* Create(engine::Scene& scene, const Look& look, View view) {
    return Dress(engine::GameObject::Create("Main Camera", scene), look, view);
}

}  // namespace MainCamera
