/*
 * Describes the preview as a prefab whose lambda puts a camera, a stand and a character under one
 * Main node; the camera draws into the texture that the shop's image names.
 */
#include "game/shell/shop/RawPreviewCharBuilder.h"

#include "engine/camera/Camera.h"
#include "engine/core/Core.h"
#include "engine/mesh/MeshFilter.h"
#include "engine/mesh/MeshRenderer.h"
#include "engine/mesh/Primitives.h"
#include "game/shell/characters/CharacterBuilder.h"
#include "game/shell/shop/PanelShop.h"
#include "game/shell/shop/RawPreviewChar.h"

engine::Prefab RawPreviewCharBuilder::Prefab() {
    return engine::Prefab{"RawPreviewChar", [](engine::GameObject& root) {
        auto* preview = root.AddComponent<RawPreviewChar>();
        // RawPreviewChar sits on the root and the rest hangs under Main, so hiding Main stops the
        // camera while the component stays active.
        auto* main = engine::GameObject::Create("Main", root.transform());
        preview->main = main;

        auto* camera = engine::GameObject::Create("PreviewCamera", main->transform());
        camera->transform()->SetLocalPosition({0, 1.25f, 3.7f});
        // From z = 3.7 the yaw of 180 turns the camera back towards the character, and the pitch
        // of 8 lowers its aim by about 0.52 there, from 1.25 to 0.73.
        camera->transform()->SetLocalEulerAngles({8, 180, 0});
        auto* cam = camera->AddComponent<engine::Camera>();
        cam->targetTexture = PanelShop::kPreviewTexture;
        cam->targetTextureSize = {kTextureWidth, kTextureHeight};
        cam->fieldOfView = 36;
        cam->nearClipPlane = 0.1f;
        cam->farClipPlane = 30;
        cam->backgroundColor = kBackground;

        auto* stand = engine::GameObject::Create("Stand", main->transform());
        stand->transform()->SetLocalPosition({0, -0.06f, 0});
        // 0.12 high and centred at y = -0.06, so the top of the stand is at 0, level with the
        // character's origin.
        stand->transform()->SetLocalScale({1.5f, 0.12f, 1.5f});
        stand->AddComponent<engine::MeshFilter>(engine::Primitives::Cylinder(0.5f, 1.f, 40));
        stand->AddComponent<engine::MeshRenderer>(engine::Material::Create("Preview Stand", engine::Color::Hex(0xFFFFFF)));

        Plinkar::Character* character = Plinkar::CharacterBuilder::Build(main->transform(), {.name = "PreviewCharacter"});
        // A three-quarter view.
        character->transform()->SetLocalEulerAngles({0, -25, 0});
        preview->character = character;
    }};
}
