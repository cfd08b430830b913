/*
 * Checks calls scheduled for later: when they run, how they are cancelled, and what happens if one
 * throws. SetUp creates an owner whose OnEnable schedules a "hide" one second ahead, so each test
 * begins with that call pending unless it cancels it. The tests then step frames and read the
 * shared call log or a counter.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <stdexcept>

#include "tests/engine/core/CallLog.h"
#include "tests/support/EngineFixture.h"

using namespace engine;
using coretest::Calls;
using coretest::Record;
using coretest::Strings;

namespace {

// Stands for a call that did not run; a real frame difference cannot be negative here.
constexpr std::int64_t kNever = -1;

// Schedules a new call each time it is enabled, without looking for one that is still pending.
class Hider : public Behaviour {
public:
    void OnEnable() override { Invoke([] { Record("hide"); }, 1.0); }
};

class DelayedCallTest : public fifteen::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Calls().clear();
        LoadScene([this](Scene&) { owner = GameObject::Create("owner")->AddComponent<Hider>(); });
        // Drops whatever loading recorded. This empties the log only; the scheduled "hide" stays
        // pending.
        Calls().clear();
    }
    Ref<Hider> owner;
};

}  // namespace

TEST_F(DelayedCallTest, RunsOnceOnTheFirstFrameItIsDue) {
    struct Case {
        const char* name;
        double delay;
        float timeScale;
        bool realtime;
        // Frames from scheduling to running, at 60 a second: 0.5 s is 30 frames, and at half speed
        // it takes 60.
        std::int64_t frame;
    };
    const Case cases[] = {
        {"zero runs at the next frame", 0, 1, false, 1},
        {"negative is zero", -3, 1, false, 1},
        {"half a second", 0.5, 1, false, 30},
        {"game time at half speed", 0.5, 0.5f, false, 60},
        {"game time stops at scale 0", 0.5, 0, false, kNever},
        {"real time goes on at scale 0", 0.5, 0, true, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Time::SetTimeScale(c.timeScale);
        const std::int64_t start = Time::frameCount();
        std::int64_t at = kNever;
        int runs = 0;
        engine().scheduler().Invoke(owner.get(), c.delay, [&] { at = Time::frameCount(), ++runs; }, c.realtime);
        EXPECT_EQ(runs, 0) << "never inside the call";
        // Well past the latest expected frame, 60, so a call that comes late or runs twice is
        // noticed.
        Step(200);
        EXPECT_EQ(at == kNever ? kNever : at - start, c.frame);
        EXPECT_LE(runs, 1);
        Time::SetTimeScale(1);
    }
}

TEST_F(DelayedCallTest, DisableDoesNotCancelAndQuickReEnablesStackCalls) {
    Step();
    owner->SetEnabled(false);
    // The "hide" from SetUp is still waiting, so both come due within the 1.1 s below.
    owner->SetEnabled(true);  // a second "hide" is now pending
    owner->gameObject()->SetActive(false);
    StepSeconds(1.1);
    EXPECT_EQ(Calls(), (Strings{"hide", "hide"})) << "deactivation cancels nothing either";
}

TEST_F(DelayedCallTest, CancelByIdOrAllOfTheOwner) {
    Scheduler::CallId a = owner->Invoke([] { Record("a"); }, 0.2);
    owner->Invoke([] { Record("b"); }, 0.2);
    owner->CancelInvoke(a);
    // Cancelling by id removes one call: b and the "hide" are still pending.
    EXPECT_TRUE(owner->IsInvoking());
    StepSeconds(0.3);
    EXPECT_EQ(Calls(), (Strings{"b"}));
    owner->Invoke([] { Record("c"); }, 0.2);
    owner->CancelInvoke();
    EXPECT_FALSE(owner->IsInvoking());
    // Long enough to pass the one second at which "hide" would have run.
    StepSeconds(2);
    EXPECT_EQ(Calls(), (Strings{"b"})) << "OnEnable's hide was cancelled too";
}

TEST_F(DelayedCallTest, RepeatingCallsRunEveryPeriodUntilCancelled) {
    owner->CancelInvoke();
    int runs = 0;
    Scheduler::CallId id = owner->InvokeRepeating([&] { ++runs; }, 0.5, 0.25);
    StepSeconds(1.5);
    EXPECT_EQ(runs, 5);  // 0.5, 0.75, 1.0, 1.25, 1.5
    owner->CancelInvoke(id);
    StepSeconds(1);
    EXPECT_EQ(runs, 5);
}

TEST_F(DelayedCallTest, ACallThatSchedulesAnotherAtZeroWaitsForTheNextFrame) {
    owner->CancelInvoke();
    int runs = 0;
    std::function<void()> again = [&] {
        ++runs;
        owner->Invoke(again, 0);
    };
    owner->Invoke(again, 0);
    Step(5);
    // One run for each frame. If a zero delay could run within the same frame, the call would keep
    // feeding itself and Step would not return.
    EXPECT_EQ(runs, 5);
}

TEST_F(DelayedCallTest, AFailingCallIsLoggedAndTheOthersRun) {
    owner->Invoke([] { throw std::runtime_error("boom"); }, 0);
    owner->Invoke([] { Record("next"); }, 0);
    Step();
    EXPECT_EQ(Calls(), (Strings{"next"}));
    // The entry names the component's class, its object and the exception's text, so a failure can
    // be traced to its owner.
    EXPECT_TRUE(log().Contains(LogLevel::Error, "Hider.delayed call on 'owner' failed: boom"));
}
