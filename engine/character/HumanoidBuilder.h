#pragma once

#include <string>
#include <vector>

#include "engine/character/Humanoid.h"
#include "engine/character/HumanoidGraphs.h"
#include "engine/character/HumanoidSkin.h"

namespace engine {

class GameObject;
class HumanoidModel;
class Transform;

struct HumanoidSpec {
    std::string name = "Humanoid";
    HumanoidLook look = HumanoidLook::Player;
    // The skin shown at first; -1 shows none.
    int skin = 0;
    HumanoidGraph graph = HumanoidGraph::Player;
    // Built hidden under the right hand, in this order.
    std::vector<HumanoidTool> tools;
    bool ragdoll = true;
};

// Builds procedural characters:
//   root (Humanoid, Animator)
//     Rig                      the bones' holder (game code moves it between poses)
//       Hips > Spine > Chest > Neck > Head, Chest > {Left,Right}UpperArm > LowerArm > Hand,
//       Hips > {Left,Right}UpperLeg > LowerLeg > Foot
//     Models > one object per built skin, with a SkinnedMeshRenderer per part
// With a ragdoll, the major bones carry a kinematic Rigidbody, a disabled collider and a CharacterJoint
// to their parent's body, and the Rig carries the Ragdoll.
class HumanoidBuilder {
public:
    // Under parent, or at the root of the active scene when parent is null.
    static Humanoid* Build(Transform* parent, const HumanoidSpec& spec = {});
    // The model of one skin of the humanoid's look, hidden; null outside the table.
    static HumanoidModel* BuildModel(Humanoid& humanoid, int skin);
    // A tool object under the hand, hidden.
    static GameObject* BuildTool(Transform* hand, HumanoidTool tool);
    static Ragdoll* BuildRagdoll(Humanoid& humanoid);
};

}  // namespace engine
