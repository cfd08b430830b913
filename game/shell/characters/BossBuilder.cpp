/*
 * Assembles both boss models under one root that carries the Boss component. Each starts as the
 * same kind of humanoid; Restyle then replaces its materials with the colours of a BossLook and a
 * mask texture painted line by line with Stroke. The newer model also gets a crown and a cape made
 * of simple meshes hung on its bones. Build stores both objects in the Boss, whose Start picks the
 * one to show.
 */
#include "game/shell/characters/BossBuilder.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "engine/character/HumanoidAssets.h"
#include "engine/character/HumanoidBuilder.h"
#include "engine/character/HumanoidModel.h"
#include "engine/math/QuaternionMath.h"
#include "engine/mesh/MeshFilter.h"
#include "engine/mesh/MeshRenderer.h"
#include "engine/mesh/Primitives.h"
#include "engine/mesh/Texture.h"

namespace Plinkar {

namespace {

using engine::BodyPart;
using engine::Color;
using engine::Vector2;
using engine::Vector3;

// Build fills this by position, so reordering the colours would silently swap them between body
// parts. The name becomes the prefix of the material names.
struct BossLook {
    const char* name;
    Color coat, hood, gloves, shoes;
    std::shared_ptr<engine::Texture> mask;
};

// A line of the given half-width between two points, in pixels.
void Stroke(engine::Texture& t, Vector2 a, Vector2 b, float halfWidth, const Color& c) {
    for (int y = 0; y < t.height(); ++y)
        for (int x = 0; x < t.width(); ++x) {
            // The pixel's centre, half a pixel in from its corner.
            const Vector2 p(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
            const Vector2 ab = b - a;
            // How far along the line the nearest point lies, 0 at a and 1 at b; the clamp gives
            // the line round ends. For a line from (22, 16) to (42, 16), the pixel centre (32.5,
            // 17.5) gives 0.525 and a distance of 1.5, so a half-width of 1.6 paints it. The two
            // points must differ, or this divides by zero.
            const float k = std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.f, 1.f);
            if (glm::length(p - (a + ab * k)) <= halfWidth) t.SetPixel(x, y, c);
        }
}

// Row 0 is the chin; the mask's front shows the whole texture.
std::shared_ptr<engine::Texture> FacetedMask() {
    auto t = engine::Texture::Create(64, 64, "Boss Mask Faceted");
    t->Fill(Color::Hex(0x0C0C0E));
    const Color facet = Color::Hex(0x34363C), slit = Color::Hex(0xB8BCC4);
    // One line down the middle, then pairs mirrored about x = 32, such as 6 and 58. To keep the
    // mask symmetrical, change both lines of a pair.
    Stroke(*t, {32, 4}, {32, 60}, 1.2f, facet);
    Stroke(*t, {6, 44}, {32, 30}, 1.f, facet);
    Stroke(*t, {58, 44}, {32, 30}, 1.f, facet);
    Stroke(*t, {10, 14}, {32, 20}, 1.f, facet);
    Stroke(*t, {54, 14}, {32, 20}, 1.f, facet);
    // The eye slits lie above the middle, as rows count up from the chin, and drop from 40 to 36
    // towards the nose. They come last so that they cover the facet lines.
    Stroke(*t, {12, 40}, {25, 36}, 2.2f, slit);
    Stroke(*t, {52, 40}, {39, 36}, 2.2f, slit);
    // Clamping keeps one edge of the mask from blending with the opposite edge.
    t->wrapMode = engine::WrapMode::Clamp;
    t->Apply();
    return t;
}

std::shared_ptr<engine::Texture> GoldMask() {
    auto t = engine::Texture::Create(64, 64, "Boss Mask Gold");
    t->Fill(Color::Hex(0xD9A520));
    const Color dark = Color::Hex(0x1A1206), ruby = Color::Hex(0xC0102A);
    Stroke(*t, {11, 39}, {26, 37}, 3.f, dark);
    Stroke(*t, {53, 39}, {38, 37}, 3.f, dark);
    Stroke(*t, {22, 16}, {42, 16}, 1.6f, dark);
    // Two short thick strokes cross at (32, 52) and form a jewel above the eyes.
    Stroke(*t, {32, 48}, {32, 56}, 3.5f, ruby);
    Stroke(*t, {28, 52}, {36, 52}, 3.5f, ruby);
    t->wrapMode = engine::WrapMode::Clamp;
    t->Apply();
    return t;
}

void Restyle(engine::Humanoid& humanoid, const BossLook& look) {
    engine::HumanoidModel* model = humanoid.currentModel();
    // Without a current model the humanoid keeps the look it was built with; a body part that has
    // no renderer is skipped in the same way.
    if (!model) return;
    auto set = [&](BodyPart part, engine::MaterialPtr material) {
        // Puts a new material in place and does not recolour the old one, so another humanoid that
        // shares the old one keeps its look.
        if (auto* r = model->renderer(part)) r->SetSharedMaterial(std::move(material));
    };
    const std::string name = look.name;
    set(BodyPart::Primary, engine::Material::Create(name + " Coat", look.coat));
    set(BodyPart::Secondary, engine::Material::Create(name + " Hood", look.hood));
    set(BodyPart::Skin, engine::Material::Create(name + " Gloves", look.gloves));
    set(BodyPart::Shoes, engine::Material::Create(name + " Shoes", look.shoes));
    auto mask = engine::Material::Create(name + " Mask");
    // The mask is the one part that gets its look from a texture; the others have a plain colour.
    mask->SetMainTexture(look.mask);
    set(BodyPart::Mask, mask);
}

// Position, rotation and scale are local to the parent, so a block hung on a bone follows its
// animation.
void Block(engine::Transform* parent, const char* name, std::shared_ptr<engine::Mesh> mesh, const Vector3& position,
           const Vector3& scale, const engine::MaterialPtr& material, const engine::Quaternion& rotation = {1, 0, 0, 0}) {
    auto* go = engine::GameObject::Create(name, parent);
    go->transform()->SetLocalPosition(position);
    go->transform()->SetLocalRotation(rotation);
    go->transform()->SetLocalScale(scale);
    go->AddComponent<engine::MeshFilter>(std::move(mesh));
    go->AddComponent<engine::MeshRenderer>(material);
}

void Crown(engine::Humanoid& humanoid, const engine::MaterialPtr& gold) {
    engine::Transform* head = humanoid.bone(engine::HumanBone::Head);
    // The mesh is one unit across and one high, so the scale reads as the size: 0.26 wide and 0.07
    // high.
    Block(head, "Crown", engine::Primitives::Cylinder(0.5f, 1.f, 20), {0, 0.27f, 0}, {0.26f, 0.07f, 0.26f}, gold);
    auto spike = engine::Primitives::Cone(0.5f, 1.f, 10);
    for (int i = 0; i < 6; ++i) {
        // Six spikes, 60 degrees apart, on a circle of radius 0.11, just inside the crown's own
        // radius of 0.13. The first stands at x 0, z 0.11, the second at about x 0.095, z 0.055.
        // They share one mesh.
        const float a = static_cast<float>(i) * 6.2831853f / 6.f;
        Block(head, "Spike", spike, {0.11f * std::sin(a), 0.3f, 0.11f * std::cos(a)}, {0.05f, 0.09f, 0.05f}, gold);
    }
}

void Cape(engine::Humanoid& humanoid, const engine::MaterialPtr& cloth, const engine::MaterialPtr& trim) {
    engine::Transform* chest = humanoid.bone(engine::HumanBone::Chest);
    auto cube = engine::Primitives::Cube();
    // A thin rigid board behind the chest, 0.5 wide and 0.95 long. Centred at -0.2, it reaches
    // from about 0.275 above the chest bone to 0.675 below it, before the slight tilt.
    Block(chest, "Cape", cube, {0, -0.2f, -0.15f}, {0.5f, 0.95f, 0.025f}, cloth, engine::Quat::Euler(-6, 0, 0));
    Block(chest, "Collar", cube, {0, 0.25f, -0.02f}, {0.44f, 0.07f, 0.26f}, trim);
}

// The common base of both bosses: a guard's body on the player's animation graph, without a
// ragdoll. What tells them apart is added afterwards, so a change here affects both.
engine::Humanoid* Model(engine::Transform* parent, const char* name) {
    engine::HumanoidSpec spec;
    spec.name = name;
    spec.look = engine::HumanoidLook::Guard;
    spec.skin = 0;
    spec.graph = engine::HumanoidGraph::Player;
    spec.ragdoll = false;
    return engine::HumanoidBuilder::Build(parent, spec);
}

}  // namespace

Boss* BossBuilder::Build(engine::Transform* parent) {
    auto* root = engine::GameObject::Create("Boss", parent);
    auto* boss = root->AddComponent<Boss>();

    engine::Humanoid* older = Model(root->transform(), "DefaultBoss");
    // Follows the build because it replaces materials on a model that must already exist.
    Restyle(*older, {"Boss", Color::Hex(0x141416), Color::Hex(0x26272B), Color::Hex(0x1C1C1E), Color::Hex(0x08080A),
                     FacetedMask()});

    engine::Humanoid* newer = Model(root->transform(), "NewBoss");
    const auto gold = engine::Material::Create("New Boss Gold", Color::Hex(0xD9A520));
    Restyle(*newer, {"New Boss", Color::Hex(0x7A1020), Color::Hex(0xD9A520), Color::Hex(0xD9A520),
                     Color::Hex(0x2A0A0E), GoldMask()});
    Crown(*newer, gold);
    Cape(*newer, engine::Material::Create("New Boss Cape", Color::Hex(0x560A16)), gold);
    // Only the older model shows until Boss::Start applies the remote rule.
    newer->gameObject()->SetActive(false);

    boss->defaultBoss = older->gameObject();
    boss->newBoss = newer->gameObject();
    return boss;
}

}  // namespace Plinkar
