/*
 * Assembles humanoid animator graphs by tying procedural clips to named states and adding the few
 * transitions a graph takes by itself. Build picks a builder by enum value; each builder makes a
 * new controller, adds parameters before states and sets the default state last. One-shot clips
 * that return to a resting state go through Once, while a state with no way out stays until
 * another is played by name or an any-state trigger fires. Names are plain strings, so a rename
 * must reach every transition that uses them.
 */
#include "engine/character/HumanoidGraphs.h"

#include <string>

#include "engine/character/HumanoidClips.h"

namespace engine {

namespace {

using Controller = std::shared_ptr<AnimatorController>;

// Exit time 1 is the end of the clip, so the whole motion plays before the fade to the state named
// by then. The clip should be one that holds its last pose, since that pose is what the fade
// starts from.
void Once(AnimatorController& c, const std::string& name, ClipPtr clip, const std::string& then) {
    c.AddState(name, std::move(clip)).AddTransition(then).ExitTime(1.f).Duration(HumanoidGraphs::kBlend);
}

}  // namespace

Controller HumanoidGraphs::Build(HumanoidGraph graph) {
    switch (graph) {
        case HumanoidGraph::Player: return Player();
        case HumanoidGraph::Guard: return Guard();
        case HumanoidGraph::Suited: return Suited();
        case HumanoidGraph::Climber: return Climber();
    }
    // Reached only by a value outside the four enumerators, for example a bad cast, which then
    // gets the Player graph.
    return Player();
}

Controller HumanoidGraphs::Player() {
    auto c = std::make_shared<AnimatorController>("Player");
    c->AddBool("Run");
    c->AddInt("IdleIndex", 1);
    // Both indices start at 1 because variants are numbered from 1, matching the state names Idle1
    // and Run1.
    c->AddInt("RunIndex", 1);
    c->AddFloat("RunSpeed", 1.f);
    c->AddFloat("DieSpeed", 1.f);
    // Uses the first four of the six idle variants. Going past 6 would not fail: Idle(7) gives the
    // same clip as Idle(6), under a new state name.
    for (int i = 1; i <= 4; ++i) c->AddState("Idle" + std::to_string(i), HumanoidClips::Idle(i));
    for (int i = 1; i <= 4; ++i)
        c->AddState("Run" + std::to_string(i), HumanoidClips::Run(i)).SpeedParameter("RunSpeed");
    for (int i = 1; i <= 4; ++i) c->AddState("Win" + std::to_string(i), HumanoidClips::Win(i));
    c->AddState("Die", HumanoidClips::Die()).SpeedParameter("DieSpeed");
    c->AddState("Freeze", HumanoidClips::Freeze());
    c->AddState("KnifeIdle", HumanoidClips::KnifeIdle());
    c->AddState("KnifeRun", HumanoidClips::KnifeRun());
    Once(*c, "KnifeAttack", HumanoidClips::KnifeAttack(), "KnifeIdle");
    c->AddState("KnifeWin", HumanoidClips::KnifeWin());
    c->AddState("TugL", HumanoidClips::Tug(1, true));
    c->AddState("TugR", HumanoidClips::Tug(1, false));
    Once(*c, "Jump", HumanoidClips::Jump(), "Idle1");
    Once(*c, "Throw", HumanoidClips::Throw(), "Idle1");
    Once(*c, "HandSlap", HumanoidClips::Slap(), "Idle1");
    c->AddState("HandSlapLoop", HumanoidClips::SlapLoop());
    c->AddState("WalkBalance", HumanoidClips::BalanceWalk());
    c->SetDefaultState("Idle1");
    return c;
}

Controller HumanoidGraphs::Guard() {
    auto c = std::make_shared<AnimatorController>("Guard");
    c->AddTrigger("Shoot");
    c->AddTrigger("Idle");
    c->AddBool("Run");
    c->AddState("Idle", HumanoidClips::GunIdle());
    // The Shoot clip loops and this transition has no exit time, so firing goes on until the
    // "Idle" trigger is set.
    c->AddState("Shoot", HumanoidClips::Shoot()).AddTransition("Idle").If("Idle").Duration(kBlend);
    c->AddAnyStateTransition("Shoot").If("Shoot").Duration(0.1f);
    c->AddState("Run", HumanoidClips::GunRun());
    c->AddState("Die", HumanoidClips::Die());
    c->AddState("KnifeIdle", HumanoidClips::KnifeIdle());
    c->AddState("KnifeRun", HumanoidClips::KnifeRun());
    Once(*c, "KnifeAttack", HumanoidClips::KnifeAttack(), "KnifeIdle");
    c->AddState("KnifeAttackLoop", HumanoidClips::KnifeAttackLoop());
    c->AddState("Dance_Gun", HumanoidClips::DanceGun());
    c->SetDefaultState("Idle");
    return c;
}

Controller HumanoidGraphs::Suited() {
    auto c = std::make_shared<AnimatorController>("Suited");
    c->AddBool("Run");
    c->AddBool("PrepareToAttack");
    c->AddTrigger("Shoot");
    const std::string a = "Armature|";
    // Variant 1 carries no number in the idle, run and win names, so those loops start at 2; the
    // stop and tug names are numbered from 1.
    c->AddState(a + "idle_empty", HumanoidClips::Idle(1));
    for (int i = 2; i <= 6; ++i) {
        auto& idle = c->AddState(a + "idle_empty_" + std::to_string(i), HumanoidClips::Idle(i));
        // Only idle_empty_2 leads to aim. That state is added further down, so the transition
        // refers to it by name before it exists.
        if (i == 2) idle.AddTransition(a + "aim").If("PrepareToAttack").Duration(kBlend);
    }
    c->AddState(a + "run_empty", HumanoidClips::Run(1));
    for (int i = 2; i <= 5; ++i) c->AddState(a + "run_empty_" + std::to_string(i), HumanoidClips::Run(i));
    for (int i = 1; i <= 10; ++i) c->AddState(a + "stop_" + std::to_string(i), HumanoidClips::Stop(i));
    c->AddState(a + "win", HumanoidClips::Win(1));
    for (int i = 2; i <= 6; ++i) c->AddState(a + "win_" + std::to_string(i), HumanoidClips::Win(i));
    for (int i = 1; i <= 3; ++i) {
        c->AddState(a + "tug_" + std::to_string(i) + "_L", HumanoidClips::Tug(i, true));
        c->AddState(a + "tug_" + std::to_string(i) + "_R", HumanoidClips::Tug(i, false));
    }
    // Has no exit of its own: the last pose is held in the air until jump_land or another state
    // takes over.
    c->AddState(a + "jump_up", HumanoidClips::JumpUp());
    Once(*c, a + "jump_land", HumanoidClips::JumpLand(), a + "idle_empty");
    c->AddState(a + "fall_bridge_1", HumanoidClips::Fall(1));
    c->AddState(a + "fall_bridge_2", HumanoidClips::Fall(2));
    Once(*c, a + "paper_throw", HumanoidClips::ThrowOverarm(), a + "idle_empty");
    Once(*c, a + "slap_face", HumanoidClips::Slap(), a + "idle_empty");
    Once(*c, a + "attack_sword", HumanoidClips::SwordAttack(), a + "idle_empty");
    // This name and the two loop names below have an underscore where the others have a bar, so
    // they can't be built from the prefix.
    c->AddState("Armature_balance", HumanoidClips::BalanceWalk());
    Once(*c, a + "attack_knife", HumanoidClips::KnifeAttack(), a + "idle_empty");
    c->AddState("Armature_attack_knife_loop", HumanoidClips::KnifeAttackLoop());
    c->AddState("Armature_slap_face_loop", HumanoidClips::SlapLoop());
    c->AddState("Dance_Gun", HumanoidClips::DanceGun());
    // Guards of this set stand in idle_empty_2, aim while "PrepareToAttack" holds and fire on "Shoot".
    c->AddState(a + "aim", HumanoidClips::Aim()).AddTransition(a + "idle_empty_2").IfNot("PrepareToAttack").Duration(kBlend);
    auto& shoot = c->AddState(a + "shoot", HumanoidClips::Shoot());
    // The two exits test opposite values of PrepareToAttack, so exactly one applies when the clip
    // ends. With it true, a shot fades in over 0.05 s, plays through and fades to aim over 0.1 s;
    // with it false, it goes to idle_empty_2, even if fired from another idle.
    shoot.AddTransition(a + "aim").ExitTime(1.f).If("PrepareToAttack").Duration(0.1f);
    shoot.AddTransition(a + "idle_empty_2").ExitTime(1.f).IfNot("PrepareToAttack").Duration(kBlend);
    c->AddAnyStateTransition(a + "shoot").If("Shoot").Duration(0.05f);
    c->SetDefaultState(a + "idle_empty");
    return c;
}

Controller HumanoidGraphs::Climber() {
    auto c = std::make_shared<AnimatorController>("Climber");
    // Each string names both a trigger and a state, so this list, the one in the loop below and
    // the AddState calls must agree.
    for (const char* t : {"Hang", "Withdraw", "Stab", "Somersault", "Victory"}) c->AddTrigger(t);
    c->AddState("Hang", HumanoidClips::Hang());
    c->AddState("Withdraw", HumanoidClips::Withdraw());
    Once(*c, "Stab", HumanoidClips::Stab(), "Hang");
    c->AddState("Somersault", HumanoidClips::Somersault());
    c->AddState("Victory", HumanoidClips::Victory());
    for (const char* t : {"Hang", "Withdraw", "Stab", "Somersault", "Victory"})
        c->AddAnyStateTransition(t).If(t).Duration(0.1f);
    c->SetDefaultState("Hang");
    return c;
}

}  // namespace engine
