/*
 * Puts guards made by SoldierBuilder through their looks, hand tools, animation states and
 * ragdoll, and checks what each change leaves on renderers, tools and bodies. A test builds its
 * guard in a scene, lets frames run where start-up or the animator needs them, and then calls the
 * guard's components directly. An index outside the looks must be logged and leave the guard as it
 * was.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/math/Random.h"
#include "tests/game/shell/CharacterFixture.h"

namespace fifteen::testing {
namespace {

using Plinkar::Soldier;
using Plinkar::SoldierHandTools;
using Plinkar::SoldierSkin;

class SoldierTest : public CharacterFixture {
protected:
    Soldier* OneSoldier(Plinkar::SoldierSpec spec = {}) {
        Soldier* s = nullptr;
        Build([&] { s = Plinkar::SoldierBuilder::Build(nullptr, spec); });
        return s;
    }
    static std::shared_ptr<engine::Texture> MaskTexture(const Soldier& s) {
        return s.Skin()->skinnedMeshRenderers[0]->sharedMaterial()->GetTexture(SoldierSkin::BaseMapKey());
    }
};

TEST_F(SoldierTest, EachLookPutsItsSymbolOnTheGuardsOwnMask) {
    Soldier* a = OneSoldier();
    Soldier* b = Plinkar::SoldierBuilder::Build(nullptr, {.name = "Other"});
    Step();
    const auto& textures = a->Skin()->skinTextures;
    ASSERT_EQ(textures.size(), 4u);
    // Look i must give texture i, and the renderer must own the material it draws with; otherwise
    // a change to one guard would reach others that share the material.
    for (int i = 0; i < SoldierSkin::kSkinTypeCount; ++i) {
        a->Skin()->SetSkin(i);
        EXPECT_EQ(MaskTexture(*a), textures[static_cast<std::size_t>(i)]);
        EXPECT_TRUE(a->Skin()->skinnedMeshRenderers[0]->OwnsInstance(
            a->Skin()->skinnedMeshRenderers[0]->sharedMaterial().get()));
    }
    // Guard b never had SetSkin called on it, so it must still show texture 0 after a has gone
    // through all four looks.
    EXPECT_EQ(MaskTexture(*b), textures[0]) << "another guard keeps its own look";

    // Clearing the log first ties the error to this one call. Index 4 is one past the four
    // textures, so the mask stays on texture 3, the last one the loop set.
    log().Clear();
    a->Skin()->SetSkin(4);
    EXPECT_EQ(MaskTexture(*a), textures[3]);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "texture 4"));
}

TEST_F(SoldierTest, ARandomGuardPicksOneOfTheFourLooksWhenItStarts) {
    // The fixed seed makes the 24 draws repeatable, so the check that all four looks turn up
    // cannot fail by chance in one run and pass in the next.
    engine::Random::InitState(3);
    std::set<const engine::Texture*> seen;
    std::vector<Soldier*> guards;
    Build([&] {
        for (int i = 0; i < 24; ++i) guards.push_back(Plinkar::SoldierBuilder::Build(nullptr, {.randomSkin = true}));
    });
    for (Soldier* g : guards) seen.insert(MaskTexture(*g).get());
    EXPECT_EQ(seen.size(), 4u);
}

TEST_F(SoldierTest, ShootingGuardsFireAndStandAgainKnifeGuardsUseTheKnifeStates) {
    Soldier* s = OneSoldier();
    auto& m = *s->Movement();
    EXPECT_TRUE(s->RightHandTools()->handTools[0]->activeSelf()) << "the gun in hand";
    EXPECT_FALSE(s->RightHandTools()->handTools[1]->activeSelf());

    m.Shoot();
    StepSeconds(0.2);
    EXPECT_TRUE(Playing(*s, "Shoot"));
    m.Standing();
    StepSeconds(0.5);
    EXPECT_TRUE(Playing(*s, "Idle"));

    s->RightHandTools()->SetTools(SoldierHandTools::ToolsType::Knife);
    EXPECT_FALSE(s->RightHandTools()->handTools[0]->activeSelf());
    EXPECT_TRUE(s->RightHandTools()->handTools[1]->activeSelf());
    // No frame is stepped between the knife calls and their checks, so each has to change the
    // state within the call, whereas Shoot and Standing above are given time.
    m.KnifeRunAnim();
    EXPECT_TRUE(Playing(*s, "KnifeRun"));
    EXPECT_TRUE(AnimatorOf(*s).GetBool(Plinkar::SoldierMovement::RunKey));
    m.KnifeAttackLoopAnim();
    EXPECT_TRUE(Playing(*s, "KnifeAttackLoop"));
    m.KnifeAttackAnim();
    EXPECT_TRUE(Playing(*s, "KnifeAttack"));
    m.KnifeIdleAnim();
    EXPECT_TRUE(Playing(*s, "KnifeIdle"));
    EXPECT_FALSE(AnimatorOf(*s).GetBool(Plinkar::SoldierMovement::RunKey));

    s->Die();
    EXPECT_TRUE(Playing(*s, "Die"));
    EXPECT_FALSE(s->RightHandTools()->handTools[1]->activeSelf());
    EXPECT_EQ(s->rig->localPosition(), s->diePos);
    s->LiveWithKnife();
    EXPECT_TRUE(Playing(*s, "KnifeIdle"));
    EXPECT_EQ(s->rig->localPosition(), s->livePos);
    EXPECT_EQ(errorCount(), 0);
}

TEST_F(SoldierTest, AShotGuardFallsAsARagdollAndStandsUpAgain) {
    Soldier* s = OneSoldier();
    auto& m = *s->Movement();
    m.Die();
    EXPECT_FALSE(m.animator->enabled());
    for (const auto& c : m.colliders) EXPECT_TRUE(c->enabled());
    m.AddForce({0, 0, -2000});
    // The height of the test is the sign: the force points along negative z, so body 1 must have a
    // smaller z five frames after this reading.
    const float z = m.rigidbodies[1]->transform()->position().z;
    Step(5);
    EXPECT_LT(m.rigidbodies[1]->transform()->position().z, z);
    m.Live();
    EXPECT_TRUE(m.animator->enabled());
    for (const auto& b : m.rigidbodies) EXPECT_TRUE(b->isKinematic());
    for (const auto& c : m.colliders) EXPECT_FALSE(c->enabled());
}

}  // namespace
}  // namespace fifteen::testing
