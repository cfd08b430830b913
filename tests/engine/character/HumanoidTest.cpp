/*
 * Checks built humanoids: bone layout, animator graphs, clips, skins, tools and copies. Most tests
 * build a character with Make, which keeps it in the fixture, then step the engine and read bones
 * or vertices back. The graph, skin table and mesh sharing tests need no character and ask the
 * builders directly. Skinned and Top place mesh vertices through their bones, so a check can see
 * the drawn body and not just the skeleton. GameNames is the hand-written table of expected states
 * and parameters that both graph tests walk.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "engine/character/HumanoidAssets.h"
#include "engine/character/HumanoidBuilder.h"
#include "engine/character/HumanoidClips.h"
#include "engine/character/HumanoidRig.h"
#include "engine/math/QuaternionMath.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

class HumanoidTest : public fifteen::testing::EngineFixture {
protected:
    // Builds the character inside the scene callback and keeps the pointer for Is and the test
    // body. The callback has to run before LoadScene returns: it captures spec by reference, and
    // the pointer is dereferenced on the next line.
    Humanoid& Make(HumanoidSpec spec = {}) {
        LoadScene([&](Scene&) { humanoid = HumanoidBuilder::Build(nullptr, spec); });
        return *humanoid;
    }
    // Needs Make first, as humanoid is null until then. It asks about that one character, so a
    // second one built by a test must be queried through its own animator.
    bool Is(const char* state) const {
        return humanoid->animator()->GetCurrentAnimatorStateInfo().IsName(state);
    }

    Humanoid* humanoid = nullptr;
};

// World position of a rest-pose vertex of a skinned part, through its bone.
Vector3 Skinned(const SkinnedMeshRenderer& r, std::size_t vertex) {
    // Each vertex follows a single bone, so one matrix places it and no weights are blended. The w
    // of 1 lets the matrix's translation take effect.
    const auto& mesh = *r.sharedMesh();
    return Vector3(r.BoneMatrix(mesh.boneIndices()[vertex]) * Vector4(mesh.vertices()[vertex], 1.f));
}

// The highest vertex of a part, as drawn now.
float Top(const SkinnedMeshRenderer& r) {
    // Starts below any real vertex, so the first one replaces it; a mesh with no vertices would
    // return -1e9.
    float top = -1e9f;
    for (std::size_t i = 0; i < r.sharedMesh()->vertexCount(); ++i) top = std::max(top, Skinned(r, i).y);
    return top;
}

// What one graph has to contain: state names, and parameters together with their types.
struct Names {
    HumanoidGraph graph;
    std::vector<std::string> states;
    std::vector<std::pair<std::string, AnimatorParameterType>> parameters;
};

// Both ends are included: Numbered("Idle", 1, 4) gives Idle1, Idle2, Idle3 and Idle4. If from is
// above to, the list is empty.
std::vector<std::string> Numbered(const std::string& stem, int from, int to) {
    std::vector<std::string> out;
    for (int i = from; i <= to; ++i) out.push_back(stem + std::to_string(i));
    return out;
}

// The names are spelled out here instead of being read from the graphs, so a state that gets
// dropped or renamed in a graph shows up as missing.
std::vector<Names> GameNames() {
    using P = AnimatorParameterType;
    std::vector<std::string> player{"Die",  "Freeze", "KnifeIdle", "KnifeRun", "KnifeAttack", "KnifeWin",
                                    "TugL", "TugR",   "Jump",      "Throw",    "HandSlap",    "HandSlapLoop",
                                    "WalkBalance"};
    // Three stems with four numbers each add twelve names to the thirteen above, 25 in all.
    for (const char* stem : {"Idle", "Run", "Win"})
        for (auto& n : Numbered(stem, 1, 4)) player.push_back(n);

    // The second set's names as its code composes them, clamping included.
    const std::string a = "Armature|";
    // The prefix is not uniform: some names join with an underscore instead of the bar, and
    // Dance_Gun has none. States are looked up by the hash of the full name, so each must match to
    // the character.
    std::vector<std::string> suited{a + "idle_empty", a + "run_empty", a + "win", a + "jump_up", a + "jump_land",
                                    a + "paper_throw", a + "slap_face", a + "attack_sword", "Armature_balance",
                                    a + "attack_knife", "Armature_attack_knife_loop", "Armature_slap_face_loop",
                                    "Dance_Gun"};
    // Sets whose first clip has no number go on from 2: idle_empty is listed above, then
    // idle_empty_2 to idle_empty_6. The stop and fall_bridge sets have no such first name and
    // begin at 1.
    for (auto& n : Numbered(a + "idle_empty_", 2, 6)) suited.push_back(n);
    for (auto& n : Numbered(a + "run_empty_", 2, 5)) suited.push_back(n);
    for (auto& n : Numbered(a + "stop_", 1, 10)) suited.push_back(n);
    for (auto& n : Numbered(a + "win_", 2, 6)) suited.push_back(n);
    for (auto& n : Numbered(a + "fall_bridge_", 1, 2)) suited.push_back(n);
    // Gives six names, from tug_1_L and tug_1_R to tug_3_L and tug_3_R, each behind the prefix.
    for (int i = 1; i <= 3; ++i)
        for (const char* side : {"L", "R"}) suited.push_back(a + "tug_" + std::to_string(i) + "_" + side);

    return {
        {HumanoidGraph::Player, player,
         {{"Run", P::Bool}, {"IdleIndex", P::Int}, {"RunIndex", P::Int}, {"RunSpeed", P::Float}, {"DieSpeed", P::Float}}},
        {HumanoidGraph::Guard,
         {"Die", "KnifeIdle", "KnifeRun", "KnifeAttack", "KnifeAttackLoop", "Shoot", "Idle", "Run", "Dance_Gun"},
         {{"Shoot", P::Trigger}, {"Idle", P::Trigger}, {"Run", P::Bool}}},
        {HumanoidGraph::Suited, suited, {{"Run", P::Bool}, {"PrepareToAttack", P::Bool}, {"Shoot", P::Trigger}}},
        {HumanoidGraph::Climber, {"Hang", "Withdraw", "Stab", "Somersault", "Victory"},
         {{"Hang", P::Trigger}, {"Withdraw", P::Trigger}, {"Stab", P::Trigger}, {"Somersault", P::Trigger},
          {"Victory", P::Trigger}}},
    };
}

}  // namespace

TEST_F(HumanoidTest, BonesHangUnderTheRigAtRest) {
    Humanoid& h = Make({.skin = 0, .ragdoll = false});
    EXPECT_EQ(h.rig()->parent(), h.transform());
    for (int i = 0; i < kHumanBoneCount; ++i) {
        const auto bone = static_cast<HumanBone>(i);
        Transform* t = h.bone(bone);
        // Fatal, because the pointer is dereferenced on the next line.
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->gameObject()->name(), HumanBoneName(bone));
        const auto parent = HumanoidRig::Parent(bone);
        // Parent returns an optional: a bone without a parent in the table must hang directly from
        // the rig.
        EXPECT_EQ(t->parent(), parent ? h.bone(*parent) : h.rig());
        // Compares world positions with the rest table, so it relies on the character standing at
        // the origin, still unposed by a clip. That is why the test takes no Step of its own.
        EXPECT_NEAR(glm::distance(t->position(), HumanoidRig::RestPosition(bone)), 0.f, 1e-5f);
    }
    EXPECT_LT(h.bone(HumanBone::LeftHand)->position().x, 0.f);  // facing +Z, right hand on +X
    // Feet on the ground, the head at the top.
    const auto* shoes = h.currentModel()->renderer(BodyPart::Shoes);
    const auto* skin = h.currentModel()->renderer(BodyPart::Skin);
    // Starts above any real vertex so that the first one replaces it.
    float lowest = 1e9f;
    for (std::size_t i = 0; i < shoes->sharedMesh()->vertexCount(); ++i) lowest = std::min(lowest, Skinned(*shoes, i).y);
    EXPECT_NEAR(lowest, 0.f, 0.01f);
    EXPECT_NEAR(Top(*skin), HumanoidRig::kHeight, 0.03f);
}

// A lookup by hash gives an index, negative when the name is missing. Missing states are collected
// without stopping, so one run lists them all; a missing parameter ends the test, since its index
// is used on the next line.
TEST_F(HumanoidTest, GraphsHoldEveryStateAndParameterTheCharacterCodeNames) {
    for (const Names& n : GameNames()) {
        auto c = HumanoidGraphs::Build(n.graph);
        c->Prepare();
        for (const auto& s : n.states) EXPECT_GE(c->FindState(HashName(s)), 0) << c->name() << ": " << s;
        for (const auto& [p, type] : n.parameters) {
            const int i = c->FindParameter(HashName(p));
            ASSERT_GE(i, 0) << c->name() << ": " << p;
            EXPECT_EQ(c->parameters()[static_cast<std::size_t>(i)].type, type) << p;
        }
    }
    // Building and preparing the graphs must not log an error either, even if each name was found.
    EXPECT_EQ(log().CountLevel(LogLevel::Error), 0);
}

TEST_F(HumanoidTest, EveryClipMovesAndLoopsSeamlessly) {
    for (const Names& n : GameNames()) {
        auto c = HumanoidGraphs::Build(n.graph);
        c->Prepare();
        for (int s = 0; s < c->stateCount(); ++s) {
            const AnimatorState& st = c->state(s);
            ASSERT_TRUE(st.clip) << st.name;
            float largest = 0;
            // Takes the widest angle of any rotation key from identity, in degrees. It measures
            // the bend away from identity, not the change between keys: a key turned by 30 degrees
            // counts as 30.
            for (const auto& curve : st.clip->curves())
                for (const auto& key : curve.rotation) largest = std::max(largest, Quat::Angle(Quat::Identity(), key.value));
            EXPECT_GT(largest, 5.f) << st.name << " hardly moves";
            // A clip that plays once may end in another pose than it began, so the seam is checked
            // for looping states only.
            if (!st.loop) continue;
            for (const auto& curve : st.clip->curves()) {
                // A loop jumps from its last moment back to 0, so both samples must nearly agree
                // or the body would jerk at each wrap. Half a degree of rotation and a thousandth
                // of a unit of position are allowed.
                EXPECT_LT(Quat::Angle(curve.SampleRotation(0), curve.SampleRotation(st.clip->length())), 0.5f)
                    << st.name << " " << curve.path;
                EXPECT_LT(glm::distance(curve.SamplePosition(0), curve.SamplePosition(st.clip->length())), 1e-3f)
                    << st.name;
            }
        }
    }
}

TEST_F(HumanoidTest, PlayedClipsMoveTheSkinnedBody) {
    Humanoid& h = Make({.skin = 2, .ragdoll = false});
    auto* skin = h.currentModel()->renderer(BodyPart::Skin);
    // One frame lets the animator pose the bones before the standing height is taken.
    Step();
    const float standing = Top(*skin);
    h.animator()->Play("Die");
    // Time for the fall to play out before the height is measured. The top vertex must drop from
    // over 1.7 to under 0.6.
    StepSeconds(2);
    EXPECT_LT(Top(*skin), 0.6f) << "lying on the ground";
    EXPECT_GT(standing, 1.7f);
    h.animator()->Play("Win1");  // arms over the head
    StepSeconds(0.3);
    EXPECT_GT(h.bone(HumanBone::RightHand)->position().y, h.bone(HumanBone::Head)->position().y);
}

TEST_F(HumanoidTest, SpeedParametersAndGuardTriggers) {
    Humanoid& h = Make({.skin = 0, .ragdoll = false});
    Animator& a = *h.animator();
    a.Play("Run1");
    a.SetFloat("RunSpeed", 0.f);  // stopped mid-stride
    Step(30);
    // The parameter scales the state's playback, so at 0 the time stays exactly where Play put it,
    // even after 30 frames.
    EXPECT_FLOAT_EQ(a.GetCurrentAnimatorStateInfo().normalizedTime, 0.f);
    a.SetFloat("RunSpeed", 2.f);
    StepSeconds(0.35);  // a 0.7 s stride at double speed
    // At 60 frames a second, 0.35 s is 21 frames, and 0.35 * 2 / 0.7 = 1.0 strides. A frame too
    // many or too few would shift this by about 0.048 and fail. The time reads 1 and not 0 after a
    // full stride, so it is not wrapped at the loop.
    EXPECT_NEAR(a.GetCurrentAnimatorStateInfo().normalizedTime, 1.f, 0.03f);

    a.Play("Throw");
    StepSeconds(1.2);
    // Nothing asks for the idle here: the graph has to leave Throw by itself.
    EXPECT_TRUE(Is("Idle1")) << "a throw returns to the idle";

    HumanoidSpec guard;
    guard.look = HumanoidLook::Guard;
    guard.graph = HumanoidGraph::Guard;
    guard.tools = {HumanoidTool::Gun};
    guard.ragdoll = false;
    // Built directly, since Make would load a scene anew and replace the fixture's pointer. Is
    // still looks at the first character, hence the full queries below.
    Humanoid* g = HumanoidBuilder::Build(nullptr, guard);
    Step();
    g->animator()->SetTrigger("Shoot");
    StepSeconds(1);
    // Asked a whole second after the trigger, so Shoot must hold its state until the next trigger
    // and not fall back by itself.
    EXPECT_TRUE(g->animator()->GetCurrentAnimatorStateInfo().IsName("Shoot"));
    g->animator()->SetTrigger("Idle");
    StepSeconds(1);
    EXPECT_TRUE(g->animator()->GetCurrentAnimatorStateInfo().IsName("Idle"));
}

TEST_F(HumanoidTest, SlapImpactReachesAReceiverOnTheCharacter) {
    // Listens for animation events and keeps the string parameter of those named "Raise"; other
    // events are ignored.
    struct Detector : Component, AnimationEventReceiver {
        std::vector<std::string> heard;
        void OnAnimationEvent(const AnimationEvent& e) override {
            if (e.functionName == "Raise") heard.push_back(e.stringParameter);
        }
    };
    Humanoid& h = Make({.skin = 0, .ragdoll = false});
    // Sits on the character's own object, not on a bone, which is where the events have to arrive.
    auto* detector = h.gameObject()->AddComponent<Detector>();
    Step();
    h.animator()->Play("HandSlap", 0, 0.f);
    StepSeconds(0.2);
    // Together with the check below, this places the impact between 0.2 and 0.4 s into the clip:
    // nothing heard early, and exactly one "Hit" after it.
    EXPECT_TRUE(detector->heard.empty());
    StepSeconds(0.2);
    EXPECT_EQ(detector->heard, std::vector<std::string>{"Hit"});
    h.animator()->Play("HandSlap", 0, 0.f);  // played again from the start
    StepSeconds(0.6);
    // Restarting at time 0 must let the event fire again. One hit from each playback makes two, so
    // the second run may not raise it twice.
    EXPECT_EQ(detector->heard.size(), 2u);
}

TEST_F(HumanoidTest, TwentyOneClearlyDifferentSkins) {
    std::set<std::tuple<unsigned, unsigned, int, int>> looks;
    // Packs a colour into one number, eight bits a channel and alpha left out: (1, 0.5, 0) becomes
    // 255, 127, 0, or 0xFF7F00. Channels must stay within 0 to 1, or one would spill into its
    // neighbour.
    auto key = [](const Color& c) {
        return static_cast<unsigned>(c.r * 255) << 16 | static_cast<unsigned>(c.g * 255) << 8 | static_cast<unsigned>(c.b * 255);
    };
    for (int i = 0; i < HumanoidSkins::kPlayerSkinCount; ++i) {
        const HumanoidSkin& s = HumanoidSkins::Player(i);
        looks.insert({key(s.primary), key(s.secondary), static_cast<int>(s.pattern), static_cast<int>(s.hat)});
    }
    // The set drops equal entries, so 21 means that no two skins share both colours, pattern and
    // hat.
    EXPECT_EQ(looks.size(), 21u);
    std::set<unsigned> primaries;
    for (int i = 0; i < HumanoidSkins::kPlayerSkinCount; ++i) primaries.insert(key(HumanoidSkins::Player(i).primary));
    // Up to three skins may repeat another's primary colour, as long as something else in the key
    // tells them apart.
    EXPECT_GE(primaries.size(), 18u);
}

// Parts that come out alike for two patterns are one mesh (so they draw together); parts that differ
// are not.
TEST_F(HumanoidTest, PatternsShareThePartsTheyBuildAlike) {
    // Only the pattern varies and the other fields keep their defaults, so any difference between
    // meshes comes from the pattern.
    auto skin = [](SkinPattern p) {
        HumanoidSkin s;
        s.pattern = p;
        return s;
    };
    HumanoidAssets& assets = HumanoidAssets::Get();
    const HumanoidSkin plain = skin(SkinPattern::Plain), stripes = skin(SkinPattern::Stripes),
                       robot = skin(SkinPattern::Robot);
    EXPECT_EQ(assets.PartMesh(plain, BodyPart::Eyes), assets.PartMesh(stripes, BodyPart::Eyes));
    EXPECT_EQ(assets.PartMesh(plain, BodyPart::Skin), assets.PartMesh(stripes, BodyPart::Skin));
    EXPECT_NE(assets.PartMesh(plain, BodyPart::Eyes), assets.PartMesh(robot, BodyPart::Eyes)) << "set further forward";
    EXPECT_NE(assets.PartMesh(plain, BodyPart::Skin), assets.PartMesh(robot, BodyPart::Skin)) << "a box for a head";
    // Stripes shares eyes and skin with plain but not this part, so sharing is decided part by
    // part and not for a whole skin.
    EXPECT_NE(assets.PartMesh(plain, BodyPart::Secondary), assets.PartMesh(stripes, BodyPart::Secondary));
}

TEST_F(HumanoidTest, SetSkinShowsExactlyOneModelAndGreyComesBack) {
    Humanoid& h = Make({.skin = 3, .ragdoll = false});
    h.SetSkin(12);
    EXPECT_EQ(h.skin(), 12);
    // Counts active children under "Models" instead of trusting currentModel, so the model of skin
    // 3 would be noticed if it stayed visible after the switch.
    int shown = 0;
    for (const auto& child : h.transform()->Find("Models")->Children())
        if (child->gameObject()->activeSelf()) ++shown;
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(h.currentModel()->gameObject()->activeInHierarchy());

    HumanoidModel* m = h.currentModel();
    ASSERT_NE(m->renderer(BodyPart::Hat), nullptr);  // a crown
    EXPECT_EQ(m->aliveOnly().size(), 1u);
    // Kept before greying, so the check after SetGrey(false) can tell the skin's own material from
    // a lookalike.
    const MaterialPtr own = m->renderer(BodyPart::Primary)->sharedMaterial();
    h.SetGrey(true);
    // The count comes first: with an empty or short list, the loop below would pass without
    // looking at each part.
    ASSERT_EQ(h.renderers().size(), m->parts().size());
    for (auto* r : h.renderers()) EXPECT_EQ(r->sharedMaterial(), HumanoidAssets::Get().Grey());
    h.SetGrey(false);
    EXPECT_EQ(m->renderer(BodyPart::Primary)->sharedMaterial(), own);

    // Player skins run from 0 to 20, so 21 is one past the end. It is not clamped: the skin
    // becomes -1, there is no current model, and the models stay as children but inactive.
    h.SetSkin(21);
    EXPECT_EQ(h.skin(), -1);
    EXPECT_EQ(h.currentModel(), nullptr);
    EXPECT_TRUE(h.renderers().empty());
    for (const auto& child : h.transform()->Find("Models")->Children())
        EXPECT_FALSE(child->gameObject()->activeSelf());
}

TEST_F(HumanoidTest, GuardWearsItsMarkAndHoldsOneToolAtATime) {
    HumanoidSpec spec;
    spec.look = HumanoidLook::Guard;
    // For the guard look, the skin number picks the mark on the mask.
    spec.skin = static_cast<int>(GuardMark::Triangle);
    spec.graph = HumanoidGraph::Guard;
    spec.tools = {HumanoidTool::Gun, HumanoidTool::Knife};
    spec.ragdoll = false;
    Humanoid& g = Make(spec);
    auto* mask = g.currentModel()->renderer(BodyPart::Mask);
    ASSERT_NE(mask, nullptr);
    ASSERT_TRUE(mask->sharedMaterial()->mainTexture());
    EXPECT_EQ(mask->sharedMaterial()->mainTexture()->name(), "Mark triangle");
    EXPECT_EQ(g.skinCount(), 4);

    // Tools are built along with the guard but stay hidden until ShowTool.
    EXPECT_FALSE(g.tool(HumanoidTool::Gun)->activeSelf());
    g.ShowTool(HumanoidTool::Knife);
    EXPECT_TRUE(g.tool(HumanoidTool::Knife)->activeSelf());
    EXPECT_FALSE(g.tool(HumanoidTool::Gun)->activeSelf());
    // Parented to the hand bone, so the tool follows the animated hand with no code of its own.
    EXPECT_EQ(g.tool(HumanoidTool::Knife)->transform()->parent(), g.bone(HumanBone::RightHand));
    g.HideTools();
    EXPECT_FALSE(g.tool(HumanoidTool::Knife)->activeSelf());
}

TEST_F(HumanoidTest, InstantiatedCharacterAnimatesItsOwnBones) {
    Humanoid& h = Make({.skin = 5, .ragdoll = false});
    GameObject* copy = Object::Instantiate(*h.gameObject());
    auto* other = copy->GetComponent<Humanoid>();
    ASSERT_NE(other, nullptr);
    EXPECT_NE(other->bone(HumanBone::Head), h.bone(HumanBone::Head));
    // The copy's bones must hang in the copy's own tree. A reference still pointing at the
    // original would leave it driving another character.
    EXPECT_EQ(other->bone(HumanBone::Head)->root(), copy->transform());
    // The renderer's bone list has to be redirected as well as the Humanoid's; index 4 is the
    // head's place in it.
    EXPECT_EQ(other->currentModel()->renderer(BodyPart::Skin)->bones[4].get(), other->bone(HumanBone::Head));
    other->animator()->Play("Win1");
    StepSeconds(0.3);
    EXPECT_GT(other->bone(HumanBone::RightHand)->position().y, 1.6f);
    // The same limb is measured on both. With shared bones the original's hand would have gone up
    // too, instead of staying below 1.2.
    EXPECT_LT(h.bone(HumanBone::RightHand)->position().y, 1.2f);
}
