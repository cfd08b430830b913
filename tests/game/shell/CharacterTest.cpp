/*
 * Covers the player character: its skins, hand tool, death pose, ragdoll and animations, and how
 * it copes with bad indices or a missing model. Tests build one character through the fixture,
 * call its parts and read back active objects, materials, rigid bodies and animator values. Two
 * kinds of death are kept apart: the character's own Die plays a pose, while the one on Movement
 * turns off the animator and hands the body to physics. Each has its own Live to undo it.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>

#include "engine/character/HumanoidAssets.h"
#include "engine/math/Random.h"
#include "tests/game/shell/CharacterFixture.h"

namespace fifteen::testing {
namespace {

using Plinkar::Character;
using Plinkar::CharacterHandTools;
using Plinkar::CharacterSkin;

class CharacterTest : public CharacterFixture {};

// Reads the shared material, so the result can be compared by identity with the grey or the
// original one. The index must be within the model's parts, as it is not checked.
engine::MaterialPtr PartMaterial(const Plinkar::CharacterModel& m, std::size_t i) {
    return m.characterMaterials[i]->skinnedMeshRenderer->sharedMaterial();
}

TEST_F(CharacterTest, EachSkinShowsExactlyItsOwnModelAndTheTwentyOneLookApart) {
    Character* c = OneCharacter();
    CharacterSkin& skin = *c->Skin();
    std::set<std::tuple<float, float, float, float, float, float>> looks;
    for (int id = 0; id < CharacterSkin::kSkinTypeCount; ++id) {
        c->SetSkin(id);
        // Fatal, because the colours below are read from the current model and would mean nothing
        // if another one were shown.
        ASSERT_EQ(ShownModels(skin), std::vector<int>{id});
        EXPECT_EQ(static_cast<int>(skin.skinType), id);
        const Plinkar::CharacterModel& model = *skin.CurrentModel();
        const auto primary = PartMaterial(model, 0)->color(), secondary = PartMaterial(model, 1)->color();
        // The key joins the colours of parts 0 and 1, so two skins may share one of them but not
        // both. A repeated pair would leave the set smaller than 21.
        looks.insert({primary.r, primary.g, primary.b, secondary.r, secondary.g, secondary.b});
    }
    EXPECT_EQ(looks.size(), 21u) << "two skins wear the same colours";
    EXPECT_EQ(errorCount(), 0);
}

TEST_F(CharacterTest, LoadItemWearsTheSavedSkinAndRandomSkinStaysInTheTable) {
    Character* c = OneCharacter();
    // Changing the saved index alone dresses nobody; LoadItem is what reads it and applies the
    // skin.
    Data().skinEquippedIndex = 14;
    c->LoadItem();
    EXPECT_EQ(ShownModels(*c->Skin()), std::vector<int>{14});

    // A fixed seed makes the draws repeatable. With 200 draws over 21 skins each should turn up,
    // and the same seed gives the same result on each run.
    engine::Random::InitState(7);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) {
        c->RandomSkin();
        const auto shown = ShownModels(*c->Skin());
        ASSERT_EQ(shown.size(), 1u);
        seen.insert(shown[0]);
    }
    // Together the three checks prove the range: 21 different whole numbers with least 0 and
    // greatest 20 must be exactly 0 to 20.
    EXPECT_EQ(seen.size(), 21u);
    EXPECT_EQ(*seen.begin(), 0);
    EXPECT_EQ(*seen.rbegin(), 20);
}

TEST_F(CharacterTest, IndicesOutsideTheirArraysAreLoggedAndIgnored) {
    Character* c = OneCharacter(5);
    c->RightHandTools()->SetTools(CharacterHandTools::ToolsType::Knife);
    // One past the last skin, one below the first, and one far outside. The log is cleared on each
    // pass so that a message can only come from the current call.
    for (int bad : {21, -1, 1000}) {
        log().Clear();
        c->SetSkin(bad);
        EXPECT_EQ(ShownModels(*c->Skin()), std::vector<int>{5}) << bad;
        EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "skin type " + std::to_string(bad))) << bad;
    }
    Data().skinEquippedIndex = 77;  // a save from elsewhere
    // The bad index now arrives by way of the save instead of a direct call, and the character
    // must still keep skin 5.
    c->LoadItem();
    EXPECT_EQ(ShownModels(*c->Skin()), std::vector<int>{5});

    log().Clear();
    // The cast makes a value for which the hand has no tool. The call must be refused before the
    // current tool is put away.
    c->RightHandTools()->SetTools(static_cast<CharacterHandTools::ToolsType>(2));
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "tool type 2"));
    EXPECT_TRUE(c->RightHandTools()->handTools[0]->activeSelf()) << "the knife stays in hand";
}

TEST_F(CharacterTest, WithoutACurrentModelTheModelOperationsDoNothing) {
    // Skin -1 leaves the character with no current model, which the next line confirms. The calls
    // below must then return without touching one, and report a warning, not an error.
    Character* c = OneCharacter(-1);
    ASSERT_EQ(c->Skin()->CurrentModel(), nullptr);
    c->Skin()->Gray();
    c->Skin()->NotGray();
    c->Die();
    c->Live();
    EXPECT_TRUE(ShownModels(*c->Skin()).empty());
    EXPECT_EQ(errorCount(), 0);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Warning, "Gray ignored"));
}

TEST_F(CharacterTest, TheDeathPoseHidesWhatOnlyTheLivingWearAndEmptiesTheHand) {
    Character* c = OneCharacter(1);  // wears a beanie
    // Despite its name, the list holds things worn while alive: they are hidden on death and shown
    // again by Live. The non-empty check keeps the indexing below valid.
    const auto& alive = c->Skin()->CurrentModel()->objectsForDead;
    ASSERT_FALSE(alive.empty());
    c->RightHandTools()->SetTools(CharacterHandTools::ToolsType::Knife);

    c->Die();
    EXPECT_TRUE(Playing(*c, "Die"));
    EXPECT_FALSE(alive[0]->activeSelf());
    EXPECT_FALSE(c->RightHandTools()->handTools[0]->activeSelf());
    EXPECT_EQ(c->rig->localPosition(), c->diePos);
    // Still kinematic, so the animator keeps driving the bones. Only Movement's Die lets the
    // bodies go.
    EXPECT_TRUE(c->Movement()->rigidbodies[0]->isKinematic()) << "the death pose leaves the ragdoll alone";

    c->Live();
    EXPECT_TRUE(AnimatorOf(*c).GetCurrentAnimatorStateInfo().nameHash != engine::HashName("Die"));
    EXPECT_TRUE(alive[0]->activeSelf());
    // Live also moves the rig back, since the death pose had shifted it to another local position.
    EXPECT_EQ(c->rig->localPosition(), c->livePos);
}

TEST_F(CharacterTest, EliminatedCharactersFallGreyAndStandUpAnimatedAgain) {
    Character* c = OneCharacter(9);
    auto& movement = *c->Movement();
    CharacterSkin& skin = *c->Skin();
    engine::Transform* hips = movement.rigidbodies[0]->transform();
    // Taken before the fall, as the reference for both the drop and the recovery.
    const float standing = hips->position().y;
    ASSERT_EQ(movement.rigidbodies.size(), 11u);

    // Going limp takes three changes at once: the animator stops, or it would overwrite the bones;
    // the bodies stop being kinematic, so gravity acts on them; and the colliders turn on, so they
    // can hit the ground.
    movement.Die();
    skin.Gray();
    EXPECT_FALSE(movement.animator->enabled());
    for (const auto& b : movement.rigidbodies) EXPECT_FALSE(b->isKinematic());
    for (const auto& col : movement.colliders) EXPECT_TRUE(col->enabled());
    for (const auto& m : skin.CurrentModel()->characterMaterials)
        EXPECT_EQ(m->skinnedMeshRenderer->sharedMaterial(), skin.grayMaterial);
    StepSeconds(0.5);
    EXPECT_LT(hips->position().y, standing - 0.3f) << "the body falls under physics";

    // Leaves skin 9 and returns to it, so the model is dressed anew. Grey must therefore be
    // remembered by the skin component and applied again on each change.
    skin.SetSkinType(3);
    skin.SetSkinType(9);
    EXPECT_EQ(PartMaterial(*skin.CurrentModel(), 0), skin.grayMaterial) << "grey lasts across skin changes";

    // Three calls for three separate states: the first takes the body back from physics, the
    // second restores the original materials, and the third leaves the death pose.
    movement.Live();
    skin.NotGray();
    c->Live();
    EXPECT_TRUE(movement.animator->enabled());
    for (const auto& b : movement.rigidbodies) EXPECT_TRUE(b->isKinematic());
    for (const auto& col : movement.colliders) EXPECT_FALSE(col->enabled());
    for (const auto& m : skin.CurrentModel()->characterMaterials)
        EXPECT_EQ(m->skinnedMeshRenderer->sharedMaterial(), m->originalMaterial);
    // An enabled animator could still be stuck, so the test also requires the state's time to
    // advance over ten frames.
    const float before = AnimatorOf(*c).GetCurrentAnimatorStateInfo().normalizedTime;
    Step(10);
    EXPECT_GT(AnimatorOf(*c).GetCurrentAnimatorStateInfo().normalizedTime, before) << "animated again";
    EXPECT_NEAR(hips->position().y, standing, 0.1f) << "back on its feet";
}

TEST_F(CharacterTest, ForcesMoveTheRagdollOnlyWhileItIsLimp) {
    Character* c = OneCharacter();
    auto& movement = *c->Movement();
    engine::Transform* chest = movement.rigidbodies[1]->transform();
    const engine::Vector3 start = chest->position();
    // The bodies are still kinematic here, so the force has no effect. The same push after Die
    // moves the chest back by more than 0.05 within five frames.
    movement.AddForce({0, 0, -3000});
    Step(5);
    EXPECT_NEAR(chest->position().z, start.z, 0.01f);

    movement.Die();
    movement.AddForce({0, 0, -3000});
    Step(5);
    EXPECT_LT(chest->position().z, start.z - 0.05f);

    movement.ChangeLayer(9);
    for (const auto& b : movement.rigidbodies) EXPECT_EQ(b->gameObject()->layer(), 9);
}

// Runs each animation call from the same starting state, then compares the state reached, the Run
// flag and, where given, the start time with the table.
TEST_F(CharacterTest, EveryAnimationLandsInItsNamedStateWithItsParameters) {
    using M = Plinkar::CharacterMovement;
    struct Case {
        const char* name;
        std::function<void(M&)> call;
        const char* state;
        // 1 and 0 are the wanted values of the Run flag.
        int run;  // -1: unchanged
        // A negative time means the start point is not checked.
        float time = -1;
    };
    // Out-of-range indices land on the nearest existing state: idle 9 gives Idle4, idle -3 gives
    // Idle1, run 5 gives Run4 and win 7 gives Win4.
    const std::vector<Case> cases = {
        {"DieAnim", [](M& m) { m.DieAnim(); }, "Die", 0},
        {"Freeze", [](M& m) { m.Freeze(); }, "Freeze", 0},
        {"IdleAnim clamps high", [](M& m) { m.IdleAnim(9, 0.5f); }, "Idle4", 0, 0.5f},
        {"NormalIdleAnim clamps low", [](M& m) { m.NormalIdleAnim(-3); }, "Idle1", 0},
        {"KnifeIdleAnim", [](M& m) { m.KnifeIdleAnim(); }, "KnifeIdle", 0},
        {"RunAnim", [](M& m) { m.RunAnim(2, 1.5f, 0.25f); }, "Run2", 1, 0.25f},
        {"NormalRunAnim", [](M& m) { m.NormalRunAnim(5); }, "Run4", 1},
        {"WinAnim 0", [](M& m) { m.WinAnim(0); }, "Win1", 0},
        {"WinAnim 7", [](M& m) { m.WinAnim(7); }, "Win4", 0},
        {"TugAnim left", [](M& m) { m.TugAnim(true); }, "TugL", -1},
        {"TugAnim right", [](M& m) { m.TugAnim(false); }, "TugR", -1},
        {"JumpAnim", [](M& m) { m.JumpAnim(); }, "Jump", 0},
        {"KnifeRunAnim", [](M& m) { m.KnifeRunAnim(); }, "KnifeRun", 1},
        {"ThrowAnim", [](M& m) { m.ThrowAnim(); }, "Throw", -1},
        {"SlapAnim", [](M& m) { m.SlapAnim(); }, "HandSlap", -1, 0.f},
        {"BalanceAnim", [](M& m) { m.BalanceAnim(); }, "WalkBalance", -1},
        {"KnifeAttackAnim", [](M& m) { m.KnifeAttackAnim(); }, "KnifeAttack", -1},
        {"SlapLoopAnim", [](M& m) { m.SlapLoopAnim(); }, "HandSlapLoop", -1},
        {"KnifeWinAnim", [](M& m) { m.KnifeWinAnim(); }, "KnifeWin", 0},
    };
    Character* c = OneCharacter();
    M& m = *c->Movement();
    engine::Animator& a = AnimatorOf(*c);
    for (const Case& k : cases) {
        // Starting each case with Run set shows whether a call clears the flag. It also stops one
        // case's leftovers from deciding the next.
        m.RunAnim(3, 1.f, 0.6f);  // from a running state, Run set
        const bool runBefore = a.GetBool(M::RunKey);
        k.call(m);
        EXPECT_TRUE(a.GetCurrentAnimatorStateInfo().IsName(k.state)) << k.name;
        // For -1 the wanted value is whatever the flag was just before the call.
        const bool runWanted = k.run >= 0 ? k.run == 1 : runBefore;
        EXPECT_EQ(a.GetBool(M::RunKey), runWanted) << k.name;
        // Zero counts as a given time, so the slap is checked to start from its beginning although
        // the run before it stood at 0.6.
        if (k.time >= 0) {
            EXPECT_NEAR(a.GetCurrentAnimatorStateInfo().normalizedTime, k.time, 1e-4f) << k.name;
        }
    }
    // The parameters hold the clamped index, not the one passed in: 9 is stored as 4, and 0 below
    // as 1.
    m.IdleAnim(9, 0.f);
    EXPECT_EQ(a.GetInteger(M::IdleIndexKey), 4);
    m.RunAnim(0, 1.7f, 0.f);
    EXPECT_EQ(a.GetInteger(M::RunIndexKey), 1);
    EXPECT_FLOAT_EQ(a.GetFloat(M::RunSpeedKey), 1.7f);
    // Only the speed drops to 0. The character stays in Run1, frozen in mid-stride.
    m.StopAnim();
    EXPECT_TRUE(a.GetCurrentAnimatorStateInfo().IsName("Run1")) << "StopAnim plays nothing";
    EXPECT_FLOAT_EQ(a.GetFloat(M::RunSpeedKey), 0.f);
    // The values are random, so the test checks bounds over 20 draws instead of exact numbers. The
    // small margin allows for float rounding.
    for (int i = 0; i < 20; ++i) {
        m.RandomDieAnim();
        const float speed = a.GetFloat(M::DieSpeedKey);
        EXPECT_GE(speed, 0.f);
        EXPECT_LE(speed, 1.f);
        m.RandomIdleAnim();
        EXPECT_LE(a.GetCurrentAnimatorStateInfo().normalizedTime, M::kMaxRandomIdleTime + 1e-4f);
    }
    EXPECT_EQ(errorCount(), 0) << "every state and parameter exists in the graph";
}

TEST_F(CharacterTest, TheKnifeIsTheOnlyToolAndNoneEmptiesTheHand) {
    Character* c = OneCharacter();
    auto& tools = *c->RightHandTools();
    ASSERT_EQ(tools.handTools.size(), 1u);
    tools.SetTools(CharacterHandTools::ToolsType::Knife);
    EXPECT_TRUE(tools.handTools[0]->activeSelf());
    // None is a valid choice that hides the current tool, unlike an unknown value, which is
    // refused and leaves it in place.
    tools.SetTools(CharacterHandTools::ToolsType::None);
    EXPECT_FALSE(tools.handTools[0]->activeSelf());
}

// References inside a copied hierarchy must point at the copy's own objects. If they still led to
// the original, dressing the copy would change the wrong character.
TEST_F(CharacterTest, ACopyDressesItselfNotTheOriginal) {
    Character* c = OneCharacter(2);
    auto* copy = engine::Object::Instantiate(*c->gameObject())->GetComponent<Character>();
    // Gives the copy one frame to start before it is used.
    Step();
    copy->SetSkin(11);
    copy->Skin()->Gray();
    EXPECT_EQ(ShownModels(*c->Skin()), std::vector<int>{2});
    EXPECT_EQ(ShownModels(*copy->Skin()), std::vector<int>{11});
    EXPECT_NE(PartMaterial(*c->Skin()->CurrentModel(), 0), c->Skin()->grayMaterial);
    // The model sits two levels below the character, so its grandparent must be the copy's own
    // transform. The next check does the same for a ragdoll body by searching upwards.
    EXPECT_EQ(copy->Skin()->characterModels[11]->gameObject()->transform()->parent()->parent(), copy->transform());
    EXPECT_EQ(copy->Movement()->rigidbodies[0]->transform()->GetComponentInParent<Character>(), copy);
}

}  // namespace
}  // namespace fifteen::testing
