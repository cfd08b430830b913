#pragma once

#include <memory>

#include "engine/animation/AnimatorController.h"

namespace engine {

// Ready-made animator graphs of the humanoid, with the state and parameter names the game's
// character code plays. Each call builds a new controller; HumanoidAssets keeps one of each to share.
enum class HumanoidGraph {
    // Idle1-4, Run1-4 (speed "RunSpeed"), Win1-4, Die (speed "DieSpeed"), Freeze, KnifeIdle, KnifeRun,
    // KnifeAttack, KnifeWin, TugL, TugR, Jump, Throw, HandSlap, HandSlapLoop, WalkBalance;
    // parameters Run, IdleIndex, RunIndex, RunSpeed, DieSpeed.
    Player,
    // Idle, Shoot (trigger "Shoot", back on trigger "Idle"), Run, Die, KnifeIdle, KnifeRun, KnifeAttack,
    // KnifeAttackLoop, Dance_Gun; parameter Run.
    Guard,
    // The "Armature|..." set of suited players and guards, with Dance_Gun; parameters Run,
    // PrepareToAttack (bool) and Shoot (trigger).
    Suited,
    // Hang, Withdraw, Stab, Somersault, Victory, each entered by the trigger of its name.
    Climber,
};

class HumanoidGraphs {
public:
    static std::shared_ptr<AnimatorController> Build(HumanoidGraph graph);

    static std::shared_ptr<AnimatorController> Player();
    static std::shared_ptr<AnimatorController> Guard();
    static std::shared_ptr<AnimatorController> Suited();
    static std::shared_ptr<AnimatorController> Climber();

    // Cross-fade of the transitions the graphs take by themselves (exit times, triggers), seconds.
    static constexpr float kBlend = 0.15f;
};

}  // namespace engine
