#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/animation/AnimationClip.h"
#include "engine/character/HumanoidPose.h"

namespace engine {

using ClipPtr = std::shared_ptr<const AnimationClip>;

// The humanoid's procedural clips, built from pose functions. Variants are numbered from 1; a number
// outside the range takes the nearest one. Every clip animates every bone and the hips' position,
// so any state can follow any other.
class HumanoidClips {
public:
    // Pose at t in [0, 1]; for a looping clip, t = 1 must match t = 0.
    using PoseFn = std::function<HumanoidPose(float t)>;
    // Samples fn at samples + 1 evenly spaced times over the clip.
    static std::shared_ptr<AnimationClip> FromPoses(std::string name, float length, bool loop, int samples,
                                                    const PoseFn& fn);

    static constexpr int kIdleVariants = 6;
    static constexpr int kRunVariants = 5;
    static constexpr int kWinVariants = 6;
    static constexpr int kStopVariants = 10;
    static constexpr int kTugVariants = 3;
    static constexpr int kFallVariants = 2;

    // Looping.
    static ClipPtr Idle(int variant);
    static ClipPtr Run(int variant);
    static ClipPtr Walk();
    static ClipPtr Win(int variant);  // dances
    static ClipPtr Stop(int variant); // frozen mid-stride, trembling
    static ClipPtr Freeze();
    static ClipPtr Fall(int variant);
    static ClipPtr SlapLoop();
    static ClipPtr Tug(int variant, bool left);
    static ClipPtr BalanceWalk();
    static ClipPtr KnifeIdle();
    static ClipPtr KnifeRun();
    static ClipPtr KnifeAttackLoop();
    static ClipPtr KnifeWin();
    static ClipPtr GunIdle();
    static ClipPtr GunRun();
    static ClipPtr Shoot();
    static ClipPtr Aim();
    static ClipPtr DanceGun();
    static ClipPtr Hang();
    static ClipPtr Victory();

    // Played once, holding the last pose.
    static ClipPtr Die();
    static ClipPtr Jump();
    static ClipPtr JumpUp();
    static ClipPtr JumpLand();
    static ClipPtr Throw();
    static ClipPtr ThrowOverarm();
    // Raises the event "Raise" with "Hit" at the impact.
    static ClipPtr Slap();
    static ClipPtr KnifeAttack();
    static ClipPtr SwordAttack();
    static ClipPtr Withdraw();
    static ClipPtr Stab();
    static ClipPtr Somersault();

    // The impact of Slap, as a normalised time.
    static constexpr float kSlapHitTime = 0.5f;
};

}  // namespace engine
