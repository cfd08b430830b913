// Animator evaluation for 200 characters per frame: states advanced, transitions tested, clip curves
// sampled and 17 bones written per character. The rig and clips have the procedural humanoid's size
// (17 bones, a rotation curve on each and a position curve on the hips, 17 keys a clip). Steady
// playback, and every character cross-fading (two states sampled and blended).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorSystem.h"
#include "engine/core/Core.h"

namespace {

using namespace engine;

constexpr float kFrameDt = 1.f / 60.f;

// The position in this list matters: it sets the clip's length in Controller and decides which
// characters play the state.
const char* const kStates[] = {"Run1", "Run2", "Run3", "Run4", "Idle1", "Idle2", "Win1", "Win3", "KnifeRun", "TugL"};

struct BoneDef {
    const char* name;
    int parent;
};
// `parent` is an index into this table, with -1 for a bone that hangs on the character's root.
// Parents must come before their children, because Crowd looks each one up among the bones it has
// already created.
const BoneDef kBones[] = {{"Hips", -1},         {"Spine", 0},          {"Chest", 1},         {"Neck", 2},
                          {"Head", 3},          {"LeftUpperArm", 2},   {"LeftLowerArm", 5},  {"LeftHand", 6},
                          {"RightUpperArm", 2}, {"RightLowerArm", 8},  {"RightHand", 9},     {"LeftUpperLeg", 0},
                          {"LeftLowerLeg", 11}, {"LeftFoot", 12},      {"RightUpperLeg", 0}, {"RightLowerLeg", 14},
                          {"RightFoot", 15}};

// Builds one state per name, with clips from 0.7 s (Run1) to 1.6 s (TugL). All characters of a
// crowd share the one controller.
std::shared_ptr<AnimatorController> Controller() {
    auto c = std::make_shared<AnimatorController>("Crowd");
    c->AddFloat("RunSpeed", 1.f);
    c->AddBool("Run");
    for (std::size_t s = 0; s < std::size(kStates); ++s) {
        auto clip = std::make_shared<AnimationClip>(kStates[s], 0.7f + 0.1f * static_cast<float>(s), true);
        const int keys = 16;
        // The bound is inclusive, so 16 intervals give 17 keys. The sine is about zero at both
        // ends, so the looping clip joins up without a jump.
        for (int k = 0; k <= keys; ++k) {
            const float t = static_cast<float>(k) / keys;
            const float wave = std::sin(6.2831853f * t);
            int b = 0;
            for (const BoneDef& bone : kBones)
                clip->AddEulerKey(bone.name, t * clip->length(), {30.f * wave * static_cast<float>(b++ % 3), 5.f * wave, 0});
            // The squared wave dips the hips twice a cycle, from 0.95 down to 0.92.
            clip->AddPositionKey("Hips", t * clip->length(), {0, 0.95f - 0.03f * wave * wave, 0});
        }
        // Crowd sets Run to true, so this transition's condition is tested but does not hold, and
        // the characters stay in the states they were given.
        c->AddState(kStates[s], clip).SpeedParameter("RunSpeed").AddTransition("Idle1").IfNot("Run").ExitTime(0.9f);
    }
    return c;
}

// The engine's member initialiser runs before the constructor body, so an engine exists by the
// time the scene is registered and loaded. The animators are plain pointers to components in the
// scene and are not owned here.
struct Crowd {
    explicit Crowd(int count) {
        Log::SetConsole(false);
        // The builder captures `this`, so the Crowd must not move while the scene is registered;
        // the destructor clears the table.
        SceneTable::Register(1, "Crowd", [this, count](Scene&) {
            auto controller = Controller();
            for (int i = 0; i < count; ++i) {
                GameObject* root = GameObject::Create("Character");
                // Rows of 20: character 45 stands at x 5, z 2.
                root->transform()->SetPosition({static_cast<float>(i % 20), 0, static_cast<float>(i / 20)});
                std::vector<Transform*> bones;
                for (const BoneDef& bone : kBones) {
                    Transform* parent = bone.parent < 0 ? root->transform() : bones[static_cast<std::size_t>(bone.parent)];
                    bones.push_back(GameObject::Create(bone.name, parent)->transform());
                    bones.back()->SetLocalPosition({0, 0.2f, 0});
                }
                auto* animator = root->AddComponent<Animator>();
                animator->SetController(controller);
                animator->SetBool("Run", true);
                animators.push_back(animator);
            }
        });
        SceneManager::LoadScene(1);
        // Loading the scene has filled `animators`. Spreading states over ten and start offsets
        // over sevenths keeps the characters out of step: character 8 starts KnifeRun at 1/7.
        for (std::size_t i = 0; i < animators.size(); ++i)
            animators[i]->Play(kStates[i % std::size(kStates)], 0, static_cast<float>(i % 7) / 7.f);
        system = &Engine::Get().Service<AnimatorSystem>();
    }
    ~Crowd() {
        engine.reset();
        SceneTable::Clear();
        Log::SetConsole(true);
    }
    std::unique_ptr<Engine> engine = std::make_unique<Engine>();
    std::vector<Animator*> animators;
    AnimatorSystem* system = nullptr;
};

// The inverted rate reports time per character: an iteration of 100 µs over 200 characters shows
// as 0.5 µs.
benchmark::Counter PerCharacter(double n) {
    return benchmark::Counter(n, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_Animators(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    Crowd crowd(n);
    // One update runs before timing starts, so first-update work is left out of the measurement.
    crowd.system->OnUpdate(kFrameDt);
    for (auto _ : state) crowd.system->OnUpdate(kFrameDt);
    state.counters["per_character"] = PerCharacter(n);
}
BENCHMARK(BM_Animators)->Arg(200)->Unit(benchmark::kMicrosecond);

void BM_AnimatorsCrossFading(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    Crowd crowd(n);
    // Counts updates, and is already incremented when the target is chosen. In the 31st iteration
    // it is 31, 31 / 30 is 1, and character 3 fades from Run4 to Idle1. The CrossFade calls are
    // timed too, their cost spread over 30 updates.
    std::size_t frame = 0;
    for (auto _ : state) {
        // Every character is always half-way through a 0.5 s fade to another state.
        if (frame++ % 30 == 0)
            for (std::size_t i = 0; i < crowd.animators.size(); ++i)
                crowd.animators[i]->CrossFade(kStates[(i + frame / 30) % std::size(kStates)], 0.6f);
        crowd.system->OnUpdate(kFrameDt);
    }
    state.counters["per_character"] = PerCharacter(n);
}
BENCHMARK(BM_AnimatorsCrossFading)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
