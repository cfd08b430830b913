/*
 * Computes the character's animation clips from formulas. A pose function maps a phase t from 0 to
 * 1 to bone angles in degrees and an offset of the hips, and FromPoses samples it at even steps
 * into keys. Steady loops use sines with whole cycle counts, so the pose at 1 meets the pose at 0;
 * single actions ease through a few key poses with Keys. Some pose helpers assign joints and
 * others add to them, so the order in which a clip calls them decides which values survive.
 */
#include "engine/character/HumanoidClips.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <vector>

#include "engine/character/HumanoidRig.h"

namespace engine {

namespace {

using B = HumanBone;
constexpr float kTau = 6.28318530718f;

// Both count in turns, not radians: a phase of 0.25 makes S start at its peak, like a cosine.
// Looping clips need whole cycle counts; with 1.25, S would be 0 at the start and 1 at the end,
// and the loop would jump.
float S(float t, float cycles = 1, float phase = 0) { return std::sin(kTau * (cycles * t + phase)); }
float C(float t, float cycles = 1, float phase = 0) { return std::cos(kTau * (cycles * t + phase)); }
// Starts and stops with zero speed, so motion comes to rest at each key. A quarter of the way in,
// it has covered 0.156. Inputs outside 0 to 1 are held at the ends.
float Smooth(float x) {
    x = std::clamp(x, 0.f, 1.f);
    return x * x * (3 - 2 * x);
}

// Arms hanging a little away from the body, elbows soft.
HumanoidPose Relaxed() {
    HumanoidPose p;
    // Z is mirrored between the sides: negative lifts the left arm outward, positive the right.
    p[B::LeftUpperArm] = {0, 0, -7};
    p[B::RightUpperArm] = {0, 0, 7};
    p[B::LeftLowerArm] = {-8, 0, 0};
    p[B::RightLowerArm] = {-8, 0, 0};
    return p;
}

// Adds to the joints instead of assigning them, so it belongs after lines that set the chest,
// spine or head. At the peak the trunk tips by 3 degrees and the head takes back 1.5, which halves
// its nod.
void Breathe(HumanoidPose& p, float t, float amount = 1) {
    p[B::Chest].x += 2.f * amount * S(t);
    p[B::Spine].x += 1.f * amount * S(t);
    p[B::Head].x -= 1.5f * amount * S(t);
}

// The clips fill this by position, as in Gait{25, 35, 3, ...}, so the order of the fields matters:
// one inserted in the middle would shift the values after it.
struct Gait {
    float stride = 40;  // hip swing, degrees
    float knee = 60;    // extra knee bend in the swing
    float lean = 12;    // forward lean of the trunk
    float armSwing = 45;
    // Negative x bends an elbow, whereas a knee bends with positive x.
    float elbow = -80;
    float bounce = 0.05f;  // metres
    float twist = 10;      // shoulders against hips
    float spread = 8;      // arms away from the body
};

// One stride cycle at phase t: the left leg leads in the first half.
void Stride(HumanoidPose& p, float t, const Gait& g) {
    // The joints below are assigned, so callers make their own changes after this call. With the
    // default gait both thighs hang straight at t = 0, the left knee is folded to 70 and the right
    // holds 10, which lets the left foot pass. At 0.25 the thighs are at -40 and 40 with both
    // knees at 40, and at 0.5 the legs have traded roles.
    const float s = S(t), c = C(t);
    p[B::LeftUpperLeg].x = -g.stride * s;
    p[B::RightUpperLeg].x = g.stride * s;
    p[B::LeftLowerLeg].x = 10 + g.knee * (0.5f + 0.5f * c);
    p[B::RightLowerLeg].x = 10 + g.knee * (0.5f - 0.5f * c);
    p[B::LeftFoot].x = -8 * s;
    p[B::RightFoot].x = 8 * s;
    // Each arm swings against the leg on its own side.
    p[B::LeftUpperArm] = {g.armSwing * s, 0, -g.spread};
    p[B::RightUpperArm] = {-g.armSwing * s, 0, g.spread};
    p[B::LeftLowerArm].x = g.elbow;
    p[B::RightLowerArm].x = g.elbow;
    p[B::Spine].x = g.lean * 0.5f;
    p[B::Chest].x = g.lean * 0.5f;
    // The turns cancel out at the head: half the twist at the hips, a full one back at the chest
    // and another half at the head add up to zero, so the face keeps pointing ahead.
    p[B::Chest].y = -g.twist * s;
    p[B::Hips].y = 0.5f * g.twist * s;
    p[B::Head].y = 0.5f * g.twist * s;
    // Takes back 0.6 of the lean; of 12 degrees the head keeps 4.8.
    p[B::Head].x = -g.lean * 0.6f;
    // Two bounces per stride, one for each step. The offset stays between -bounce and 0, so the
    // hips do not rise above rest: with 0.05 they are at -0.05 for t = 0 and at 0 for t = 0.25.
    p.hips.y = -g.bounce * 0.5f * (1 + C(t, 2));
}

struct Key {
    float t;
    HumanoidPose pose;
};

// Eases between neighbouring key poses.
HumanoidPose Keys(const std::vector<Key>& keys, float t) {
    // keys must not be empty and must be sorted by t. Outside their range the first or the last
    // pose holds.
    if (t <= keys.front().t) return keys.front().pose;
    for (std::size_t i = 0; i + 1 < keys.size(); ++i)
        if (t <= keys[i + 1].t) {
            // This is the first segment that ends at or after t, so where two keys share a time
            // the earlier segment answers; the span test keeps the division defined in any case.
            // Between keys at 0.2 and 0.45, t = 0.2625 is a quarter of the way and blends by
            // 0.156.
            const float span = keys[i + 1].t - keys[i].t;
            return HumanoidPose::Lerp(keys[i].pose, keys[i + 1].pose, Smooth(span > 0 ? (t - keys[i].t) / span : 1));
        }
    return keys.back().pose;
}

int Clamp(int v, int lo, int hi) { return std::clamp(v, lo, hi); }

// Guard stance with a knife forward in the right hand.
HumanoidPose KnifeStance() {
    HumanoidPose p;
    p[B::LeftUpperLeg].x = -30;
    p[B::RightUpperLeg].x = -15;
    p[B::LeftLowerLeg].x = 40;
    p[B::RightLowerLeg].x = 30;
    p[B::LeftFoot].x = -8;
    p[B::Spine].x = 12;
    p[B::Chest].x = 6;
    // Takes back 14 of the trunk's 18 degrees, so the head stays almost level.
    p[B::Head].x = -14;
    p[B::RightUpperArm] = {-50, 0, 12};
    p[B::RightLowerArm] = {-60, 0, 0};
    p[B::LeftUpperArm] = {-40, 0, -25};
    p[B::LeftLowerArm] = {-90, 20, 0};
    // Bent knees shorten the legs, so the hips come down to keep the feet near the floor.
    p.hips.y = -0.07f;
    return p;
}

// A gun held across the chest.
void HoldGun(HumanoidPose& p) {
    // Replaces both arms whole, including what Stride has set, so it goes after Stride and before
    // any change to a single arm.
    p[B::RightUpperArm] = {-20, 0, 12};
    p[B::RightLowerArm] = {-90, -30, 0};
    p[B::LeftUpperArm] = {-30, 0, -12};
    p[B::LeftLowerArm] = {-80, 40, 0};
}

// Both arms forward along the barrel.
void AimGun(HumanoidPose& p) {
    p[B::RightUpperArm] = {-88, -4, 4};
    p[B::RightLowerArm] = {-4, 0, 0};
    p[B::LeftUpperArm] = {-78, 22, -4};
    p[B::LeftLowerArm] = {-28, 30, 0};
    p[B::Head].x = 6;
    // Undoes the chest's turn of -8, so the head looks straight ahead.
    p[B::Head].y = 8;
    p[B::Chest].y = -8;
}

// Works on a copy and replaces just the four arm joints; breathing already in p is kept.
HumanoidPose HandsOnHips(HumanoidPose p) {
    p[B::LeftUpperArm] = {10, 0, -42};
    p[B::RightUpperArm] = {10, 0, 42};
    p[B::LeftLowerArm] = {-20, 0, 95};
    p[B::RightLowerArm] = {-20, 0, -95};
    return p;
}

HumanoidPose IdlePose(int v, float t) {
    HumanoidPose p = Relaxed();
    Breathe(p, t);
    switch (v) {
        case 1:
            p[B::Head].x += 3 * S(t, 1, 0.25f);
            break;
        case 2:  // weight from foot to foot
            p.hips.x = 0.03f * S(t);
            // The thighs undo this tilt with -3 each, which keeps the legs upright. Spine and head
            // lean against it in turn, and 3 - 4 + 2 leaves the head tilted by 1.
            p[B::Hips].z = 3 * S(t);
            p[B::Spine].z = -4 * S(t);
            p[B::LeftUpperLeg].z = -3 * S(t);
            p[B::RightUpperLeg].z = -3 * S(t);
            p[B::Head].z = 2 * S(t);
            break;
        case 3:  // hands on hips, looking around
            p = HandsOnHips(p);
            p[B::Head].y = 35 * S(t);
            p[B::Neck].y = 10 * S(t);
            break;
        case 4:  // arms crossed, tapping a foot
            p[B::LeftUpperArm] = {-28, 0, -12};
            p[B::RightUpperArm] = {-24, 0, 12};
            p[B::LeftLowerArm] = {-95, 62, 0};
            p[B::RightLowerArm] = {-95, -62, 0};
            // Cutting off the negative half of the sine leaves the foot flat for half of each of
            // the four cycles.
            p[B::RightFoot].x = -12 * std::max(0.f, S(t, 4));
            break;
        case 5:  // scratching the head
            p[B::RightUpperArm] = {-150, 0, 30};
            p[B::RightLowerArm] = {-95 + 12 * S(t, 4), 0, 0};
            p[B::Head].z = -8;
            p[B::Head].x += 5;
            break;
        default:  // nervous, hugging itself, bouncing
            p[B::LeftUpperArm] = {-22, 0, -10};
            p[B::RightUpperArm] = {-22, 0, 10};
            p[B::LeftLowerArm] = {-110, 55, 0};
            p[B::RightLowerArm] = {-110, -55, 0};
            // Hips and knees share one cosine so that the feet stay put: at its peak the hips are
            // 0.03 down and the knees bent by 12, at its trough both are back at 0.
            p.hips.y = -0.015f * (1 + C(t, 6));
            p[B::LeftLowerLeg].x = 6 * (1 + C(t, 6));
            p[B::RightLowerLeg].x = 6 * (1 + C(t, 6));
            p[B::Head].y = 15 * S(t, 2);
            break;
    }
    return p;
}

HumanoidPose RunPose(int v, float t) {
    HumanoidPose p;
    Gait g;
    switch (v) {
        case 1: break;
        case 2: g = {55, 90, 20, 65, -95, 0.06f, 14, 8}; break;  // sprint
        case 3: g = {38, 60, 8, 70, -30, 0.05f, 5, 45}; break;   // arms flailing
        case 4: g = {28, 45, 6, 25, -90, 0.03f, 6, 8}; break;    // jog
        default: g = {45, 70, 15, 20, -20, 0.05f, 8, 20}; break; // panicked
    }
    Stride(p, t, g);
    // Overrides the x that Stride wrote and keeps its z, so the raised arms stay spread by 20.
    // They beat in turn: the left is at -125 while the right is at -175.
    if (v >= 5) {
        p[B::LeftUpperArm].x = -150 + 25 * S(t);
        p[B::RightUpperArm].x = -150 - 25 * S(t);
    }
    return p;
}

HumanoidPose WinPose(int v, float t) {
    HumanoidPose p = Relaxed();
    switch (v) {
        case 1:  // both arms waving overhead
            // The sine has the same sign on both sides, so the arms sway in parallel instead of
            // opening and closing: -165 and 135 at its peak.
            p[B::LeftUpperArm] = {0, 0, -150 - 15 * S(t, 2)};
            p[B::RightUpperArm] = {0, 0, 150 - 15 * S(t, 2)};
            p[B::LeftLowerArm] = {0, 0, -20 * S(t, 2)};
            p[B::RightLowerArm] = {0, 0, -20 * S(t, 2)};
            p.hips.x = 0.03f * S(t);
            p[B::Spine].z = -4 * S(t);
            break;
        case 2: {  // hopping, fists up
            // The negative halves of the sine become time on the ground, which gives two hops with
            // a crouch between them. At hop = 0 the hips are at -0.06 and the knees at 40; at hop
            // = 1 the hips are at 0.08 and the legs straight.
            const float hop = std::max(0.f, S(t, 2));
            p.hips.y = 0.08f * hop - 0.06f * (1 - hop);
            p[B::LeftUpperLeg].x = -20 * (1 - hop);
            p[B::RightUpperLeg].x = -20 * (1 - hop);
            p[B::LeftLowerLeg].x = 40 * (1 - hop);
            p[B::RightLowerLeg].x = 40 * (1 - hop);
            p[B::LeftUpperArm] = {-160 + 15 * hop, 0, -10};
            p[B::RightUpperArm] = {-160 + 15 * hop, 0, 10};
            p[B::LeftLowerArm].x = -30;
            p[B::RightLowerArm].x = -30;
            p[B::Head].x = -15;
            break;
        }
        case 3:  // hips swaying, arms taking turns
            p[B::Spine].z = 10 * S(t);
            p.hips.x = 0.05f * S(t);
            p[B::Hips].z = -6 * S(t);
            p[B::RightUpperArm] = {-90 - 60 * S(t), 0, 15};
            p[B::LeftUpperArm] = {-90 + 60 * S(t), 0, -15};
            p[B::LeftLowerArm].x = -40;
            p[B::RightLowerArm].x = -40;
            p[B::LeftLowerLeg].x = 15 * (1 + S(t, 2));
            p[B::RightLowerLeg].x = 15 * (1 - S(t, 2));
            break;
        case 4: {  // clapping
            const float clap = std::max(0.f, S(t, 4));
            // Opposite y angles turn the arms inward, from 18 degrees when open to 32 at each of
            // the four claps.
            p[B::LeftUpperArm] = {-65, 18 + 14 * clap, -10};
            p[B::RightUpperArm] = {-65, -18 - 14 * clap, 10};
            p[B::LeftLowerArm].x = -35;
            p[B::RightLowerArm].x = -35;
            p.hips.y = -0.02f * (1 + C(t, 4));
            p[B::LeftLowerLeg].x = 8 * (1 + C(t, 4));
            p[B::RightLowerLeg].x = 8 * (1 + C(t, 4));
            break;
        }
        case 5:  // fist pump, other hand on the hip
            p = HandsOnHips(p);
            // Has to follow HandsOnHips, which has put this arm on the hip as well.
            p[B::RightUpperArm] = {-150 + 30 * S(t, 2), 0, 15};
            p[B::RightLowerArm] = {-60 + 40 * S(t, 2), 0, 0};
            p.hips.y = -0.02f * (1 + C(t, 2));
            break;
        default:  // spinning with arms out
            // A full turn ends facing the way it began, so the loop closes. With the 24 samples of
            // Win it advances 15 degrees per key.
            p[B::Hips].y = 360 * t;
            p[B::LeftUpperArm] = {0, 0, -80};
            p[B::RightUpperArm] = {0, 0, 80};
            p[B::Head].x = -10;
            break;
    }
    // Comes last because the cases assign head and spine angles, which would wipe out breathing
    // added earlier.
    Breathe(p, t, 0.5f);
    return p;
}

HumanoidPose FreezePose(float t) {
    HumanoidPose p = Relaxed();
    p[B::LeftUpperArm] = {-22, 0, -22};
    p[B::RightUpperArm] = {-22, 0, 22};
    p[B::LeftLowerArm].x = -50;
    p[B::RightLowerArm].x = -50;
    p[B::Chest].x = 6;
    p[B::Head].x = 8;
    // Six shivers per loop; the different phases keep the three joints from moving as one block.
    p[B::Spine].z = 1.2f * S(t, 6);
    p[B::Chest].y = 1.5f * S(t, 6, 0.3f);
    p[B::Head].y = 2 * S(t, 6, 0.6f);
    return p;
}

HumanoidPose StopPose(int v, float t) {
    HumanoidPose p;
    Gait g;
    g.bounce = 0;
    // Holds a single moment of a stride, a later one for each variant: variant 1 stops at phase
    // 0.05, variant 4 at 0.32. t is left out, so the legs do not move.
    Stride(p, 0.05f + 0.09f * static_cast<float>(v - 1), g);
    p.hips.y = -0.04f;
    // The remainder picks the arms: 0 raises them, 1 spreads them but keeps the swing in x, and 2
    // leaves them as Stride set them.
    if (v % 3 == 0) {  // caught with arms up
        p[B::LeftUpperArm] = {-120, 0, -30};
        p[B::RightUpperArm] = {-100, 0, 35};
    } else if (v % 3 == 1) {  // arms out for balance
        p[B::LeftUpperArm].z = -55;
        p[B::RightUpperArm].z = 55;
    }
    // Trembling, holding still.
    const float tremble = 1.2f + 0.1f * static_cast<float>(v);
    // Quarter-turn offsets make the joints peak one after another. The tremble is added to the
    // held pose and grows with the variant, from 1.3 degrees for the first.
    p[B::Spine].z += tremble * S(t, 8);
    p[B::Chest].y += tremble * S(t, 8, 0.25f);
    p[B::LeftUpperArm].x += tremble * S(t, 8, 0.5f);
    p[B::RightUpperArm].x += tremble * S(t, 8, 0.75f);
    return p;
}

HumanoidPose FallPose(int v, float t) {
    HumanoidPose p;
    if (v <= 1) {
        p[B::LeftUpperArm] = {-150 + 40 * S(t), 0, -20};
        p[B::RightUpperArm] = {-150 - 40 * S(t), 0, 20};
        p[B::LeftLowerArm].x = -30;
        p[B::RightLowerArm].x = -30;
        p[B::LeftUpperLeg].x = -30 + 30 * S(t);
        p[B::RightUpperLeg].x = -30 - 30 * S(t);
        // The knees follow a cosine while the thighs follow a sine; this quarter-cycle lag makes
        // the legs pedal instead of swinging stiffly.
        p[B::LeftLowerLeg].x = 50 + 20 * C(t);
        p[B::RightLowerLeg].x = 50 - 20 * C(t);
        p[B::Spine].x = -10;
        p[B::Head].x = -20;
    } else {
        p[B::LeftUpperArm] = {0, 0, -110 + 12 * S(t, 2)};
        p[B::RightUpperArm] = {0, 0, 110 - 12 * S(t, 2)};
        p[B::LeftUpperLeg] = {-10, 0, -25 + 6 * S(t, 2)};
        p[B::RightUpperLeg] = {-10, 0, 25 - 6 * S(t, 2)};
        p[B::LeftLowerLeg].x = 20;
        p[B::RightLowerLeg].x = 20;
        p[B::Spine].x = -15;
        p[B::Head].x = -25;
    }
    return p;
}

// The slaps and the sword attack start and end in this pose, so they can follow one another
// without a jump.
HumanoidPose FightStance() {
    HumanoidPose p;
    p[B::LeftUpperArm] = {-40, 0, -20};
    p[B::RightUpperArm] = {-40, 0, 20};
    p[B::LeftLowerArm].x = -90;
    p[B::RightLowerArm].x = -90;
    p[B::LeftUpperLeg].x = -15;
    p[B::RightUpperLeg].x = 10;
    p[B::LeftLowerLeg].x = 20;
    p[B::RightLowerLeg].x = 20;
    p.hips.y = -0.03f;
    return p;
}

// Right hand swung across at the impact time `hit` of [0, 1].
HumanoidPose SlapPose(float t, float hit, bool leftHand) {
    HumanoidPose stance = FightStance();
    HumanoidPose wind = stance;
    HumanoidPose impact = stance;
    // Mirrors the swing for the left hand: y and z angles change sign, x angles do not.
    const float side = leftHand ? -1.f : 1.f;
    const B upper = leftHand ? B::LeftUpperArm : B::RightUpperArm;
    const B lower = leftHand ? B::LeftLowerArm : B::RightLowerArm;
    wind[upper] = {-10, 35 * side, 80 * side};
    wind[lower] = {-25, 0, 0};
    wind[B::Chest].y = 25 * side;
    wind[B::Spine].y = 10 * side;
    impact[upper] = {-10, -75 * side, 80 * side};
    impact[lower] = {-10, 0, 0};
    impact[B::Chest].y = -25 * side;
    impact[B::Spine].y = -10 * side;
    impact[B::Head].y = -10 * side;
    // With hit = 0.5 the keys fall at 0, 0.3, 0.5, 0.85 and 1, so the wind-up takes longer than
    // the swing of 110 degrees after it. The min keeps the keys sorted when hit is above 0.65,
    // where the return would otherwise land beyond 1.
    return Keys({{0, stance}, {hit * 0.6f, wind}, {hit, impact}, {std::min(1.f, hit + 0.35f), stance}, {1, stance}}, t);
}

HumanoidPose KnifeStab(float t, float hit) {
    HumanoidPose stance = KnifeStance();
    HumanoidPose wind = stance;
    wind[B::RightUpperArm] = {20, 0, 15};
    wind[B::RightLowerArm] = {-100, 0, 0};
    wind[B::Chest].y = 25;
    HumanoidPose stab = stance;
    stab[B::RightUpperArm] = {-90, -8, 8};
    stab[B::RightLowerArm] = {-5, 0, 0};
    stab[B::Chest].y = -20;
    stab[B::Spine].x = 22;
    // Lunges with the whole body while the arm straightens; the return to the stance brings the
    // hips back.
    stab.hips.z = 0.15f;
    // Timed like the slap but with a quicker return: for hit = 0.5 the stance is back at 0.8 and
    // holds until the end.
    return Keys({{0, stance}, {hit * 0.6f, wind}, {hit, stab}, {std::min(1.f, hit + 0.3f), stance}, {1, stance}}, t);
}

HumanoidPose TugPose(int v, bool left, float t) {
    HumanoidPose p;
    const float side = left ? -1.f : 1.f;
    const float pull = 1 + 0.3f * static_cast<float>(v - 1);
    // The three yaws cancel out, 25 - 10 - 15, so the body stands sideways while the face looks
    // ahead. side flips these turns and those of the arms, but both versions keep the left leg in
    // front.
    p[B::Hips].y = 25 * side;
    p[B::Chest].y = -10 * side;
    p[B::Head].y = -15 * side;
    p[B::Spine].x = -15 - 5 * pull * S(t);
    p[B::Chest].x = -5;
    p[B::LeftUpperArm] = {-65, 10 * side, -5};
    p[B::RightUpperArm] = {-65, 10 * side, 5};
    p[B::LeftLowerArm].x = -25;
    p[B::RightLowerArm].x = -25;
    p[B::LeftUpperLeg].x = -45 - 4 * S(t);
    p[B::RightUpperLeg].x = -18 + 4 * S(t);
    p[B::LeftLowerLeg].x = 35;
    p[B::RightLowerLeg].x = 30;
    p[B::LeftFoot].x = -15;
    p.hips.y = -0.1f;
    // Uses the same sine as the spine, so the body leans and slides back together. Variant 2 has a
    // pull of 1.3, which at the peak takes the spine to -21.5 and the hips to -0.099.
    p.hips.z = -0.06f - 0.03f * pull * S(t);
    return p;
}

// Withdraw starts from HangPose(0) and Stab ends in it. That is also the first pose of the Hang
// clip, so a change here carries over to the joins between them.
HumanoidPose HangPose(float t) {
    HumanoidPose p;
    p[B::RightUpperArm] = {-170, 0, 8};
    p[B::RightLowerArm].x = -10;
    p[B::LeftUpperArm] = {-140, 0, -22};
    p[B::LeftLowerArm].x = -25;
    p[B::LeftUpperLeg].x = -10 + 5 * S(t);
    p[B::RightUpperLeg].x = -4 - 5 * S(t);
    p[B::LeftLowerLeg].x = 15;
    p[B::RightLowerLeg].x = 20;
    p[B::Spine].x = -3;
    p[B::Head].x = -12;
    return p;
}

HumanoidPose FlyPose() {
    HumanoidPose p;
    p[B::LeftUpperArm] = {-100, 0, -40};
    p[B::RightUpperArm] = {-100, 0, 40};
    p[B::LeftLowerArm].x = -30;
    p[B::RightLowerArm].x = -30;
    p[B::LeftUpperLeg].x = -30;
    p[B::RightUpperLeg].x = -10;
    p[B::LeftLowerLeg].x = 40;
    p[B::RightLowerLeg].x = 50;
    return p;
}

// from and to cut a slice out of one whole jump, so that take-off and landing share its poses.
// JumpLand passes 0.45 and 1: halfway through, it shows the jump at 0.725.
HumanoidPose JumpKeys(float t, float from, float to) {
    const HumanoidPose stand = Relaxed();
    HumanoidPose crouch = stand;
    crouch[B::LeftUpperLeg].x = crouch[B::RightUpperLeg].x = -50;
    crouch[B::LeftLowerLeg].x = crouch[B::RightLowerLeg].x = 70;
    crouch[B::LeftFoot].x = crouch[B::RightFoot].x = -20;
    crouch[B::Spine].x = 25;
    crouch[B::LeftUpperArm].x = crouch[B::RightUpperArm].x = 40;
    crouch.hips.y = -0.16f;
    // The hips stay at rest height here: the clip folds the body in the air but does not lift it,
    // so any rise has to come from moving the character.
    HumanoidPose air = stand;
    air[B::LeftUpperLeg].x = -70;
    air[B::RightUpperLeg].x = -55;
    air[B::LeftLowerLeg].x = 90;
    air[B::RightLowerLeg].x = 80;
    air[B::LeftUpperArm] = {-150, 0, -25};
    air[B::RightUpperArm] = {-150, 0, 25};
    air[B::Head].x = -10;
    // Copied from the crouch, so a change to the crouch's legs or spine changes the landing too.
    HumanoidPose land = crouch;
    land[B::LeftUpperArm].x = land[B::RightUpperArm].x = -45;
    land.hips.y = -0.12f;
    const std::vector<Key> keys{{0, stand}, {0.2f, crouch}, {0.45f, air}, {0.75f, land}, {1, stand}};
    return Keys(keys, from + (to - from) * t);
}

HumanoidPose DiePose(float t) {
    const HumanoidPose stand = Relaxed();
    HumanoidPose hit = stand;
    hit[B::Spine].x = -15;
    hit[B::Head].x = -22;
    hit[B::LeftUpperArm] = {-40, 0, -60};
    hit[B::RightUpperArm] = {-40, 0, 60};
    hit[B::LeftLowerLeg].x = hit[B::RightLowerLeg].x = 20;
    // Keeps the spine and head thrown back as in hit, since it starts from a copy. The next pose,
    // down, starts over from stand and so drops the bend of the spine.
    HumanoidPose falling = hit;
    falling[B::Hips].x = -50;
    falling.hips = {0, -0.4f, -0.2f};
    falling[B::LeftUpperLeg].x = falling[B::RightUpperLeg].x = -25;
    falling[B::LeftLowerLeg].x = falling[B::RightLowerLeg].x = 40;
    falling[B::LeftUpperArm] = {-60, 0, -80};
    falling[B::RightUpperArm] = {-60, 0, 80};
    HumanoidPose down = stand;
    down[B::Hips].x = -90;
    // Brings the hips from kHipsHeight down to a height of 0.12. Without this the -90 degree turn
    // would leave the body lying in the air.
    down.hips = {0, -(HumanoidRig::kHipsHeight - 0.12f), -0.5f};
    down[B::LeftUpperLeg] = {-6, 0, -8};
    down[B::RightUpperLeg] = {-12, 0, 6};
    down[B::LeftLowerLeg].x = down[B::RightLowerLeg].x = 10;
    down[B::LeftFoot].x = down[B::RightFoot].x = 40;
    down[B::LeftUpperArm] = {0, 0, -70};
    down[B::RightUpperArm] = {-10, 0, 80};
    down[B::LeftLowerArm].x = -20;
    down[B::RightLowerArm].x = -35;
    down[B::Head] = {-5, 35, 0};
    HumanoidPose settled = down;
    settled[B::Head].y = 40;
    settled[B::Spine].x = 3;
    return Keys({{0, stand}, {0.15f, hit}, {0.55f, falling}, {0.8f, down}, {1, settled}}, t);
}

// Returns the keys and not a pose, so that Throw and ThrowOverarm build them once and reuse them
// for each of their 25 samples.
std::vector<Key> ThrowKeys(bool overarm) {
    const HumanoidPose stand = Relaxed();
    HumanoidPose wind = stand, release = stand;
    if (overarm) {
        wind[B::RightUpperArm] = {-170, 0, 20};
        wind[B::RightLowerArm].x = -95;
        wind[B::Chest].y = 20;
        wind[B::Spine].x = -8;
        release[B::RightUpperArm] = {-60, 0, 10};
        release[B::RightLowerArm].x = -10;
        release[B::Chest].y = -15;
        release[B::Spine].x = 15;
    } else {
        // Underarm, the arm swings up from 60 to -80 out of bent knees; overarm, it comes down
        // from -170 to -60 with the legs left standing.
        wind[B::RightUpperArm] = {60, 0, 15};
        wind[B::RightLowerArm].x = -15;
        wind[B::Chest].y = 25;
        wind[B::LeftUpperLeg].x = wind[B::RightUpperLeg].x = -20;
        wind[B::LeftLowerLeg].x = wind[B::RightLowerLeg].x = 30;
        wind.hips.y = -0.06f;
        release[B::RightUpperArm] = {-80, 0, 10};
        release[B::RightLowerArm].x = -10;
        release[B::Chest].y = -15;
        release[B::Spine].x = 15;
        release[B::LeftUpperLeg].x = -35;
        release[B::LeftLowerLeg].x = 20;
    }
    wind[B::LeftUpperArm] = {-40, 0, -25};
    release[B::LeftUpperArm] = {20, 0, -20};
    return {{0, stand}, {0.35f, wind}, {0.6f, release}, {1, stand}};
}

}  // namespace

std::shared_ptr<AnimationClip> HumanoidClips::FromPoses(std::string name, float length, bool loop, int samples,
                                                        const PoseFn& fn) {
    auto clip = std::make_shared<AnimationClip>(std::move(name), length, loop);
    // At least one step, so the division below cannot be by zero. The loop includes both ends and
    // makes samples + 1 keys, the last exactly at the clip's length.
    samples = std::max(samples, 1);
    const Vector3 hipsRest = HumanoidRig::RestOffset(HumanBone::Hips);
    // The steps must be fine enough for the fastest sine in fn. The nervous idle has 6 cycles in
    // 24 samples, four keys per cycle; with 12 samples, a sine of 6 cycles would be caught just at
    // its zeros and vanish.
    for (int k = 0; k <= samples; ++k) {
        const float t = static_cast<float>(k) / static_cast<float>(samples);
        const HumanoidPose pose = fn(t);
        const float time = t * clip->length();
        // Bones that the pose leaves at zero get keys as well, so a clip describes the rotation of
        // the whole rig.
        for (int b = 0; b < kHumanBoneCount; ++b)
            clip->AddEulerKey(HumanBoneName(static_cast<HumanBone>(b)), time, pose.euler[static_cast<std::size_t>(b)]);
        // Poses store the hips as an offset from rest, so the rest position is added here. No
        // other bone gets position keys; they keep the offsets they were built with.
        clip->AddPositionKey(HumanBoneName(HumanBone::Hips), time, hipsRest + pose.hips);
    }
    return clip;
}

ClipPtr HumanoidClips::Idle(int variant) {
    // Variants out of range become the nearest valid one, so Idle(0) gives idle_1. Its length is
    // 2.8, and each further variant is 0.3 longer, which keeps a crowd from breathing in step.
    const int v = Clamp(variant, 1, kIdleVariants);
    return FromPoses("idle_" + std::to_string(v), 2.5f + 0.3f * static_cast<float>(v), true, 24,
                     [v](float t) { return IdlePose(v, t); });
}

ClipPtr HumanoidClips::Run(int variant) {
    const int v = Clamp(variant, 1, kRunVariants);
    // Indexed by v - 1, so kRunVariants must not exceed the number of entries.
    const float lengths[] = {0.7f, 0.6f, 0.7f, 0.8f, 0.65f};
    return FromPoses("run_" + std::to_string(v), lengths[v - 1], true, 16, [v](float t) { return RunPose(v, t); });
}

ClipPtr HumanoidClips::Walk() {
    return FromPoses("walk", 1.1f, true, 16, [](float t) {
        HumanoidPose p;
        Stride(p, t, Gait{25, 35, 3, 20, -15, 0.02f, 5, 7});
        return p;
    });
}

ClipPtr HumanoidClips::Win(int variant) {
    const int v = Clamp(variant, 1, kWinVariants);
    return FromPoses("win_" + std::to_string(v), v == kWinVariants ? 1.6f : 1.2f, true, 24,
                     [v](float t) { return WinPose(v, t); });
}

ClipPtr HumanoidClips::Stop(int variant) {
    const int v = Clamp(variant, 1, kStopVariants);
    // 32 samples give the tremble, at 8 cycles, four keys per cycle.
    return FromPoses("stop_" + std::to_string(v), 1.f, true, 32, [v](float t) { return StopPose(v, t); });
}

ClipPtr HumanoidClips::Freeze() { return FromPoses("freeze", 0.6f, true, 24, FreezePose); }

ClipPtr HumanoidClips::Fall(int variant) {
    const int v = Clamp(variant, 1, kFallVariants);
    return FromPoses("fall_" + std::to_string(v), 0.8f, true, 16, [v](float t) { return FallPose(v, t); });
}

ClipPtr HumanoidClips::Slap() {
    // The same constant places the impact pose and the event, so changing it moves both.
    auto clip = FromPoses("slap", 0.6f, false, 24, [](float t) { return SlapPose(t, kSlapHitTime, false); });
    clip->AddEvent(kSlapHitTime, "Raise", "Hit");
    return clip;
}

ClipPtr HumanoidClips::SlapLoop() {
    return FromPoses("slap_loop", 0.8f, true, 32, [](float t) {
        // The right hand slaps in the first half and the left in the second, each at double speed,
        // with hits at 0.25 and 0.75. Each slap begins and ends in the fight stance, so neither
        // the switch at 0.5 nor the loop shows a jump.
        return t < 0.5f ? SlapPose(t * 2, 0.5f, false) : SlapPose(t * 2 - 1, 0.5f, true);
    });
}

ClipPtr HumanoidClips::Tug(int variant, bool left) {
    const int v = Clamp(variant, 1, kTugVariants);
    return FromPoses("tug_" + std::to_string(v) + (left ? "_L" : "_R"), 1.2f, true, 16,
                     [v, left](float t) { return TugPose(v, left, t); });
}

ClipPtr HumanoidClips::BalanceWalk() {
    return FromPoses("balance_walk", 1.6f, true, 24, [](float t) {
        HumanoidPose p;
        // Arm swing and spread are 0 because the arms are replaced right below.
        Stride(p, t, Gait{18, 25, 4, 0, -10, 0.015f, 3, 0});
        p[B::LeftUpperArm] = {0, 0, -85 + 10 * S(t)};
        // Added with the same sign on both sides, the sine tilts the arms like one beam: -75 and
        // 95 at its peak.
        p[B::RightUpperArm] = {0, 0, 85 + 10 * S(t)};
        p[B::Spine].z = 5 * S(t, 1, 0.25f);
        return p;
    });
}

ClipPtr HumanoidClips::KnifeIdle() {
    return FromPoses("knife_idle", 2.f, true, 16, [](float t) {
        HumanoidPose p = KnifeStance();
        // Added to the stance's -0.07, so the hips move between -0.09 and -0.05.
        p.hips.y += 0.02f * S(t, 2);
        p[B::Spine].z = 3 * S(t);
        p[B::RightUpperArm].x += 4 * S(t);
        return p;
    });
}

ClipPtr HumanoidClips::KnifeRun() {
    return FromPoses("knife_run", 0.7f, true, 16, [](float t) {
        HumanoidPose p;
        Stride(p, t, Gait{});
        // Set after Stride, so the knife stays in front with a swing of 10 degrees while the left
        // arm keeps its full 45.
        p[B::RightUpperArm] = {-50 + 10 * S(t), 0, 12};
        p[B::RightLowerArm].x = -60;
        return p;
    });
}

ClipPtr HumanoidClips::KnifeAttack() {
    return FromPoses("knife_attack", 0.6f, false, 24, [](float t) { return KnifeStab(t, 0.5f); });
}

ClipPtr HumanoidClips::KnifeAttackLoop() {
    // The same motion as KnifeAttack; it can repeat because it starts and ends in the knife
    // stance.
    return FromPoses("knife_attack_loop", 0.6f, true, 24, [](float t) { return KnifeStab(t, 0.5f); });
}

ClipPtr HumanoidClips::KnifeWin() {
    return FromPoses("knife_win", 1.2f, true, 24, [](float t) {
        HumanoidPose p = HandsOnHips(Relaxed());
        p[B::RightUpperArm] = {-170 + 12 * S(t, 2), 0, 10};
        p[B::RightLowerArm].x = -15;
        p.hips.y = -0.02f * (1 + C(t, 2));
        p[B::Head].x = -10;
        return p;
    });
}

ClipPtr HumanoidClips::GunIdle() {
    return FromPoses("gun_idle", 2.5f, true, 16, [](float t) {
        HumanoidPose p = Relaxed();
        HoldGun(p);
        Breathe(p, t);
        return p;
    });
}

ClipPtr HumanoidClips::GunRun() {
    return FromPoses("gun_run", 0.75f, true, 16, [](float t) {
        HumanoidPose p;
        Stride(p, t, Gait{32, 50, 10, 0, -90, 0.04f, 4, 8});
        // After Stride, which would otherwise pull the arms off the gun.
        HoldGun(p);
        return p;
    });
}

ClipPtr HumanoidClips::Shoot() {
    return FromPoses("shoot", 0.5f, true, 20, [](float t) {
        HumanoidPose p;
        AimGun(p);
        // Half a sine in the first quarter, then a still aim. At t = 0.125 it peaks and lifts the
        // right arm from -88 to -100. It is zero at both ends of the clip, so repeated shots join
        // smoothly.
        const float kick = t < 0.25f ? std::sin(t / 0.25f * 3.14159265f) : 0.f;
        p[B::RightUpperArm].x -= 12 * kick;
        p[B::LeftUpperArm].x -= 8 * kick;
        p[B::Chest].x -= 4 * kick;
        p[B::LeftUpperLeg].x = -12;
        p[B::LeftLowerLeg].x = 12;
        return p;
    });
}

ClipPtr HumanoidClips::Aim() {
    return FromPoses("aim", 2.f, true, 12, [](float t) {
        HumanoidPose p;
        AimGun(p);
        // After AimGun, which assigns the head's x and would erase the breathing there.
        Breathe(p, t, 0.5f);
        return p;
    });
}

ClipPtr HumanoidClips::DanceGun() {
    return FromPoses("dance_gun", 1.6f, true, 32, [](float t) {
        HumanoidPose p = Relaxed();
        HoldGun(p);
        p[B::RightUpperArm] = {-130 - 40 * S(t, 2), 0, 15};
        // Sets x alone, so the forearm keeps the inward turn of -30 from HoldGun; the left arm
        // stays in the hold altogether.
        p[B::RightLowerArm].x = -30;
        p.hips.x = 0.05f * S(t);
        p[B::Spine].z = 8 * S(t);
        p[B::Chest].y = 12 * S(t);
        p.hips.y = -0.03f * (1 + C(t, 2));
        p[B::LeftLowerLeg].x = 14 * (1 + C(t, 2));
        p[B::RightLowerLeg].x = 14 * (1 + C(t, 2));
        return p;
    });
}

ClipPtr HumanoidClips::Hang() { return FromPoses("hang", 2.f, true, 16, HangPose); }

ClipPtr HumanoidClips::Victory() {
    // The same hops as the second win variant, under a name of its own.
    return FromPoses("victory", 1.2f, true, 24, [](float t) { return WinPose(2, t); });
}

ClipPtr HumanoidClips::Die() { return FromPoses("die", 1.4f, false, 28, DiePose); }

ClipPtr HumanoidClips::Jump() {
    return FromPoses("jump", 0.8f, false, 24, [](float t) { return JumpKeys(t, 0, 1); });
}

ClipPtr HumanoidClips::JumpUp() {
    // Stops exactly on the key at 0.45, the pose in the air from which JumpLand goes on.
    return FromPoses("jump_up", 0.45f, false, 16, [](float t) { return JumpKeys(t, 0, 0.45f); });
}

ClipPtr HumanoidClips::JumpLand() {
    return FromPoses("jump_land", 0.5f, false, 16, [](float t) { return JumpKeys(t, 0.45f, 1); });
}

ClipPtr HumanoidClips::Throw() {
    const auto keys = ThrowKeys(false);
    return FromPoses("throw", 0.9f, false, 24, [keys](float t) { return Keys(keys, t); });
}

ClipPtr HumanoidClips::ThrowOverarm() {
    const auto keys = ThrowKeys(true);
    return FromPoses("throw_overarm", 0.9f, false, 24, [keys](float t) { return Keys(keys, t); });
}

ClipPtr HumanoidClips::SwordAttack() {
    return FromPoses("sword_attack", 0.8f, false, 24, [](float t) {
        const HumanoidPose stand = FightStance();
        HumanoidPose raised = stand, chop = stand;
        // Mirrored y angles turn both arms inward, which brings the hands together for a
        // two-handed grip.
        raised[B::LeftUpperArm] = {-170, 10, -5};
        raised[B::RightUpperArm] = {-170, -10, 5};
        raised[B::LeftLowerArm].x = raised[B::RightLowerArm].x = -60;
        raised[B::Spine].x = -8;
        chop[B::LeftUpperArm] = {-60, 15, -5};
        chop[B::RightUpperArm] = {-60, -15, 5};
        chop[B::LeftLowerArm].x = chop[B::RightLowerArm].x = -10;
        chop[B::Spine].x = 25;
        // Raising takes 0.35 of the clip and the chop 0.2, so the blow is faster than the wind-up.
        return Keys({{0, stand}, {0.35f, raised}, {0.55f, chop}, {1, stand}}, t);
    });
}

ClipPtr HumanoidClips::Withdraw() {
    // Ends in the pose where Stab begins, and Stab ends where Hang begins, so the three clips can
    // follow one another in a circle.
    return FromPoses("withdraw", 0.5f, false, 16, [](float t) { return Keys({{0, HangPose(0)}, {1, FlyPose()}}, t); });
}

ClipPtr HumanoidClips::Stab() {
    return FromPoses("stab", 0.4f, false, 16, [](float t) {
        HumanoidPose reach = FlyPose();
        reach[B::RightUpperArm] = {-150, 0, 10};
        return Keys({{0, FlyPose()}, {0.5f, reach}, {1, HangPose(0)}}, t);
    });
}

ClipPtr HumanoidClips::Somersault() {
    return FromPoses("somersault", 1.f, false, 32, [](float t) {
        HumanoidPose p = Relaxed();
        const float tuck = std::sin(3.14159265f * t);
        // One eased full turn: 56 degrees at a quarter of the time, 180 halfway, and upright again
        // at 360.
        p[B::Hips].x = 360 * Smooth(t);
        // The squared term holds the rise down: the hips reach 0.09 at tuck = 0.6, sink to 0.05 at
        // the full tuck, and pass 0.09 again on the way out.
        p.hips.y = 0.3f * tuck - 0.25f * tuck * tuck;
        p[B::LeftUpperLeg].x = p[B::RightUpperLeg].x = -100 * tuck;
        p[B::LeftLowerLeg].x = p[B::RightLowerLeg].x = 110 * tuck;
        p[B::LeftUpperArm].x = p[B::RightUpperArm].x = -80 * tuck;
        p[B::Spine].x = 30 * tuck;
        p[B::Head].x = 30 * tuck;
        return p;
    });
}

}  // namespace engine
