/*
 * Checks who owns a material or mesh when renderers share it. Reading through sharedMaterial() or
 * SetSharedMesh's pointer leaves the asset common to all users, while material(), materials() and
 * mesh() give the caller a private copy that is safe to edit. Because asking for material() has
 * this effect, the tests look at untouched renderers through sharedMaterial(). Property blocks are
 * the third way, overriding values without any copy.
 */
#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "engine/mesh/MeshFilter.h"
#include "engine/mesh/MeshRenderer.h"
#include "engine/mesh/Primitives.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Material;
using engine::MeshRenderer;

class MaterialTest : public fifteen::testing::EngineFixture {
protected:
    // The renderer's material may be null, as in the mesh test below, where only the filters
    // matter.
    MeshRenderer* MakeRenderer(const std::string& name, engine::MaterialPtr m) {
        GameObject* go = GameObject::Create(name);
        go->AddComponent<engine::MeshFilter>(engine::Primitives::Cube());
        return go->AddComponent<MeshRenderer>(std::move(m));
    }
};

TEST_F(MaterialTest, AWriteThroughOneRendererChangesOnlyThatRenderer) {
    LoadScene([](engine::Scene&) {});
    auto symbol = Material::Create("Symbol", Color::White());
    MeshRenderer* safe = MakeRenderer("Safe", symbol);
    MeshRenderer* other = MakeRenderer("Other", symbol);

    auto own = safe->material();
    own->SetColor("_BaseColor", Color(0, 1, 0, 1));

    EXPECT_NE(own, symbol);
    EXPECT_TRUE(own->isInstance());
    EXPECT_EQ(own->name(), "Symbol (Instance)");
    EXPECT_EQ(safe->material(), own) << "the instance is made once";
    EXPECT_EQ(symbol->color(), Color::White());
    // Calling material() here would itself make an instance and hide the answer.
    EXPECT_EQ(other->sharedMaterial(), symbol);
    EXPECT_EQ(other->sharedMaterial()->color(), Color::White());
}

TEST_F(MaterialTest, DestroyingAnInstanceLeavesTheAssetAlive) {
    LoadScene([](engine::Scene&) {});
    auto skin = Material::Create("Skin");
    auto gray = Material::Create("Gray", Color(0.5f, 0.5f, 0.5f));
    MeshRenderer* r = MakeRenderer("Soldier", skin);

    // material() makes an instance of skin at this point, so Destroy is given the copy and not the
    // asset. The Step below leaves time for the destruction to be carried out before the checks.
    engine::Object::Destroy(r->material().get());
    r->SetSharedMaterials({gray});
    Step();

    EXPECT_TRUE(skin->IsAlive());
    EXPECT_TRUE(gray->IsAlive());
    EXPECT_EQ(r->sharedMaterial(), gray);
    // Gray was assigned as shared, so the renderer must not treat it as its own.
    EXPECT_FALSE(r->OwnsInstance(gray.get()));
}

TEST_F(MaterialTest, MaterialArraysCanBeRecordedReplacedAndRestored) {
    LoadScene([](engine::Scene&) {});
    auto a = Material::Create("Shard A"), b = Material::Create("Shard B"), gray = Material::Create("Gray");
    MeshRenderer* r = MakeRenderer("Glass", a);
    r->SetSharedMaterials({a, b});
    // Plain auto takes a copy of the list. A reference could change along with the renderer and
    // leave nothing to restore.
    const auto recorded = r->sharedMaterials();
    r->SetSharedMaterials({gray});
    ASSERT_EQ(r->sharedMaterials().size(), 1u);
    r->SetSharedMaterials(recorded);
    EXPECT_EQ(r->sharedMaterials(), (std::vector<engine::MaterialPtr>{a, b}));

    // Each slot gets its own instance, not just the first, and the source materials keep their
    // names without the "(Instance)" suffix.
    const auto& own = r->materials();
    ASSERT_EQ(own.size(), 2u);
    EXPECT_TRUE(own[0]->isInstance() && own[1]->isInstance());
    EXPECT_EQ(a->name(), "Shard A");
}

TEST_F(MaterialTest, ACloneSharesTheInstanceUntilItAsksForItsOwn) {
    LoadScene([](engine::Scene&) {});
    MeshRenderer* r = MakeRenderer("Tile", Material::Create("Tile"));
    // The instance has to exist before cloning, so that the clone starts out holding it.
    auto mine = r->material();
    GameObject* copy = engine::Object::Instantiate(*r->gameObject());
    auto* cr = copy->GetComponent<MeshRenderer>();

    EXPECT_EQ(cr->sharedMaterial(), mine);
    // The clone holds an instance it did not make, so asking for its own produces a second one,
    // and the red below stays off the original.
    auto theirs = cr->material();
    EXPECT_NE(theirs, mine);
    theirs->SetColor(Color::Red());
    EXPECT_EQ(mine->color(), Color::White());
}

TEST_F(MaterialTest, APropertyBlockOverridesWithoutTouchingMaterials) {
    LoadScene([](engine::Scene&) {});
    auto m = Material::Create("Body");
    MeshRenderer* r = MakeRenderer("Body", m);
    engine::MaterialPropertyBlock block;
    // Fetching the block before changing and setting it is the pattern that keeps overrides
    // already on the renderer.
    r->GetPropertyBlock(block);
    block.SetColor("_BaseColor", Color::Red());
    r->SetPropertyBlock(block);

    EXPECT_EQ(r->propertyBlock().GetColor("_Color"), Color::Red()) << "_Color and _BaseColor name one property";
    EXPECT_EQ(m->color(), Color::White());
    EXPECT_EQ(r->sharedMaterial(), m);
}

TEST(MaterialProperties, TextureNamesAliasAndOffsetsScroll) {
    auto m = Material::Create("River");
    auto tex = engine::Texture::Create(4, 4, "Water");
    // Texture and offset are each written under one name and read under the other, so both names
    // must lead to one slot. The scale was never set and stays at (1, 1).
    m->SetTexture("_MainTex", tex);
    m->SetTextureOffset("_BaseMap", {0, 0.25f});
    EXPECT_EQ(m->mainTexture(), tex);
    EXPECT_EQ(m->GetTexture("_BaseMap"), tex);
    EXPECT_EQ(m->GetTextureOffset("_MainTex"), engine::Vector2(0, 0.25f));
    EXPECT_EQ(m->GetTextureScale("_BaseMap"), engine::Vector2(1, 1));
    EXPECT_EQ(Material::PropertyToID("_Glossiness"), Material::PropertyToID("_Glossiness"));
    EXPECT_NE(Material::PropertyToID("_Glossiness"), Material::kBaseMap);
}

TEST_F(MaterialTest, MeshFilterGivesItsOwnCopyOnFirstEdit) {
    LoadScene([](engine::Scene&) {});
    auto shared = engine::Primitives::Cube();
    MeshRenderer* a = MakeRenderer("A", nullptr);
    MeshRenderer* b = MakeRenderer("B", nullptr);
    // Both filters start with cubes of their own from MakeRenderer, so they are pointed at one
    // mesh first.
    a->GetComponent<engine::MeshFilter>()->SetSharedMesh(shared);
    b->GetComponent<engine::MeshFilter>()->SetSharedMesh(shared);
    auto& own = a->GetComponent<engine::MeshFilter>()->mesh();
    own->Clear();
    EXPECT_NE(own, shared);
    // A cube has 24 vertices, four for each of six faces, and clearing the copy must not remove
    // them here.
    EXPECT_EQ(shared->vertexCount(), 24u);
    EXPECT_EQ(a->GetComponent<engine::MeshFilter>()->mesh(), own);
}

}  // namespace
