/*
 * Assembles players, guards and the coffin room from a humanoid body and simple shapes. A build
 * first makes the body, then adds and wires the components on its root, and applies the values of
 * the spec last, because the setters need their textures, objects and renderers in place. Masks,
 * hats and tools are all created up front and hidden; ShowByType later switches on the chosen one.
 * The order of those lists therefore has to follow the matching enum, without its None entry.
 */
#include "game/shell/tukkan/TukkanBuilder.h"

#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/character/HumanoidBuilder.h"
#include "engine/mesh/MeshFilter.h"
#include "engine/mesh/MeshRenderer.h"
#include "engine/mesh/Primitives.h"
#include "game/core/scenes/SceneProps.h"
#include "game/core/sound/SoundLibrary.h"
#include "game/shell/tukkan/TukkanAssets.h"

namespace Tukkan {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Primitives;
using engine::Vector3;

// The player skin the suits are cut from: a tracksuit with a chest number.
constexpr int kSuitBody = 5;

// Takes the scale before the rotation, while Prop takes them the other way round. Both are
// Vector3, so a mix-up would still compile.
GameObject* Piece(const char* name, engine::Transform* parent, std::shared_ptr<engine::Mesh> mesh, Color color,
                  Vector3 at, Vector3 scale = {1, 1, 1}, Vector3 euler = {0, 0, 0}) {
    return SceneProps::Prop(name, parent, std::move(mesh), color, at, euler, scale);
}

// The head's front is +Z, its centre 0.12 above the head bone.
constexpr Vector3 kFace{0, 0.12f, 0.145f};

// Builds the eight masks in MaskType order: Boss, type 1, goes to index 0 and Triangle, type 8, to
// index 7.
std::vector<engine::Ref<GameObject>> Masks(engine::Transform* head) {
    std::vector<engine::Ref<GameObject>> masks;
    auto mask = [&](const char* name, Color color) {
        // The mask itself is scaled, so the positions and sizes of its decorations are in that
        // squashed space: a z of 0.5 on a child is only 0.07 on the head.
        GameObject* m = Piece(name, head, Primitives::Sphere(0.5f, 16, 10), color, {0, 0.13f, 0.09f}, {0.3f, 0.27f, 0.14f});
        m->SetActive(false);
        masks.emplace_back(m);
        return m->transform();
    };
    Piece("Mark", mask("Boss", Color::Hex(0x111111)), Primitives::Sphere(0.5f, 12, 8), Color::Hex(0xD4AF37), {0, 0.1f, 0.45f},
          {0.35f, 0.35f, 0.2f});
    auto* deer = mask("Deer", Color::Hex(0x9A6B3F));
    // The sign mirrors both the position and the tilt, so the antlers lean away from each other.
    for (float s : {-1.f, 1.f})
        Piece("Antler", deer, Primitives::Cone(0.1f, 0.9f, 8), Color::Hex(0xE8D8B0), {0.35f * s, 0.6f, 0}, {1, 1, 1}, {0, 0, -25 * s});
    auto* eagle = mask("Eagle", Color::Hex(0xF2F2F2));
    // A quarter turn about X swings the cone from upright to pointing along +Z, the front of the
    // head.
    Piece("Beak", eagle, Primitives::Cone(0.18f, 0.6f, 8), Color::Hex(0xF2B705), {0, -0.05f, 0.5f}, {1, 1, 1}, {90, 0, 0});
    auto* panther = mask("Panther", Color::Hex(0x1C1C24));
    for (float s : {-1.f, 1.f})
        Piece("Ear", panther, Primitives::Cone(0.16f, 0.35f, 8), Color::Hex(0x1C1C24), {0.35f * s, 0.5f, 0});
    const auto& marks = TukkanAssets::GuardTextures();
    // The names go with marks by position, and both must stay in the order of the last four mask
    // types.
    const char* shapes[] = {"Circle", "Cross", "Square", "Triangle"};
    for (int i = 0; i < 4; ++i) {
        auto* shape = mask(shapes[i], Color::Hex(0x15151A));
        // At 0.51 with a depth scale of 0.14 the symbol lies about 0.071 ahead of the mask's
        // centre, or 0.161 from the head bone, in front of the drawn face at 0.145.
        GameObject* symbol = Piece("Symbol", shape, Primitives::Quad(1), Color::White(), {0, 0, 0.51f}, {0.8f, 0.8f, 1}, {0, 180, 0});
        symbol->GetComponent<engine::MeshRenderer>()->material()->SetMainTexture(marks[static_cast<std::size_t>(i)]);
    }
    return masks;
}

// Makes 25 hats from five shapes in five colours. The index divided by 5 gives the shape and the
// remainder the colour: index 12 is Hat13, a cap in the third colour.
std::vector<engine::Ref<GameObject>> Hats(engine::Transform* head) {
    const Color palette[] = {Color::Hex(0xD22B2B), Color::Hex(0x2E5FD0), Color::Hex(0xF2B705), Color::Hex(0x1E8C5A),
                             Color::Hex(0x2A2A2A)};
    std::vector<engine::Ref<GameObject>> hats;
    for (int i = 0; i < 25; ++i) {
        const Color c = palette[i % 5];
        const std::string name = "Hat" + std::to_string(i + 1);
        // An unscaled parent holds the parts, so they show and hide together and their offsets are
        // in head units.
        auto* hat = GameObject::Create(name, head);
        hat->transform()->SetLocalPosition({0, 0.2f, 0});
        switch (i / 5) {
            case 0:  // top hat
                Piece("Crown", hat->transform(), Primitives::Cylinder(0.1f, 0.2f), c, {0, 0.14f, 0});
                Piece("Brim", hat->transform(), Primitives::Cylinder(0.17f, 0.015f), c, {0, 0.04f, 0});
                break;
            case 1:  // party cone
                Piece("Cone", hat->transform(), Primitives::Cone(0.11f, 0.28f), c, {0, 0.03f, 0});
                Piece("Pom", hat->transform(), Primitives::Sphere(0.03f), Color::White(), {0, 0.32f, 0});
                break;
            case 2:  // cap
                Piece("Dome", hat->transform(), Primitives::Sphere(0.152f), c, {0, -0.01f, 0}, {1, 0.55f, 1});
                Piece("Peak", hat->transform(), Primitives::Cube({0.2f, 0.014f, 0.12f}), c, {0, 0, 0.16f});
                break;
            case 3:  // beanie
                Piece("Dome", hat->transform(), Primitives::Sphere(0.153f), c, {0, -0.01f, 0}, {1, 0.75f, 1});
                Piece("Pom", hat->transform(), Primitives::Sphere(0.035f), Color::White(), {0, 0.11f, 0});
                break;
            default:  // crown
                Piece("Band", hat->transform(), Primitives::Cylinder(0.11f, 0.07f), c, {0, 0.075f, 0});
                for (int k = 0; k < 5; ++k) {
                    // 1.2566 radians is a fifth of a full turn, so the five points are evenly
                    // spaced on a circle of radius 0.1, just inside the band's 0.11.
                    const float a = static_cast<float>(k) * 1.2566f;
                    Piece("Point", hat->transform(), Primitives::Cone(0.025f, 0.06f), c, {0.1f * std::sin(a), 0.11f, 0.1f * std::cos(a)});
                }
                break;
        }
        // Hidden until SetHat selects it.
        hat->SetActive(false);
        hats.emplace_back(hat);
    }
    return hats;
}

// Builds 17 tools in ToolsType order: Batana is type 1, the swords are types 2 to 14, then come
// WoodenSword, Knife and Paper. A tool added in the middle would shift the types after it.
std::vector<engine::Ref<GameObject>> Tools(engine::Transform* hand) {
    std::vector<engine::Ref<GameObject>> tools;
    // Makes a hilt, guard and blade under one parent at the hand, hides them and appends the tool
    // to the list.
    auto blade = [&](const std::string& name, float length, float width, Color blade, Color hilt) {
        auto* tool = GameObject::Create(name, hand);
        tool->transform()->SetLocalPosition({0, -0.05f, 0});
        Piece("Hilt", tool->transform(), Primitives::Cube({0.03f, 0.03f, 0.14f}), hilt, {0, 0, 0});
        Piece("Guard", tool->transform(), Primitives::Cube({0.12f, 0.02f, 0.02f}), hilt, {0, 0, 0.08f});
        // Half the length is added because the position is the middle of the blade. Its near end
        // so stays at 0.09, next to the guard, whatever the length; at 0.75 the centre is 0.465
        // and the tip 0.84.
        Piece("Blade", tool->transform(), Primitives::Cube({width, 0.01f, length}), blade, {0, 0, 0.09f + length / 2});
        tool->SetActive(false);
        tools.emplace_back(tool);
    };
    blade("Batana", 0.75f, 0.035f, Color::Hex(0xDADDE2), Color::Hex(0x202020));
    for (int i = 1; i <= 13; ++i) {
        // Runs from 1/13 for Sword1 to 1 for Sword13 and varies the shape and colour without a
        // table.
        const float t = static_cast<float>(i) / 13.f;
        // The length grows steadily up to 0.75. The width rises and drops back three times through
        // the remainder: Sword4 is about 0.068 wide, Sword5 about 0.045. Odd and even swords take
        // different hilt colours.
        blade("Sword" + std::to_string(i), 0.4f + 0.35f * t, 0.04f + 0.03f * std::fmod(t * 3, 1.f),
              Color(0.7f + 0.2f * t, 0.72f, 0.8f - 0.3f * t), Color::Hex(i % 2 ? 0x7A4A1E : 0xB8902A));
    }
    blade("WoodenSword", 0.5f, 0.05f, Color::Hex(0xB07A44), Color::Hex(0x6B4524));
    blade("Knife", 0.14f, 0.03f, Color::Hex(0xC8CCD2), Color::Hex(0x2A2A2A));
    auto* paper = GameObject::Create("Paper", hand);
    Piece("Sheet", paper->transform(), Primitives::Cube({0.12f, 0.005f, 0.17f}), Color::Hex(0xF4F1E8), {0, -0.03f, 0.05f});
    paper->SetActive(false);
    tools.emplace_back(paper);
    return tools;
}

// The settings common to players and guards: the suited animation graph and a ragdoll. Only the
// name, look and body skin differ.
engine::HumanoidSpec Body(const std::string& name, engine::HumanoidLook look, int skin) {
    engine::HumanoidSpec body;
    body.name = name;
    body.look = look;
    body.skin = skin;
    body.graph = engine::HumanoidGraph::Suited;
    body.ragdoll = true;
    return body;
}

}  // namespace

// Builds a complete suited player under parent and returns its Character, with the spec's suit,
// number, face, mask, hat and tool already applied.
Character* TukkanBuilder::BuildCharacter(engine::Transform* parent, const CharacterSpec& spec) {
    engine::Humanoid* humanoid = engine::HumanoidBuilder::Build(parent, Body(spec.name, engine::HumanoidLook::Player, kSuitBody));
    GameObject* root = humanoid->gameObject();
    engine::HumanoidModel* model = humanoid->currentModel();
    engine::Transform* head = humanoid->bone(engine::HumanBone::Head);

    auto* skin = root->AddComponent<CharacterSkin>();
    skin->skinTextures = TukkanAssets::SuitTextures();
    skin->numberTextures = TukkanAssets::NumberTextures();
    skin->skinMaterial = TukkanAssets::SuitMaterial();
    skin->numberMaterial = TukkanAssets::NumberMaterial();
    skin->grayMaterial = TukkanAssets::GrayMaterial();
    // Without a model the renderer references stay empty; the skin setters then record their index
    // but paint nothing.
    if (model) {
        skin->skinMeshRenderer = model->renderer(engine::BodyPart::Primary);
        skin->numberMeshRenderer = model->renderer(engine::BodyPart::Number);
        // The drawn face takes the place of the model's own eyes.
        if (auto* eyes = model->renderer(engine::BodyPart::Eyes)) eyes->SetEnabled(false);
    }
    // Has to come before SetSkin and SetNumber, because it replaces the materials those two paint
    // on.
    skin->NotGray();

    auto* face = root->AddComponent<CharacterFace>();
    face->faceTextures = TukkanAssets::FaceTextures();
    face->faceMaterial = TukkanAssets::FaceMaterial();
    // The face is a flat picture fixed to the head bone, so it follows the head in animations.
    GameObject* faceQuad = Piece("Face", head, Primitives::Quad(0.2f), Color::White(), kFace, {1, 1, 1}, {0, 180, 0});
    auto* faceRenderer = faceQuad->GetComponent<engine::MeshRenderer>();
    // Set before SetFace runs below, which paints on whatever material this renderer wears.
    faceRenderer->SetSharedMaterial(face->faceMaterial);
    face->meshRenderer = faceRenderer;

    auto* mask = root->AddComponent<CharacterMask>();
    mask->maskObjects = Masks(head);
    auto* hat = root->AddComponent<CharacterHat>();
    hat->hatObjects = Hats(head);
    auto* tools = root->AddComponent<CharacterHandTools>();
    // The tools hang from the right hand bone and move with it.
    tools->handTools = Tools(humanoid->bone(engine::HumanBone::RightHand));

    auto* movement = root->AddComponent<CharacterMovement>();
    movement->Bind(*humanoid);

    auto* character = root->AddComponent<Character>();
    character->characterSkin = skin;
    character->characterFace = face;
    character->characterMask = mask;
    character->characterHat = hat;
    character->characterRightHandTools = tools;
    character->characterMovement = movement;

    // Applied only now that the lists are filled. With empty lists the suit, number and face would
    // be logged and left unset.
    skin->SetSkin(spec.suit);
    skin->SetNumber(spec.number);
    face->SetFace(spec.face);
    mask->SetMask(spec.mask);
    hat->SetHat(spec.hat);
    tools->SetTools(spec.tool);
    return character;
}

// Builds a guard under parent with its skin and movement wired, and leaves it in the idle
// animation.
Soldier* TukkanBuilder::BuildSoldier(engine::Transform* parent, const SoldierSpec& spec) {
    engine::Humanoid* humanoid = engine::HumanoidBuilder::Build(parent, Body(spec.name, engine::HumanoidLook::Guard, 0));
    GameObject* root = humanoid->gameObject();
    auto* skin = root->AddComponent<SoldierSkin>();
    skin->skinTextures = TukkanAssets::GuardTextures();
    skin->skinMaterial = TukkanAssets::GuardMaterial();
    skin->grayMaterial = TukkanAssets::GrayMaterial();
    // Only the mask part of the model is painted or turned grey by SoldierSkin.
    if (engine::HumanoidModel* model = humanoid->currentModel()) skin->skinnedMeshRenderer = model->renderer(engine::BodyPart::Mask);
    skin->NotGray();
    // Follows NotGray for the same reason as on the player: the texture goes on the material worn
    // at that moment.
    skin->SetSkin(spec.look);

    auto* movement = root->AddComponent<SoldierMovement>();
    // The movement is bound to the body first, then asked to play.
    movement->Bind(*humanoid);
    movement->IdleAnim();

    auto* soldier = root->AddComponent<Soldier>();
    soldier->soldierSkin = skin;
    soldier->soldierMovement = movement;
    // If set, Soldier::Start replaces the look applied above.
    soldier->randomSkin = spec.randomSkin;
    return soldier;
}

// Builds the room with walls, coffin, four guards and looping music, and returns its component
// with the room already active.
CoffinRoom* TukkanBuilder::BuildCoffinRoom(engine::Transform* parent) {
    auto* room = GameObject::Create("CoffinRoom", parent);
    // Shown once wired: its music starts on enable.
    room->SetActive(false);
    engine::Transform* t = room->transform();
    Piece("Floor", t, Primitives::Cube({6, 0.1f, 6}), Color::Hex(0x3B2F4A), {0, -0.05f, 0});
    Piece("BackWall", t, Primitives::Cube({6, 3, 0.1f}), Color::Hex(0x5A3A5E), {0, 1.5f, 3});
    Piece("LeftWall", t, Primitives::Cube({0.1f, 3, 6}), Color::Hex(0x4A3050), {-3, 1.5f, 0});
    Piece("RightWall", t, Primitives::Cube({0.1f, 3, 6}), Color::Hex(0x4A3050), {3, 1.5f, 0});
    auto* coffin = Piece("Coffin", t, Primitives::Cube({0.8f, 0.5f, 1.9f}), Color::Hex(0x2A1A12), {0, 0.25f, 0.6f});
    Piece("Lid", coffin->transform(), Primitives::Cube({1.05f, 0.15f, 1.04f}), Color::Hex(0x4A2E1E), {0, 0.55f, 0});
    Piece("Cross", coffin->transform(), Primitives::Cube({0.12f, 0.05f, 0.5f}), Color::Hex(0xD4AF37), {0, 0.66f, 0.1f});
    Piece("CrossBar", coffin->transform(), Primitives::Cube({0.5f, 0.05f, 0.1f}), Color::Hex(0xD4AF37), {0, 0.66f, 0.22f});

    auto* component = room->AddComponent<CoffinRoom>();
    // Two guards stand on either side of the coffin, at x of -1.6 and 1.6, in two rows.
    const Vector3 spots[] = {{-1.6f, 0, 1.6f}, {1.6f, 0, 1.6f}, {-1.6f, 0, -0.6f}, {1.6f, 0, -0.6f}};
    for (int i = 0; i < 4; ++i) {
        Soldier* guard = BuildSoldier(t, {"DancingGuard" + std::to_string(i + 1), i});
        guard->transform()->SetLocalPosition(spots[i]);
        // A half turn makes the guards face -Z, away from the back wall at z = 3.
        guard->transform()->SetLocalEulerAngles({0, 180, 0});
        // BuildSoldier has left the guard idle; CoffinRoom::Start uses this animator to begin the
        // dance.
        component->soldierAnimatorArray[static_cast<std::size_t>(i)] = guard->Movement()->animator.get();
    }
    auto* music = room->AddComponent<engine::AudioSource>();
    music->SetClip(SoundLibrary::Clip(MyLib::CategorySound::Mx_Tension));
    music->SetLoop(true);
    // OnEnable returns at once while this reference is empty, so it has to be set before the room
    // is activated, as do the clip and the loop flag.
    component->audioSource = music;
    room->SetActive(true);
    return component;
}

}  // namespace Tukkan
