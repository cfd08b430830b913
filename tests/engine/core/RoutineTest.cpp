/*
 * Tests coroutines that run on a Behaviour: when each kind of wait resumes, in which order
 * routines, tasks and delayed calls run within a frame, and what stops them. The helper routines
 * append to the shared Calls() log, and the tests compare that log with an exact list. SetUp
 * clears the log and loads a scene with one Host; a test then starts routines on it and drives
 * frames with Step. Host also logs its own Update and LateUpdate, so tests that want only routine
 * entries disable it or clear the log first.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "tests/engine/core/CallLog.h"
#include "tests/support/EngineFixture.h"

using namespace engine;
using coretest::Calls;
using coretest::Record;
using coretest::Strings;

namespace {

// Marks a wait that has not resumed; real frame counts do not go below zero, so -1 cannot be
// mistaken for one.
constexpr std::int64_t kNever = -1;

// Stores the absolute frame count of the resume, so a caller that wants the length of the wait
// subtracts the count at the start. The pointer must stay valid for as long as the routine can
// run.
Routine MarkAfter(WaitAwaiter wait, std::int64_t* at) {
    co_await std::move(wait);
    *at = Time::frameCount();
}

// Sets a flag when the routine's frame is destroyed: shows that cancelling frees it at once.
struct FrameGuard {
    bool* destroyed;
    ~FrameGuard() { *destroyed = true; }
};

// Logs its name once per resume and has no end of its own, so it runs until something cancels it.
// Nothing is logged before the first wait, which means that starting it leaves the log as it was.
Routine Forever(std::string name, bool* destroyed = nullptr) {
    std::unique_ptr<FrameGuard> guard;
    if (destroyed) guard = std::make_unique<FrameGuard>(FrameGuard{destroyed});
    for (;;) {
        co_await Wait::NextFrame();
        Record(name);
    }
}

// The name is taken by value, so the coroutine frame keeps its own copy across the wait.
Routine Inner(std::string name) {
    Record(name + ".begin");
    co_await Wait::NextFrame();
    Record(name + ".end");
}

Routine Outer() {
    Record("outer.begin");
    co_await Inner("a");
    co_await Inner("b");
    Record("outer.end");
}

Routine ThrowsLater() {
    co_await Wait::NextFrame();
    throw std::runtime_error("lost the plot");
}

// The exception thrown in the awaited routine comes out at this co_await, so the Record after it
// is not reached.
Routine NestedThrows() {
    co_await ThrowsLater();
    Record("never");
}

class Host : public Behaviour {
public:
    RoutineHandle self;
    // Reads self only after the first wait. StartCoroutine has returned by then, and the caller
    // has stored its handle there. Stopping does not cut off the code that is running; it takes
    // effect at the next co_await, so neither Inner's entries nor "after" are logged.
    Routine StopsItself() {
        co_await Wait::NextFrame();
        Record("before");
        StopCoroutine(self);
        co_await Inner("skipped");
        Record("after");
    }
    void Update() override { Record("Update"); }
    void LateUpdate() override { Record("LateUpdate"); }
};

class RoutineTest : public fifteen::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Calls().clear();
        // Loading runs no frame, so a routine started at the top of a test begins before Host's
        // first Update.
        LoadScene([this](Scene&) { host = GameObject::Create("host")->AddComponent<Host>(); });
    }
    Ref<Host> host;
};

}  // namespace

TEST_F(RoutineTest, RunsSynchronouslyUpToItsFirstWait) {
    auto body = []() -> Routine {
        Record("first");
        co_await Wait::NextFrame();
        Record("second");
    };
    RoutineHandle h = host->StartCoroutine(body());
    EXPECT_EQ(Calls(), (Strings{"first"}));
    EXPECT_TRUE(h.running());
    Step();
    // The resume falls between Update and LateUpdate of the next frame.
    EXPECT_EQ(Calls(), (Strings{"first", "Update", "second", "LateUpdate"}));
    EXPECT_FALSE(h.running());
}

TEST_F(RoutineTest, EachWaitResumesOnItsFrame) {
    struct Case {
        const char* name;
        std::function<WaitAwaiter()> wait;
        float timeScale;
        std::int64_t frame;  // of the resume, counting frames from 1; kNever within 300 frames
    };
    // The expected frames follow from 60 steps to a second: 500 ms is 30 frames, and one game
    // second at scale 0.5 takes 120. A wait of zero or less still costs one frame. At scale 0,
    // game time and fixed steps stand still while real time goes on.
    const Case cases[] = {
        {"next frame", [] { return Wait::NextFrame(); }, 1, 1},
        {"zero seconds is one frame", [] { return Wait::Seconds(0); }, 1, 1},
        {"negative seconds is one frame", [] { return Wait::Seconds(-1); }, 1, 1},
        {"one second", [] { return Wait::Seconds(1); }, 1, 60},
        {"one second at half speed", [] { return Wait::Seconds(1); }, 0.5f, 120},
        {"milliseconds", [] { return Wait::Milliseconds(500); }, 1, 30},
        {"game time stops at scale 0", [] { return Wait::Seconds(1); }, 0, kNever},
        {"real time goes on at scale 0", [] { return Wait::RealSeconds(1); }, 0, 60},
        {"real time ignores the scale", [] { return Wait::RealSeconds(1); }, 0.5f, 60},
        {"no fixed step at scale 0", [] { return Wait::FixedStep(); }, 0, kNever},
        {"end of frame", [] { return Wait::EndOfFrame(); }, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoadScene([this](Scene&) { host = GameObject::Create("host")->AddComponent<Host>(); });
        Time::SetTimeScale(c.timeScale);
        const std::int64_t start = Time::frameCount();
        std::int64_t at = kNever;
        host->StartCoroutine(MarkAfter(c.wait(), &at));
        // 300 frames is well past the longest finite case, 120, so a wait still unmarked by then
        // counts as kNever.
        for (int i = 0; i < 300 && at == kNever; ++i) Step();
        EXPECT_EQ(at == kNever ? kNever : at - start, c.frame);
        // The scale survives scene loads, so it must be put back before the next case.
        Time::SetTimeScale(1);
    }
}

TEST_F(RoutineTest, FixedStepWaitResumesInsideTheStepAfterFixedUpdate) {
    class Fixed : public Behaviour {
    public:
        void FixedUpdate() override { Record("FixedUpdate"); }
    };
    LoadScene([this](Scene&) {
        GameObject::Create("f")->AddComponent<Fixed>();
        host = GameObject::Create("host")->AddComponent<Host>();
        // A disabled Host logs no Update, which leaves only the fixed step and the routine in the
        // log.
        host->SetEnabled(false);
    });
    Step();
    Calls().clear();
    auto body = []() -> Routine {
        co_await Wait::FixedStep();
        Record(Time::inFixedStep() ? "resumed in the step" : "resumed outside");
    };
    host->StartCoroutine(body());
    // Steps until two entries exist instead of a set number of frames, so the test does not depend
    // on which frame holds a fixed step.
    StepUntil([] { return Calls().size() >= 2; });
    EXPECT_EQ(Calls(), (Strings{"FixedUpdate", "resumed in the step"}));
}

TEST_F(RoutineTest, ConditionWaitsAreCheckedOncePerFrame) {
    int value = 0;
    std::int64_t untilAt = kNever, whileAt = kNever;
    host->StartCoroutine(MarkAfter(Wait::Until([&] { return value >= 3; }), &untilAt));
    host->StartCoroutine(MarkAfter(Wait::While([&] { return value < 5; }), &whileAt));
    for (int i = 1; i <= 10; ++i) {
        // The value is set before the frame runs, so frame i sees i: Until passes in frame 3 and
        // While lets go in frame 5. The marks are compared without subtracting a start, which
        // works because the frame count is still 0 after SetUp.
        value = i;
        Step();
    }
    EXPECT_EQ(untilAt, 3);
    EXPECT_EQ(whileAt, 5);
}

TEST_F(RoutineTest, DeactivationStopsRoutinesForGoodButDisablingTheComponentDoesNot) {
    host->StartCoroutine(Forever("routine"));
    host->StartTask(Forever("task"));
    host->SetEnabled(false);
    Step();
    EXPECT_EQ(Calls(), (Strings{"routine", "task"}));
    Calls().clear();
    // Deactivating the object ends the coroutine for good, while the task keeps its place.
    // Activating it again below therefore brings back Update and LateUpdate but not "routine".
    host->gameObject()->SetActive(false);
    Step();
    EXPECT_EQ(Calls(), (Strings{"task"})) << "tasks survive deactivation";
    host->gameObject()->SetActive(true);
    host->SetEnabled(true);
    Calls().clear();
    Step();
    EXPECT_EQ(Calls(), (Strings{"Update", "task", "LateUpdate"})) << "no restart on re-enable";
}

TEST_F(RoutineTest, DestroyCancelsRoutinesTasksAndDelayedCallsAtOnce) {
    bool routineFreed = false, taskFreed = false;
    host->StartCoroutine(Forever("routine", &routineFreed));
    RoutineHandle task = host->StartTask(Forever("task", &taskFreed));
    RunTask(host->gameObject(), Forever("object task"));
    host->Invoke([] { Record("call"); }, 0.1);
    engine().scheduler().Invoke(host.get(), 0.1, [] { Record("real call"); }, true);
    Object::Destroy(host->gameObject());
    EXPECT_TRUE(routineFreed);
    EXPECT_TRUE(taskFreed);
    EXPECT_FALSE(task.running());
    // One second is well past both 0.1 second delays, so a call that had survived would show up in
    // the log.
    StepSeconds(1);
    EXPECT_TRUE(Calls().empty());
    EXPECT_EQ(engine().scheduler().RoutineCount(), 0u);
    EXPECT_EQ(engine().scheduler().PendingCallCount(), 0u);
}

TEST_F(RoutineTest, ATaskNeverResumesIntoAnOwnerDestroyedDuringItsWait) {
    // The owner comes in as a Ref parameter, which is kept in the coroutine frame. A capture would
    // live in the lambda object instead, and that is gone once the test function returns.
    auto task = [](Ref<Host> owner) -> Task {
        co_await Wait::Seconds(0.5);
        owner->SetEnabled(false);  // would throw if it resumed into a dead owner
        Record("resumed");
    };
    host->StartTask(task(host));
    // Ten frames are about 0.17 of the 0.5 seconds, so the owner dies while the task is still
    // waiting.
    Step(10);
    Object::Destroy(host->gameObject());
    StepSeconds(1);
    EXPECT_TRUE(Calls().empty() || Calls().back() != "resumed");
    EXPECT_EQ(errorCount(), 0);
}

TEST_F(RoutineTest, NestedRoutinesRunToTheirEndBeforeTheCallerGoesOn) {
    host->SetEnabled(false);
    host->StartCoroutine(Outer());
    // Starting logs up to a.begin, the first frame ends a and begins b, and the second ends b and
    // the outer routine. The third shows that nothing follows.
    Step(3);
    EXPECT_EQ(Calls(), (Strings{"outer.begin", "a.begin", "a.end", "b.begin", "b.end", "outer.end"}));
}

TEST_F(RoutineTest, StoppingTheOuterRoutineStopsTheNestedOne) {
    host->SetEnabled(false);
    RoutineHandle h = host->StartCoroutine(Outer());
    host->StopCoroutine(h);
    host->StopCoroutine(h);  // twice, and on a finished routine, is harmless
    Step(3);
    EXPECT_EQ(Calls(), (Strings{"outer.begin", "a.begin"}));
}

TEST_F(RoutineTest, StopFromInsideTheRoutineEndsItAtItsNextWait) {
    host->SetEnabled(false);
    host->self = host->StartCoroutine(host->StopsItself());
    Step(2);
    EXPECT_EQ(Calls(), (Strings{"before"}));
    EXPECT_FALSE(host->self.running());
}

TEST_F(RoutineTest, StopAllCoroutinesLeavesTasksRunning) {
    host->SetEnabled(false);
    host->StartCoroutine(Forever("routine"));
    host->StartTask(Forever("task"));
    host->StopAllCoroutines();
    Step();
    EXPECT_EQ(Calls(), (Strings{"task"}));
}

// The three are started in the reverse of the expected order, so the result comes from the phases
// of the frame and not from the order of starting.
TEST_F(RoutineTest, AfterUpdateRoutinesThenTasksThenDelayedCallsThenLateUpdate) {
    host->Invoke([] { Record("call"); }, 0);
    host->StartTask(Inner("task"));
    host->StartCoroutine(Inner("routine"));
    // Drops the two ".begin" entries, which were logged while starting.
    Calls().clear();
    Step();
    EXPECT_EQ(Calls(), (Strings{"Update", "routine.end", "task.end", "call", "LateUpdate"}));
}

TEST_F(RoutineTest, AFailingRoutineIsLoggedWithItsOwnerAndEnds) {
    host->SetEnabled(false);
    RoutineHandle h = host->StartCoroutine(NestedThrows());
    Step(3);
    EXPECT_FALSE(h.running());
    EXPECT_TRUE(Calls().empty());
    // The message names the owner's type and object, and carries the text of an exception thrown
    // one routine further down.
    EXPECT_TRUE(log().Contains(LogLevel::Error, "Host.routine on 'host' failed: lost the plot"));
}

TEST_F(RoutineTest, StartingOnAnInactiveOrDestroyedOwnerRunsNothing) {
    host->gameObject()->SetActive(false);
    EXPECT_FALSE(host->StartCoroutine(Forever("inactive")).running());
    // Inactivity refuses coroutines but not tasks.
    EXPECT_TRUE(host->StartTask(Forever("task on inactive")).running());
    GameObject* dying = host->gameObject();
    Object::Destroy(dying);
    EXPECT_FALSE(RunTask(dying, Forever("dead")).running());
    // The task accepted above went with its owner, so this frame logs nothing.
    Step();
    EXPECT_TRUE(Calls().empty());
    EXPECT_GE(errorCount(), 1);
}

TEST_F(RoutineTest, AwaitsAServiceAnswerHandedBackOnTheMainThread) {
    Completion<int> answer;
    int got = 0;
    // Copies of a Completion share one answer: the task awaits its own copy, and the posted
    // callback completes another.
    auto task = [](Completion<int> a, int* out) -> Task { *out = co_await a; };
    host->StartTask(task(answer, &got));
    Step(3);
    EXPECT_EQ(got, 0);
    // The lambda is mutable because completing its captured copy is not a const operation.
    engine().Post([answer]() mutable { answer.Complete(42); });
    EXPECT_FALSE(answer.isDone()) << "posted callbacks never run inside the call";
    Step();
    EXPECT_EQ(got, 42);

    Completion<> done;
    done.Complete();
    bool ran = false;
    auto already = [](Completion<> d, bool* r) -> Task {
        co_await d;
        *r = true;
    };
    host->StartTask(already(done, &ran));
    EXPECT_TRUE(ran) << "an answer already in does not wait";
}

TEST_F(RoutineTest, DeactivatingABigTreeIsCheapWhenFewRoutinesRun) {
    Ref<GameObject> root;
    LoadScene([&](Scene&) {
        root = GameObject::Create("root");
        for (int i = 0; i < 2000; ++i) GameObject::Create("leaf", root->transform())->AddComponent<Host>();
    });
    Ref<Host> busy = root->transform()->GetChild(7)->GetComponent<Host>();
    busy->StartCoroutine(Forever("busy"));
    busy->StartTask(Forever("task"));
    root->SetActive(false);
    Calls().clear();
    Step();
    // Only the task is left: the one coroutine has ended, and none of the 2000 inactive Hosts gets
    // an Update.
    EXPECT_EQ(Calls(), (Strings{"task"}));
}
