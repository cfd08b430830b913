/*
 * Checks the engine's frame loop: the order of its phases, the fixed-step count, the clocks,
 * pausing, posted callbacks and systems that fail, join or leave. Small systems and the Actor
 * behaviour write a line to the shared call log from each hook, and a test compares the log after
 * driving frames with Step. The length of such a frame comes from frameDt, which some tests set to
 * reach an exact number of fixed steps. SetUp empties the log, and tests clear it again after
 * their own preparation.
 */
#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "tests/engine/core/CallLog.h"
#include "tests/support/EngineFixture.h"

using namespace engine;
using coretest::Calls;
using coretest::Record;
using coretest::Strings;

namespace {

struct Tweens : EngineSystem {
    int order() const override { return 10; }
    void OnInput() override { Record("input"); }
    void OnFixedStep(float) override { Record("physics"); }
    void OnUpdate(float) override { Record("tweens"); }
    void OnLateUpdate() override { Record("camera brain"); }
    void OnRender() override { Record("render"); }
};

// Order 5 puts these updates before the order 10 of Tweens, though the test registers Tweens
// first.
struct Animators : EngineSystem {
    int order() const override { return 5; }
    void OnUpdate(float) override { Record("animators"); }
};

struct Broken : EngineSystem {
    void OnUpdate(float) override { throw std::runtime_error("system broke"); }
};

// Systems that join or leave the loop from inside a hook.
struct Early : EngineSystem {
    int order() const override { return 0; }
    void OnUpdate(float) override { Record("early"); }
};

// Asks for Early on each update. Early has order 0, so it belongs before the system that is
// running; a later request returns the one already there, so Early logs once a frame.
struct Joiner : EngineSystem {
    int order() const override { return 10; }
    void OnUpdate(float) override {
        Record("joiner");
        Engine::Get().Service<Early>();
    }
};

struct Late : EngineSystem {
    int order() const override { return 20; }
    void OnUpdate(float) override { Record("late"); }
};

struct Remover : EngineSystem {
    EngineSystem* victim = nullptr;
    int order() const override { return 10; }
    void OnUpdate(float) override {
        Record("remover");
        if (victim) Engine::Get().RemoveSystem(victim);
        // Cleared so that the removal happens once and no pointer to a removed system is kept.
        victim = nullptr;
    }
};

class Actor : public Behaviour {
public:
    void FixedUpdate() override { Record("FixedUpdate dt=" + std::to_string(Time::deltaTime())); }
    void Update() override { Record("Update"); }
    void LateUpdate() override { Record("LateUpdate"); }
    void OnApplicationPause(bool paused) override { Record(paused ? "paused" : "resumed"); }
    void OnApplicationFocus(bool focused) override { Record(focused ? "focus" : "no focus"); }
    void OnApplicationQuit() override { Record("quit"); }
};

class Steps : public Behaviour {
public:
    int fixed = 0;
    void FixedUpdate() override { ++fixed; }
};

class FrameTest : public fifteen::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Calls().clear();
    }
};

}  // namespace

TEST_F(FrameTest, PhasesRunInTheirOrder) {
    Ref<Actor> actor;
    LoadScene([&](Scene&) { actor = GameObject::Create("actor")->AddComponent<Actor>(); });
    engine().Service<Tweens>();
    engine().Service<Animators>();
    // One frame now fills exactly one 0.02 s fixed step, so each phase shows up once in the frame
    // under test.
    frameDt = 0.02;
    Step();
    Calls().clear();
    // Captures nothing and takes its arguments by value: they are moved into the coroutine's own
    // frame and stay valid while it is suspended.
    auto waits = [](WaitAwaiter w, std::string name) -> Routine {
        co_await std::move(w);
        Record(name);
    };
    actor->StartCoroutine(waits(Wait::FixedStep(), "fixed-step routine"));
    actor->StartCoroutine(waits(Wait::NextFrame(), "routine"));
    actor->StartCoroutine(waits(Wait::EndOfFrame(), "end-of-frame routine"));
    actor->StartTask(waits(Wait::NextFrame(), "task"));
    actor->Invoke([] { Record("delayed call"); }, 0);
    engine().Post([] { Record("posted"); });
    Step();
    EXPECT_EQ(Calls(), (Strings{"input", "posted", "FixedUpdate dt=0.020000", "physics", "fixed-step routine", "Update",
                                "routine", "task", "delayed call", "animators", "tweens", "LateUpdate", "camera brain",
                                "end-of-frame routine", "render"}));
}

TEST_F(FrameTest, FixedStepsFollowScaledTimeWithACapPerFrame) {
    struct Case {
        const char* name;
        double frameDt;
        int frames;
        float timeScale;
        int steps;
    };
    // Game time is frameDt * frames * timeScale, and one step takes 0.02 s: 60 frames of 1/60 s
    // give 1 s or 50 steps, at half speed 25. The 1 s hitch would need 50 steps but gets 5, and
    // two 0.5 s frames at double speed get 5 each.
    const Case cases[] = {
        {"a second at 60 fps", 1.0 / 60, 60, 1, 50},
        {"one step per 0.02 s frame", 0.02, 10, 1, 10},
        {"half speed", 1.0 / 60, 60, 0.5f, 25},
        {"stopped at scale 0", 1.0 / 60, 60, 0, 0},
        {"a one-second hitch runs at most five", 1.0, 1, 1, 5},
        {"double speed hitch is capped too", 0.5, 2, 2, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Ref<Steps> steps;
        LoadScene([&](Scene&) { steps = GameObject::Create("s")->AddComponent<Steps>(); });
        frameDt = 0.0;
        Step(60);  // Start, and empty the accumulator of earlier cases
        Time::SetTimeScale(c.timeScale);
        frameDt = c.frameDt;
        const int before = steps->fixed;
        Step(c.frames);
        EXPECT_EQ(steps->fixed - before, c.steps);
        Time::SetTimeScale(1);
    }
}

TEST_F(FrameTest, ClocksSeparateGameRealAndDeviceTime) {
    LoadScene([](Scene&) {});
    Time::SetTimeScale(0.5f);
    Step(60);
    // 60 frames of 1/60 s are 1 s of real time and 0.5 s of game time at half speed.
    EXPECT_NEAR(Time::time(), 0.5, 1e-5);
    EXPECT_NEAR(Time::unscaledTime(), 1.0, 1e-5);
    EXPECT_NEAR(Time::deltaTime(), 0.5 / 60, 1e-6);
    EXPECT_EQ(Time::frameCount(), 60);
    engine().SetPaused(true);
    Step(60);
    EXPECT_NEAR(Time::unscaledTime(), 1.0, 1e-5) << "scenes see no time pass while paused";
    EXPECT_NEAR(Time::realtimeSinceStartup(), 2.0, 1e-5) << "device time runs on";
    EXPECT_EQ(Time::frameCount(), 60);
}

TEST_F(FrameTest, UnusableClockInputIsRefusedWithAnError) {
    LoadScene([](Scene&) {});
    // NaN leaves the scale at its earlier 1, while a negative scale becomes 0.
    Time::SetTimeScale(std::numeric_limits<float>::quiet_NaN());
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.f);
    Time::SetTimeScale(-2);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.f);
    Time::SetTimeScale(1);
    // Both frames are counted, so frameCount reaches 2, but neither moves the clock.
    engine().Frame(std::numeric_limits<double>::infinity());
    engine().Frame(-1);
    EXPECT_FLOAT_EQ(Time::time(), 0.f);
    EXPECT_EQ(Time::frameCount(), 2);
    EXPECT_EQ(errorCount(), 2);
}

TEST_F(FrameTest, PauseRunsNoFrameAndTellsTheActiveBehaviours) {
    LoadScene([](Scene&) {
        GameObject::Create("actor")->AddComponent<Actor>();
        GameObject* off = GameObject::Create("off");
        off->AddComponent<Actor>();
        off->SetActive(false);
    });
    Step();
    bool heard = false;
    auto token = engine().pauseChanged.Add([&](bool p) { heard = p; });
    Calls().clear();
    engine().SetPaused(true);
    engine().SetPaused(true);  // no second notice
    int realWaitsDone = 0;
    auto wait = [](int* done) -> Routine {
        co_await Wait::RealSeconds(0.1);
        ++*done;
    };
    RunTask(nullptr, wait(&realWaitsDone));
    // 30 frames are 0.5 s, far more than the 0.1 s wait, yet it does not end while paused; after
    // the resume 10 frames, about 0.17 s, finish it.
    Step(30);
    EXPECT_EQ(Calls(), (Strings{"paused"}));
    EXPECT_TRUE(heard);
    EXPECT_EQ(realWaitsDone, 0);
    engine().SetPaused(false);
    engine().SetFocus(false);
    engine().SetFocus(true);
    EXPECT_EQ(Calls(), (Strings{"paused", "resumed", "no focus", "focus"}));
    Step(10);
    EXPECT_EQ(realWaitsDone, 1);
    // The callback writes to the local heard, so it must be gone before this function returns.
    engine().pauseChanged.Remove(token);
}

TEST_F(FrameTest, PostedCallbacksComeOnTheMainThreadInTheNextFrame) {
    Ref<GameObject> owner;
    LoadScene([&](Scene&) { owner = GameObject::Create("owner"); });
    std::thread worker([this] { engine().Post([] { Record("from worker"); }); });
    // Joined before the next post, so the worker's callback is surely first in the queue.
    worker.join();
    engine().Post(owner.get(), [] { Record("owner gone"); });
    engine().Post([] { throw std::runtime_error("bad callback"); });
    engine().Post([] { Record("after the bad one"); });
    Object::Destroy(owner.get());
    EXPECT_TRUE(Calls().empty());
    // The dead owner's callback still counts here; it is dropped only when the queue is run.
    EXPECT_EQ(engine().pendingPosts(), 4u);
    Step();
    EXPECT_EQ(Calls(), (Strings{"from worker", "after the bad one"}));
    EXPECT_TRUE(log().Contains(LogLevel::Error, "bad callback"));
}

TEST_F(FrameTest, AFailingSystemIsLoggedAndTheFrameGoesOn) {
    LoadScene([](Scene&) { GameObject::Create("actor")->AddComponent<Actor>(); });
    engine().Service<Broken>();
    Step(2);
    EXPECT_EQ(Calls().back(), "LateUpdate");
    EXPECT_EQ(log().Count("Broken.OnUpdate failed: system broke"), 2);
}

TEST_F(FrameTest, ASystemAddedInsideAHookRunsFromTheNextHookOn) {
    engine().Service<Joiner>();
    engine().Service<Late>();
    Step();
    EXPECT_EQ(Calls(), (Strings{"joiner", "late"}));
    Calls().clear();
    Step();
    EXPECT_EQ(Calls(), (Strings{"early", "joiner", "late"}));
}

TEST_F(FrameTest, ASystemRemovedInsideAHookIsNotCalledAndTheRestStillRun) {
    auto& early = engine().Service<Early>();
    auto& remover = engine().Service<Remover>();
    engine().Service<Late>();
    // Early has already run when it is removed. Taking out a system that comes before the current
    // one must neither skip nor repeat Late.
    remover.victim = &early;
    Step();
    EXPECT_EQ(Calls(), (Strings{"early", "remover", "late"}));
    Calls().clear();
    // Late is already registered, so this returns the same system; it is removed before its turn
    // comes in the same hook and stays silent.
    remover.victim = &engine().Service<Late>();
    Step();
    EXPECT_EQ(Calls(), (Strings{"remover"}));
}

TEST_F(FrameTest, BehavioursHearQuitWhenTheEngineCloses) {
    LoadScene([](Scene&) { GameObject::Create("actor")->AddComponent<Actor>(); });
    Step();
    engine().RequestQuit();
    EXPECT_TRUE(engine().quitRequested());
    Calls().clear();
    // Called by hand so the log can be read after the close. gtest calls TearDown again after the
    // test body, so it has to stand a second call.
    EngineFixture::TearDown();
    EXPECT_EQ(Calls(), (Strings{"quit"}));
}
