/*
 * Plays controllers built from small synthetic clips and checks the Animator's time, pose, events,
 * parameters, transitions and fades. A test adds its states to `controller`, has the scene built
 * around it, sets `frameDt`, steps whole frames and then reads the result back from the state info
 * and from the yaw of one bone. The clips are shaped so that this yaw gives away either the time
 * in a state or the weight of a fade. The state added first is the one that plays without being
 * asked for, so the order of the AddState calls matters.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animation.h"
#include "engine/camera/Camera.h"
#include "engine/math/QuaternionMath.h"
#include "engine/mesh/MeshFilter.h"
#include "engine/mesh/MeshRenderer.h"
#include "engine/mesh/Primitives.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

// A clip that turns "Bone" about Y from 0 to `degrees` over its length, so the bone's yaw shows the time.
std::shared_ptr<AnimationClip> Turn(const std::string& name, float length, bool loop, float degrees) {
    // Nine evenly spaced keys keep each turn between neighbours small: 90 degrees go in steps of
    // 11.25. With length 2 and 90 degrees, i = 4 gives f = 0.5, a key at 1 s with yaw 45.
    auto clip = std::make_shared<AnimationClip>(name, length, loop);
    const int keys = 8;
    for (int i = 0; i <= keys; ++i) {
        const float f = static_cast<float>(i) / keys;
        clip->AddEulerKey("Bone", f * length, {0, f * degrees, 0});
    }
    return clip;
}

// A clip that holds "Bone" at one yaw.
std::shared_ptr<AnimationClip> Hold(const std::string& name, float yaw, float length = 1.f) {
    // Two equal keys make the yaw the same at every time, so a yaw other than this one can only
    // come from another state or a fade.
    auto clip = std::make_shared<AnimationClip>(name, length, true);
    clip->AddEulerKey("Bone", 0, {0, yaw, 0});
    clip->AddEulerKey("Bone", length, {0, yaw, 0});
    return clip;
}

// Sits on the same object as the Animator to receive its clip events. Both lists grow by one in
// each call, so `at[i]` is the clock time at which `heard[i]` arrived. An event without a string
// parameter is heard as its name and a bare colon, as in "Start:".
struct Counter : Component, AnimationEventReceiver {
    std::vector<std::string> heard;
    std::vector<float> at;
    void OnAnimationEvent(const AnimationEvent& e) override {
        heard.push_back(e.functionName + ":" + e.stringParameter);
        at.push_back(Time::time());
    }
};

// The log is shared rather than owned: the behaviours of several states append to one list, which
// gives the order of calls across states, and the test keeps its own handle to read it.
struct Hooks : StateMachineBehaviour {
    std::shared_ptr<std::vector<std::string>> log;
    explicit Hooks(std::shared_ptr<std::vector<std::string>> l) : log(std::move(l)) {}
    void OnStateEnter(Animator&, const AnimatorStateInfo& s, int) override { log->push_back("enter:" + Name(s)); }
    void OnStateExit(Animator&, const AnimatorStateInfo& s, int) override { log->push_back("exit:" + Name(s)); }
    static std::string Name(const AnimatorStateInfo& s) {
        // The state is found by asking for each known name in turn, so a test that uses this must
        // name its states A, B or C; others are logged as "?".
        for (const char* n : {"A", "B", "C"})
            if (s.IsName(n)) return n;
        return "?";
    }
};

// Draws a random integer when playback enters its sub-state machine.
struct RandomIntOnEnter : StateMachineBehaviour {
    // Counts entries, so that a second entry into the machine would show.
    int entered = 0;
    void OnStateMachineEnter(Animator& a, int) override {
        ++entered;
        // A fixed value lets the test check that a parameter written inside the callback is kept.
        a.SetInteger("RandomInt", 7);
    }
};

// `model`, `bone` and `animator` stay null until Build, or a test's own LoadScene, has set them.
// Yaw, Time and Is go straight through these pointers, so call them only after that.
class AnimatorTest : public fifteen::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        controller = std::make_shared<AnimatorController>("Test");
    }

    // The model and its bone, with the controller set.
    Animator& Build() {
        // The child must be called "Bone", since the clips address their target by that name.
        LoadScene([this](Scene&) {
            model = GameObject::Create("Model");
            bone = GameObject::Create("Bone", model->transform())->transform();
            animator = model->AddComponent<Animator>();
            animator->SetController(controller);
        });
        return *animator;
    }

    float Yaw() const {
        // Turns the forward axis by the bone's rotation and measures where it points in the XZ
        // plane: +z is 0 degrees and +x is 90.
        const Vector3 f = bone->localRotation() * axis::Forward;
        float deg = std::atan2(f.x, f.z) * 180.f / 3.14159265f;
        // Brings negative angles into the upper half of the circle, -90 becoming 270. The small
        // margin keeps rounding noise just below zero from turning into almost 360, which would
        // fail a comparison with 0.
        return deg < -1e-3f ? deg + 360.f : deg;
    }
    // Counted in passes of the clip, not in seconds: 0.5 s into a 2 s clip is 0.25. Inside the
    // fixture this name hides the engine's Time class.
    float Time() const { return animator->GetCurrentAnimatorStateInfo().normalizedTime; }
    bool Is(const char* state) const { return animator->GetCurrentAnimatorStateInfo().IsName(state); }

    std::shared_ptr<AnimatorController> controller;
    GameObject* model = nullptr;
    Transform* bone = nullptr;
    Animator* animator = nullptr;
};

}  // namespace

TEST_F(AnimatorTest, ACulledAnimatorWritesItsPoseOnlyWhileARendererBelowIsSeen) {
    controller->AddState("Run", Turn("run", 1, true, 90));
    LoadScene([this](Scene&) {
        GameObject::Create("Main Camera")->AddComponent<Camera>();  // looks down +z
        model = GameObject::Create("Model");
        model->transform()->SetPosition({0, 0, 5});
        bone = GameObject::Create("Bone", model->transform())->transform();
        // The renderer is on the bone, not on the model, so the Animator has to take notice of
        // renderers below its own object.
        bone->gameObject()->AddComponent<MeshFilter>(Primitives::Cube());
        bone->gameObject()->AddComponent<MeshRenderer>();
        animator = model->AddComponent<Animator>();
        animator->SetController(controller);
        animator->cullingMode = AnimatorCullingMode::CullUpdateTransforms;
    });
    frameDt = 0.05;
    Step(4);
    EXPECT_NEAR(Yaw(), Time() * 90.f, 0.5f);

    model->transform()->SetPosition({0, 0, -5});  // behind the camera
    // Two frames let the loss of sight take effect before the yaw is taken as the reference for
    // the frames that follow.
    Step(2);
    const float hidden = Yaw();
    Step(4);
    // Ten frames of 0.05 s have run by now, the six hidden ones included.
    EXPECT_NEAR(Time(), 0.5f, 1e-4f) << "time goes on while hidden";
    EXPECT_NEAR(Yaw(), hidden, 1e-3f) << "but the pose is not written";

    model->transform()->SetPosition({0, 0, 5});
    Step(2);
    EXPECT_NEAR(Yaw(), Time() * 90.f, 0.5f) << "seen again: the pose is the one of its time";

    model->transform()->SetPosition({0, 0, -5});
    // Still behind the camera, but this mode writes the pose regardless: after 16 frames the time
    // is 0.8 and the yaw 72.
    animator->cullingMode = AnimatorCullingMode::AlwaysAnimate;
    Step(4);
    EXPECT_NEAR(Yaw(), Time() * 90.f, 0.5f);
}

TEST_F(AnimatorTest, PlayingTheCurrentStateAgainDoesNotRestartIt) {
    controller->AddState("Run", Turn("run", 1, true, 90));
    controller->AddState("Idle", Hold("idle", 0));
    Build();
    frameDt = 0.05;
    Step(6);
    const float before = Time();
    EXPECT_NEAR(before, 0.3f, 1e-4f);
    // Ten more frames take the time from 0.3 to 0.8, which is yaw 72. If Play restarted the state,
    // the time would never get past a single frame, 0.05.
    for (int i = 0; i < 10; ++i) {
        animator->Play("Run");  // every frame, as mini-games do
        Step();
    }
    EXPECT_NEAR(Time(), 0.8f, 1e-4f);
    EXPECT_NEAR(Yaw(), 72.f, 0.5f);

    // The state info shows the new start time at once, while the pose follows with the next frame:
    // 0.25 + 0.05 = 0.3, yaw 27.
    animator->Play("Run", 0, 0.25f);  // a start time restarts
    EXPECT_NEAR(Time(), 0.25f, 1e-6f);
    Step();
    EXPECT_NEAR(Time(), 0.3f, 1e-4f);
    EXPECT_NEAR(Yaw(), 27.f, 0.5f);

    animator->Play(Animator::StringToHash("Idle"));
    EXPECT_TRUE(Is("Idle"));
    EXPECT_EQ(Time(), 0.f);
}

TEST_F(AnimatorTest, PlayingTheStateBeingFadedIntoKeepsTheFade) {
    controller->AddState("A", Hold("a", 0));
    controller->AddState("B", Hold("b", 90));
    Build();
    Step();
    // Two frames of 0.1 s cover 0.2 of the 0.5 fade, hence the 0.4 below. A Play that cut to B
    // would end the transition, and one that restarted the fade would put it back to 0.
    animator->CrossFade("B", 0.5f);
    frameDt = 0.1;
    Step(2);
    animator->Play("B");
    EXPECT_TRUE(animator->IsInTransition());
    EXPECT_NEAR(animator->GetAnimatorTransitionInfo().normalizedTime, 0.4f, 1e-4f);
}

// A 1 s loop with an event at 0.5: one event per pass, at the frame that crosses it, at any frame rate.
class AnimatorEventRateTest : public AnimatorTest, public ::testing::WithParamInterface<int> {};

TEST_P(AnimatorEventRateTest, EventsFireOncePerLoop) {
    auto clip = Turn("run", 1, true, 90);
    clip->AddEvent(0.5f, "Raise", "Hit");
    controller->AddState("Run", clip);
    Build();
    // Added after Build, which creates the model; no frame has run yet, so no event is missed.
    auto* counter = model->AddComponent<Counter>();
    const int fps = GetParam();
    frameDt = 1.0 / fps;
    // Ten seconds at every rate, so ten passes of the 1 s loop.
    Step(fps * 10);
    ASSERT_EQ(counter->heard.size(), 10u);
    EXPECT_EQ(counter->heard[0], "Raise:Hit");
    for (std::size_t i = 0; i < counter->at.size(); ++i) {
        // Fired in the first frame whose end passes k + 0.5 s.
        EXPECT_GE(counter->at[i] + 1e-4, i + 0.5);
        EXPECT_LT(counter->at[i], i + 0.5 + frameDt + 1e-4);
    }
}

// At 7 frames a second the event falls inside a frame: the third ends at about 0.429 s and the
// fourth at about 0.571 s, which is where it must fire.
INSTANTIATE_TEST_SUITE_P(FrameRates, AnimatorEventRateTest, ::testing::Values(30, 60, 144, 7));

TEST_F(AnimatorTest, EventAtTheStartFiresOnTheFirstUpdateAndAfterEachRestart) {
    auto clip = std::make_shared<AnimationClip>("slap", 1.f, false);
    clip->AddEvent(0.f, "Start");
    clip->AddEvent(1.f, "End");
    controller->AddState("Slap", clip);
    Build();
    auto* counter = model->AddComponent<Counter>();
    Step();
    EXPECT_EQ(counter->heard, (std::vector<std::string>{"Start:"}));
    // Runs well past the 1 s clip, so an end event that repeated while the state rests on its last
    // frame would be heard again.
    StepSeconds(2);  // a non-looping state reaches its end once
    EXPECT_EQ(counter->heard, (std::vector<std::string>{"Start:", "End:"}));
    // The explicit start time forces a restart, so the event at 0 is due again; the end event is
    // not reached in the single frame that follows.
    animator->Play("Slap", 0, 0.f);
    Step();
    EXPECT_EQ(counter->heard.size(), 3u);
}

TEST_F(AnimatorTest, RestartBeforeTheEventDelaysItAndCuttingTheStateOffDropsIt) {
    auto clip = Turn("slap", 1, false, 90);
    clip->AddEvent(0.5f, "Raise", "Hit");
    controller->AddState("Slap", clip);
    controller->AddState("Idle", Hold("idle", 0));
    Build();
    auto* counter = model->AddComponent<Counter>();
    // An eighth of a second is exact in binary, so the frame times add up without rounding and the
    // firing time can be compared tightly.
    frameDt = 0.125;
    Step(3);
    animator->Play("Slap", 0, 0.f);  // at 0.375: restarted
    // Four frames bring the new pass to exactly 0.5, and the event is still waiting. The fifth
    // frame carries the time past it, and the clock then reads 8 * 0.125 = 1.0.
    Step(4);
    EXPECT_TRUE(counter->heard.empty());
    Step();
    ASSERT_EQ(counter->heard.size(), 1u);
    EXPECT_FLOAT_EQ(counter->at[0], 1.0f);  // 0.375 s, then 0.5 s into the restarted pass

    animator->Play("Slap", 0, 0.f);
    Step(3);
    animator->Play("Idle");  // cut off at 0.375
    // 2.5 s, longer than the whole clip, so an event still pending from the abandoned state would
    // have fired.
    Step(20);
    EXPECT_EQ(counter->heard.size(), 1u);
}

TEST_F(AnimatorTest, TriggerIsConsumedByOneTransitionAndSurvivesPlay) {
    controller->AddTrigger("Shoot");
    controller->AddTrigger("Idle");
    // Transitions name their target, so "Shoot" can be referred to before it is added. No duration
    // is given, and the change is complete within the frame that takes it.
    controller->AddState("Idle", Hold("idle", 0)).AddTransition("Shoot").If("Shoot");
    controller->AddState("Shoot", Hold("shoot", 90)).AddTransition("Idle").If("Idle");
    controller->AddState("Other", Hold("other", 45));
    Build();
    Step();
    animator->SetTrigger("Shoot");
    // A trigger that is set and not yet consumed reads as true; the transition that takes it
    // resets it.
    EXPECT_TRUE(animator->GetBool("Shoot"));
    Step();
    EXPECT_TRUE(Is("Shoot"));
    EXPECT_FALSE(animator->GetBool("Shoot"));
    animator->SetTrigger("Idle");
    Step();
    EXPECT_TRUE(Is("Idle"));
    Step(30);
    EXPECT_TRUE(Is("Idle"));  // not shot again

    // Set while no transition can take it: it waits, through a Play, for one that can.
    animator->Play("Other");
    // "Other" has no transitions, so nothing consumes the trigger during these frames. Play does
    // not clear it either, and the way out of "Idle" takes it on the next frame.
    animator->SetTrigger("Shoot");
    Step(5);
    animator->Play("Idle");
    EXPECT_TRUE(animator->GetBool("Shoot"));
    Step();
    EXPECT_TRUE(Is("Shoot"));
}

TEST_F(AnimatorTest, SpeedParameterAndAnimatorSpeedScaleProgress) {
    controller->AddFloat("RunSpeed", 1.f);
    controller->AddState("Run", Turn("run", 2, true, 90)).SpeedParameter("RunSpeed");
    Build();
    frameDt = 0.1;
    // 0.5 s of a 2 s clip is 0.25. At parameter 2 the same five frames count double and add 0.5.
    Step(5);
    EXPECT_NEAR(Time(), 0.25f, 1e-4f);
    animator->SetFloat("RunSpeed", 2.f);
    Step(5);
    EXPECT_NEAR(Time(), 0.75f, 1e-4f);
    animator->SetFloat(Animator::StringToHash("RunSpeed"), 0.f);  // "StopAnim": frozen in place
    Step(5);
    EXPECT_NEAR(Time(), 0.75f, 1e-4f);
    animator->SetFloat("RunSpeed", 1.f);
    // The parameter is back at 1 and the Animator's own speed is now 0. The two multiply, so
    // either one at zero holds both time and pose.
    animator->SetSpeed(0.f);
    const float yaw = Yaw();
    Step(5);
    EXPECT_NEAR(Time(), 0.75f, 1e-4f);
    EXPECT_NEAR(Yaw(), yaw, 1e-3f);
    animator->SetSpeed(1.f);
    Step(5);
    // The normalized time of a looping state counts on through 1.0 instead of wrapping to 0.
    EXPECT_NEAR(Time(), 1.0f, 1e-4f);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo().speedMultiplier, 1.f);
}

TEST_F(AnimatorTest, CrossFadeBlendsLinearlyOverItsDuration) {
    controller->AddState("A", Hold("a", 0));
    controller->AddState("B", Hold("b", 80));
    Build();
    Step();
    animator->CrossFade("B", 0.5f);
    frameDt = 0.125;
    // Each frame adds 0.125 / 0.5 = a quarter of the weight, so a quarter of the 80 degrees. The
    // fourth frame also completes the fade and makes B the current state.
    const float expected[] = {20, 40, 60, 80};
    for (float e : expected) {
        Step();
        EXPECT_NEAR(Yaw(), e, 0.5f);
    }
    EXPECT_FALSE(animator->IsInTransition());
    EXPECT_TRUE(Is("B"));
}

TEST_F(AnimatorTest, InterruptedFadeStartsFromThePoseOnScreen) {
    controller->AddState("A", Hold("a", 0));
    controller->AddState("B", Hold("b", 80));
    controller->AddState("C", Hold("c", 40));
    Build();
    Step();
    frameDt = 0.125;
    animator->CrossFade("B", 0.5f);
    Step(2);
    EXPECT_NEAR(Yaw(), 40, 0.5f);
    // The blend to B stands at 40, the yaw that C holds, so the pose must not move. Starting from
    // A's pose instead would show 20 after one frame, and starting from B's would show 60.
    animator->CrossFade("C", 0.25f);
    Step();
    EXPECT_NEAR(Yaw(), 40, 0.5f);  // halfway from 40 (on screen) to 40
    // During a fade the target is the next state; it becomes the current one when the fade ends.
    EXPECT_TRUE(animator->GetNextAnimatorStateInfo().IsName("C"));
    Step();
    EXPECT_TRUE(Is("C"));
}

TEST_F(AnimatorTest, ExitTimeAndConditionTransitions) {
    controller->AddInt("Index");
    controller->AddFloat("Speed");
    controller->AddBool("Run");
    auto& throwState = controller->AddState("Throw", Turn("throw", 0.5f, false, 90));
    // The clip lasts 0.5 s, so each frame of 0.125 s is a quarter of it: after three frames the
    // time is 0.75 and the state holds, and the fourth reaches 1.0 and leaves.
    throwState.AddTransition("Idle").ExitTime(1.f);
    auto& idle = controller->AddState("Idle", Hold("idle", 0));
    // Conditions chained on one transition must all hold.
    idle.AddTransition("Run").If("Run").Greater("Speed", 0.5f).Equals("Index", 2);
    controller->AddState("Run", Hold("run", 10));
    Build();
    frameDt = 0.125;
    Step(3);
    EXPECT_TRUE(Is("Throw"));
    Step();
    EXPECT_TRUE(Is("Idle"));

    struct Case {
        bool run;
        float speed;
        int index;
        bool moves;
    };
    // The first case meets every condition and each of the others breaks just one. A speed of
    // exactly 0.5 must not pass, since Greater is strict.
    const Case cases[] = {{true, 1, 2, true}, {false, 1, 2, false}, {true, 0.5f, 2, false}, {true, 1, 3, false}};
    for (const Case& c : cases) {
        // Needed after a case that moved, because "Run" has no transition back.
        animator->Play("Idle");
        animator->SetBool("Run", c.run);
        animator->SetFloat("Speed", c.speed);
        animator->SetInteger("Index", c.index);
        Step();
        EXPECT_EQ(Is("Run"), c.moves) << c.run << " " << c.speed << " " << c.index;
    }
}

TEST_F(AnimatorTest, BonesTheNewStateDoesNotAnimateReturnToRest) {
    auto lift = std::make_shared<AnimationClip>("lift", 1.f);
    // This clip keys only the position and "Turn" only the rotation, so nothing in the second
    // state writes the height.
    lift->AddPositionKey("Bone", 0, {0, 1, 0});
    lift->AddPositionKey("Bone", 1, {0, 1, 0});
    controller->AddState("Lift", lift);
    controller->AddState("Turn", Hold("turn", 30));
    Build();
    // Must come before Rebind, which records it. The heights tell the outcomes apart: 1 would be a
    // leftover of the clip, 0 the pose at creation and 0.5 the recorded rest.
    bone->SetLocalPosition({0, 0.5f, 0});
    animator->Rebind();  // takes the present pose as rest
    Step();
    EXPECT_NEAR(bone->localPosition().y, 1.f, 1e-5f);
    animator->Play("Turn");
    Step();
    EXPECT_NEAR(bone->localPosition().y, 0.5f, 1e-5f);
    EXPECT_NEAR(Yaw(), 30.f, 0.5f);
}

TEST_F(AnimatorTest, DisabledAnimatorKeepsPoseStateAndTime) {
    controller->AddState("Jump", Turn("jump", 1, false, 90));
    Build();
    frameDt = 0.1;
    Step(3);
    animator->SetEnabled(false);
    bone->SetLocalRotation(Quat::Euler(0, 5, 0));  // as a ragdoll would
    Step(5);
    EXPECT_NEAR(Yaw(), 5.f, 0.5f);
    EXPECT_NEAR(Time(), 0.3f, 1e-4f);
    animator->SetEnabled(true);
    // The time goes on from 0.3 to 0.4, and the clip's yaw of 36 replaces the 5 written from
    // outside.
    Step();
    EXPECT_TRUE(Is("Jump"));
    EXPECT_NEAR(Time(), 0.4f, 1e-4f);
    EXPECT_NEAR(Yaw(), 36.f, 0.5f);
}

TEST_F(AnimatorTest, CallsOnAnInactiveObjectAreIgnoredAndValuesKept) {
    controller->AddBool("Run");
    controller->AddState("Idle", Hold("idle", 0));
    controller->AddState("Run", Hold("run", 90));
    Build();
    animator->SetBool("Run", true);
    model->SetActive(false);
    animator->SetBool("Run", false);
    animator->Play("Run");
    animator->Play("Run");
    // Three calls were ignored, but only one message is logged.
    EXPECT_EQ(log().Count("is inactive"), 1);
    EXPECT_TRUE(animator->GetBool("Run"));
    model->SetActive(true);
    Step();
    EXPECT_TRUE(Is("Idle"));
    animator->Play("Run");
    EXPECT_TRUE(Is("Run"));
}

TEST_F(AnimatorTest, BehavioursHearEnterAndExitAndSubMachineEntry) {
    auto calls = std::make_shared<std::vector<std::string>>();
    controller->AddInt("RandomInt");
    auto& machine = controller->AddStateMachine("Attacks");
    machine.AddBehaviour<RandomIntOnEnter>();
    controller->AddState("A", Hold("a", 0)).AddBehaviour<Hooks>(calls);
    controller->AddState("B", Hold("b", 10)).InMachine("Attacks").AddBehaviour<Hooks>(calls);
    controller->AddState("C", Hold("c", 20)).InMachine("Attacks").AddBehaviour<Hooks>(calls);
    Build();
    Step();
    // Comes from outside "Attacks", so this is the one entry into the machine.
    animator->Play("B");
    animator->Play("C");  // inside the machine: no second entry
    animator->CrossFade("A", 0.2f);
    frameDt = 0.1;
    Step(2);
    // Play leaves the old state before it enters the new one. CrossFade enters its target when the
    // fade starts and leaves the source only when the fade is over, so "enter:A" comes before
    // "exit:C".
    EXPECT_EQ(*calls, (std::vector<std::string>{"enter:A", "exit:A", "enter:B", "exit:B", "enter:C", "enter:A",
                                                "exit:C"}));
    auto* random = animator->GetBehaviour<RandomIntOnEnter>();
    ASSERT_NE(random, nullptr);
    EXPECT_EQ(random->entered, 1);
    EXPECT_EQ(animator->GetInteger("RandomInt"), 7);
}

TEST_F(AnimatorTest, UnknownNamesAreLoggedAndChangeNothing) {
    controller->AddState("Idle", Hold("idle", 0));
    controller->AddBool("Run");
    Build();
    animator->Play("Missing");
    // "Run" exists, but as a bool, so setting it as a float gets a different warning from a name
    // that is not there at all.
    animator->SetFloat("Run", 1.f);
    animator->SetBool("Nope", true);
    EXPECT_TRUE(Is("Idle"));
    EXPECT_TRUE(log().Contains(LogLevel::Error, "state 'Missing' does not exist"));
    EXPECT_TRUE(log().Contains(LogLevel::Warning, "parameter 'Run' is of another type"));
    EXPECT_TRUE(log().Contains(LogLevel::Warning, "parameter 'Nope' does not exist"));
}

TEST_F(AnimatorTest, PoseIsWrittenAfterUpdateAndBeforeLateUpdate) {
    struct Reader : Behaviour {
        Transform* bone = nullptr;
        // The values start at -1, which neither check accepts, so a callback that never ran fails
        // the test.
        float inUpdate = -1, inLate = -1;
        void Update() override { inUpdate = bone->localRotation().y; }
        void LateUpdate() override { inLate = bone->localRotation().y; }
    };
    controller->AddState("Turn", Hold("turn", 60));
    Build();
    auto* reader = model->AddComponent<Reader>();
    reader->bone = bone;
    Step();
    // These are quaternion components, not angles. Update still sees the unrotated bone, y = 0;
    // LateUpdate sees 60 degrees about Y, where y = sin(30) = 0.5.
    EXPECT_FLOAT_EQ(reader->inUpdate, 0.f);
    EXPECT_GT(reader->inLate, 0.4f);
}

TEST_F(AnimatorTest, InstantiatedCopyPlaysOnItsOwnBones) {
    controller->AddState("Run", Turn("run", 1, true, 90));
    Build();
    frameDt = 0.1;
    Step(3);
    // Copied at time 0.3. The copy reaches 0.4 one frame later, so it carries on from the
    // original's state and time instead of starting over.
    GameObject* copy = Object::Instantiate(*model);
    auto* copyAnimator = copy->GetComponent<Animator>();
    Transform* copyBone = copy->transform()->Find("Bone");
    Step();
    EXPECT_NEAR(copyAnimator->GetCurrentAnimatorStateInfo().normalizedTime, 0.4f, 1e-4f);
    EXPECT_GT(Quat::Angle(Quat::Identity(), copyBone->localRotation()), 30.f);
    // With the original stopped, its bone can change only if the copy writes to the wrong one, so
    // the rotation is compared exactly.
    animator->SetEnabled(false);
    const Quaternion held = bone->localRotation();
    Step(2);
    EXPECT_EQ(bone->localRotation(), held);
    EXPECT_NEAR(copyAnimator->GetCurrentAnimatorStateInfo().normalizedTime, 0.6f, 1e-4f);
}
