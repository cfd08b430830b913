/*
 * Exercises single tweens on a simulated clock of 60 frames a second: easing, delay, loops, time
 * scale, callbacks, playback control and the ways a tween can end. Most tests start a tween, step
 * a known number of frames and compare the written value with one worked out by hand. The
 * fixture's float stands in for a property, while other tests move real transforms. Handles are
 * kept beyond the end of their tweens on purpose, since later calls on them must do nothing. Game
 * time stops at time scale zero, which some tests use to tell scaled from unscaled tweens.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tests/engine/tween/TweenFixture.h"

using namespace engine;

namespace {

class TweenTimelineTest : public fifteen::testing::TweenFixture {
protected:
    // A float value tween from 0 to 1 that records what it writes.
    TweenHandle Value01(float duration) {
        // The getter supplies the start value, so a tween begins from whatever value_ holds when
        // it starts, not always from 0. Its target is owner_, which ties its life to that object.
        return Tween::To(
            owner_, [this] { return value_; }, [this](float v) { value_ = v; }, 1.f, duration);
    }
    void SetUp() override {
        TweenFixture::SetUp();
        owner_ = Owner();
    }
    GameObject* owner_ = nullptr;
    float value_ = 0.f;
};

// Creates a tween from inside Update, as game code does, and notes the frame it completes on.
class StartsTweenInUpdate : public Behaviour {
public:
    float duration = 0.5f;
    // -1 means the event has not happened; a test can assert on it before trusting the difference
    // of the two frames.
    std::int64_t startFrame = -1;
    std::int64_t completeFrame = -1;
    bool started = false;
    void Update() override {
        // Update runs every frame, so without this flag a new delayed call would be made each time
        // and overwrite startFrame.
        if (started) return;
        started = true;
        startFrame = Time::frameCount();
        Tween::DelayedCall(
            this, duration, [this] { completeFrame = Time::frameCount(); }, false);
    }
};

}  // namespace

TEST_F(TweenTimelineTest, DefaultEaseIsOutQuadOnGameTime) {
    TweenHandle h = Value01(1.f);
    Step(30);  // t = 0.5
    // OutQuad at one half is 1 - 0.5 * 0.5 = 0.75. With the time scale at zero, neither value nor
    // elapsed time moves on.
    EXPECT_NEAR(value_, Evaluate(Ease::OutQuad, 0.5f), 1e-5f);
    EXPECT_NEAR(value_, 0.75f, 1e-5f);
    Time::SetTimeScale(0.f);
    Step(10);
    EXPECT_NEAR(value_, 0.75f, 1e-5f);
    EXPECT_NEAR(h.Elapsed(), 0.5f, 1e-5f);
}

TEST_F(TweenTimelineTest, ZeroLengthCompletesOnTheNextUpdateNeverSynchronously) {
    int completed = 0;
    TweenHandle h = Value01(0.f).OnComplete([&] { ++completed; });
    EXPECT_EQ(completed, 0);
    EXPECT_FLOAT_EQ(value_, 0.f);
    // Even with a zero duration the tween is alive and unwritten until an update, so callbacks
    // chained after creation are not missed.
    EXPECT_TRUE(h.IsActive());
    Step();
    EXPECT_EQ(completed, 1);
    EXPECT_FLOAT_EQ(value_, 1.f);
    EXPECT_FALSE(h.IsActive());
    Step(3);
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenTimelineTest, ZeroLengthCompletesAtTimeScaleZero) {
    Time::SetTimeScale(0.f);
    int completed = 0;
    Value01(0.f).OnComplete([&] { ++completed; });
    // No game time passes in this frame, so completion cannot depend on a delta above zero.
    Step();
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenTimelineTest, TimeCountsFromTheMomentTheTweenIsMade) {
    // Made in Update of frame k: completes on the first frame whose clock is at least made + duration.
    auto* b = Owner()->AddComponent<StartsTweenInUpdate>();
    Step(40);
    // Stops the test if Update never ran; the subtraction below would mean nothing with both
    // fields at -1.
    ASSERT_GE(b->startFrame, 1);
    // 0.5 s at 60 frames a second. The rest of the creation frame does not count, or the result
    // would be 29.
    EXPECT_EQ(b->completeFrame - b->startFrame, 30);
}

TEST_F(TweenTimelineTest, ZeroDelayedCallMadeInUpdateRunsInThatFramesTweenUpdate) {
    auto* b = Owner()->AddComponent<StartsTweenInUpdate>();
    b->duration = 0.f;
    Step(2);
    // Tweens are updated after the behaviours' Update in the same frame, so a zero delay is served
    // before the frame ends.
    EXPECT_EQ(b->completeFrame, b->startFrame);
}

TEST_F(TweenTimelineTest, DelayHoldsTheStartValueAndStartCallback) {
    value_ = 5.f;
    int starts = 0;
    Value01(0.5f).SetEase(Ease::Linear).SetDelay(0.25f).OnStart([&] { ++starts; });
    // 14 frames are 0.233 s, just short of the delay.
    Step(14);
    EXPECT_EQ(starts, 0);
    EXPECT_FLOAT_EQ(value_, 5.f);
    Step(1);  // 0.25 s: starts, reading its start value now
    EXPECT_EQ(starts, 1);
    EXPECT_FLOAT_EQ(value_, 5.f);
    Step(15);
    // Half of the 0.5 s has passed since the delay ended: 5 + (1 - 5) * 0.5 = 3.
    EXPECT_NEAR(value_, 3.f, 1e-4f);
    Step(15);
    EXPECT_FLOAT_EQ(value_, 1.f);
    EXPECT_EQ(starts, 1);
}

TEST_F(TweenTimelineTest, RestartWaitsOutTheDelayAgainAtTheStartValue) {
    int updates = 0;
    // SetAutoKill(false) keeps the tween after it completes, so that Restart has something to act
    // on.
    TweenHandle h =
        Value01(0.25f).SetEase(Ease::Linear).SetDelay(0.25f).SetAutoKill(false).OnUpdate([&] { ++updates; });
    Step(30);
    EXPECT_FLOAT_EQ(value_, 1.f);
    h.Restart();
    EXPECT_FLOAT_EQ(value_, 0.f);
    // The count is reset after Restart, so it covers only the second run. The delay again takes 15
    // frames, hence none in the first 14, and the move ends at frame 30.
    updates = 0;
    Step(14);
    EXPECT_EQ(updates, 0);
    Step(16);
    EXPECT_GT(updates, 0);
    EXPECT_FLOAT_EQ(value_, 1.f);
}

TEST_F(TweenTimelineTest, CallbacksRunInOrderAndAddUp) {
    std::vector<std::string> calls;
    // Two frames a loop and two loops give four updates. The last frame shows the full order:
    // update, step, both completions as they were added, then the kill. The two spare frames would
    // expose a late call.
    Value01(2.f / 60.f)
        .SetLoops(2)
        .OnStart([&] { calls.push_back("start"); })
        .OnUpdate([&] { calls.push_back("update"); })
        .OnStepComplete([&] { calls.push_back("step"); })
        .OnComplete([&] { calls.push_back("complete"); })
        .OnComplete([&] { calls.push_back("complete2"); })
        .OnKill([&] { calls.push_back("kill"); });
    Step(6);
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "update", "update", "step", "update", "update",
                                               "step", "complete", "complete2", "kill"}));
}

TEST_F(TweenTimelineTest, LoopTypes) {
    struct Case {
        LoopType type;
        int loops;
        float afterHalfSecondLoop2;  // value 1.5 loops in (0.5 s loops)
        float atEnd;
    };
    const Case cases[] = {
        {LoopType::Restart, 2, 0.5f, 1.f},
        {LoopType::Yoyo, 2, 0.5f, 0.f},  // there and back once
        {LoopType::Incremental, 2, 1.5f, 2.f},
        {LoopType::Yoyo, 3, 0.5f, 1.f},
    };
    // 45 frames are one and a half loops. Incremental continues from the end of loop one, so its
    // middle is 1.5. A yoyo ends at 0 after an even number of loops and at 1 after an odd one.
    for (const Case& c : cases) {
        value_ = 0.f;
        int steps = 0;
        TweenHandle h =
            Value01(0.5f).SetEase(Ease::Linear).SetLoops(c.loops, c.type).OnStepComplete([&] { ++steps; });
        Step(45);
        // The printed type tells which case of the table failed.
        EXPECT_NEAR(value_, c.afterHalfSecondLoop2, 1e-4f) << static_cast<int>(c.type);
        EXPECT_EQ(h.CompletedLoops(), 1);
        // 15 frames finish loop two, and each loop beyond it takes 30 more.
        Step(15 + 30 * (c.loops - 2));
        EXPECT_NEAR(value_, c.atEnd, 1e-5f) << static_cast<int>(c.type);
        EXPECT_EQ(steps, c.loops);
        EXPECT_FALSE(h.IsActive());
    }
}

TEST_F(TweenTimelineTest, YoyoGoesBackWithTheEaseMirrored) {
    Value01(1.f).SetEase(Ease::InQuad).SetLoops(2, LoopType::Yoyo);
    Step(90);  // 0.5 s into the way back: the value at t = 0.5 of the way there
    // The way back retraces the same curve: InQuad gives 0.25 here. Easing the return afresh would
    // give 1 - 0.25 = 0.75.
    EXPECT_NEAR(value_, Evaluate(Ease::InQuad, 0.5f), 1e-4f);
    Step(15);  // t = 0.25 of the way there
    EXPECT_NEAR(value_, Evaluate(Ease::InQuad, 0.25f), 1e-4f);
}

TEST_F(TweenTimelineTest, EndlessLoopsRunUntilKilled) {
    int steps = 0;
    int completes = 0;
    TweenHandle h =
        Value01(0.1f).SetLoops(-1, LoopType::Yoyo).OnStepComplete([&] { ++steps; }).OnComplete([&] {
            ++completes;
        });
    StepSeconds(10.0);
    // 10 s of 0.1 s loops make 100. The tolerance of one allows for rounding where a loop boundary
    // falls on the last frame.
    EXPECT_NEAR(steps, 100, 1);
    EXPECT_TRUE(h.IsPlaying());
    EXPECT_TRUE(std::isinf(h.Duration()));
    h.Kill();
    EXPECT_FALSE(h.IsActive());
    // An endless tween has no end to reach, so a plain Kill leaves OnComplete alone.
    EXPECT_EQ(completes, 0);
}

TEST_F(TweenTimelineTest, UnscaledTweensRunAtTimeScaleZeroWhileScaledOnesStandStill) {
    Transform* scaled = Make();
    Transform* unscaled = Make();
    Tween::MoveX(scaled, 1.f, 0.5f).SetEase(Ease::Linear);
    Tween::MoveX(unscaled, 1.f, 0.5f).SetEase(Ease::Linear).SetUpdate(true);
    Time::SetTimeScale(0.f);
    Step(15);
    EXPECT_FLOAT_EQ(scaled->position().x, 0.f);
    EXPECT_NEAR(unscaled->position().x, 0.5f, 1e-4f);
    Time::SetTimeScale(0.5f);
    // Half a second at half speed gives the scaled tween 0.25 s, its middle. The unscaled one
    // already had 15 frames and ends during these.
    Step(30);
    EXPECT_NEAR(scaled->position().x, 0.5f, 1e-4f);
    EXPECT_FLOAT_EQ(unscaled->position().x, 1.f);
}

TEST_F(TweenTimelineTest, KillWithAndWithoutCompleting) {
    int completes = 0;
    int kills = 0;
    TweenHandle a = Value01(1.f).OnComplete([&] { ++completes; }).OnKill([&] { ++kills; });
    Step(10);
    const float before = value_;
    // A plain Kill runs OnKill but not OnComplete and leaves the value where the last frame put
    // it.
    a.Kill();
    EXPECT_EQ(completes, 0);
    EXPECT_EQ(kills, 1);
    Step(5);
    EXPECT_FLOAT_EQ(value_, before);

    TweenHandle b = Value01(1.f).OnComplete([&] { ++completes; });
    Step(10);
    // Kill(true) writes the end value and runs OnComplete before the tween goes.
    b.Kill(true);
    EXPECT_EQ(completes, 1);
    EXPECT_FLOAT_EQ(value_, 1.f);
    EXPECT_FALSE(b.IsActive());
}

TEST_F(TweenTimelineTest, KillByTargetIncludesDelayedAndUnstartedTweens) {
    Transform* t = Make();
    Transform* other = Make();
    int completes = 0;
    Tween::MoveX(t, 5.f, 1.f).OnComplete([&] { ++completes; });
    Tween::MoveY(t, 5.f, 1.f).SetDelay(3.f).OnComplete([&] { ++completes; });
    Step(5);
    Tween::Scale(t, 2.f, 1.f).OnComplete([&] { ++completes; });  // not started yet
    TweenHandle keep = Tween::MoveX(other, 5.f, 1.f);
    EXPECT_TRUE(Tween::IsTweening(t));
    // The three are one running, one still in its delay and one that has not seen an update. The
    // tween on the other transform is untouched.
    EXPECT_EQ(Tween::Kill(t), 3);
    EXPECT_FALSE(Tween::IsTweening(t));
    EXPECT_TRUE(keep.IsActive());
    const Vector3 p = t->position();
    // 200 frames go past the 3 s delay, so a delayed move that survived would have begun to change
    // y.
    Step(200);
    EXPECT_EQ(completes, 0);
    EXPECT_EQ(t->position(), p);
    EXPECT_FLOAT_EQ(t->localScale().x, 1.f);

    // With completing, each jumps to its end.
    Tween::MoveX(t, 7.f, 1.f).OnComplete([&] { ++completes; });
    Tween::MoveZ(t, 3.f, 1.f).SetDelay(2.f);
    Step(2);
    EXPECT_EQ(Tween::Kill(t, true), 2);
    // Two tweens are completed but only MoveX has a callback. MoveZ reaches its end value although
    // its delay has hardly begun.
    EXPECT_EQ(completes, 1);
    EXPECT_FLOAT_EQ(t->position().x, 7.f);
    EXPECT_FLOAT_EQ(t->position().z, 3.f);
}

TEST_F(TweenTimelineTest, KillById) {
    Transform* t = Make();
    Tween::MoveX(t, 5.f, 1.f).SetId(7);
    TweenHandle other = Tween::MoveY(t, 5.f, 1.f).SetId(8);
    // Both tweens share a target, so only the id can tell them apart.
    EXPECT_EQ(Tween::KillById(7), 1);
    EXPECT_TRUE(other.IsActive());
}

TEST_F(TweenTimelineTest, DiesWithItsTargetWithoutAnyCallback) {
    Transform* t = Make();
    int calls = 0;
    TweenHandle h =
        Tween::MoveX(t, 5.f, 1.f).OnUpdate([&] { ++calls; }).OnComplete([&] { ++calls; }).OnKill([&] {
            ++calls;
        });
    Step(5);
    // OnUpdate counted during the five frames, so the counter starts over to catch calls made
    // after the destruction.
    calls = 0;
    Object::Destroy(t->gameObject());
    // The handle reports the end straight away, without waiting for a step.
    EXPECT_FALSE(h.IsActive());
    Step(100);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(TweenManager::Get().ActiveCount(), 0);
}

TEST_F(TweenTimelineTest, TargetDestroyedInsideItsOwnCallbackGetsNoFurtherCallback) {
    Transform* t = Make();
    int completes = 0;
    // The callback destroys the target in the middle of the tween's own update. The remaining
    // steps go well past the six frames of its duration, yet no completion follows.
    Tween::MoveX(t, 5.f, 0.1f).OnUpdate([&] { Object::Destroy(t->gameObject()); }).OnComplete([&] {
        ++completes;
    });
    Step(20);
    EXPECT_EQ(completes, 0);
}

TEST_F(TweenTimelineTest, DiesWithItsLink) {
    GameObject* link = Owner();
    int calls = 0;
    // The tween's target is owner_, which survives; only the linked object is destroyed, and that
    // alone ends the tween.
    TweenHandle h = Value01(1.f).SetLink(link).OnComplete([&] { ++calls; });
    Step(5);
    Object::Destroy(link);
    Step(100);
    EXPECT_FALSE(h.IsActive());
    EXPECT_EQ(calls, 0);
}

TEST_F(TweenTimelineTest, KeepsRunningOnAnInactiveTarget) {
    Transform* t = Make();
    Tween::MoveX(t, 1.f, 0.5f);
    t->gameObject()->SetActive(false);
    // Deactivating the object does not pause the tween; it covers its full 30 frames.
    Step(30);
    EXPECT_FLOAT_EQ(t->position().x, 1.f);
}

TEST_F(TweenTimelineTest, HandleOfAKilledTweenIsInertEvenAfterItsSlotIsReused) {
    TweenHandle old = Value01(1.f);
    old.Kill();
    Step();  // frees the slot
    TweenHandle fresh = Value01(1.f);
    // An equal slot shows that the reuse took place. Pause and Kill through the old handle must
    // then leave the new tween playing, so a slot number alone does not identify a tween.
    EXPECT_EQ(fresh.id().slot, old.id().slot);
    old.Pause();
    old.Kill();
    EXPECT_TRUE(fresh.IsPlaying());
    EXPECT_FALSE(old.IsActive());
    EXPECT_FLOAT_EQ(old.Elapsed(), 0.f);
}

TEST_F(TweenTimelineTest, PausePlayRestartGotoComplete) {
    TweenHandle h = Value01(1.f).SetEase(Ease::Linear).Pause();
    Step(30);
    EXPECT_FLOAT_EQ(value_, 0.f);
    EXPECT_FALSE(h.IsPlaying());
    h.Play();
    Step(30);
    EXPECT_NEAR(value_, 0.5f, 1e-4f);
    // Goto writes the value at once and leaves the tween paused, so the five frames after it
    // change nothing.
    h.Goto(0.75f);
    EXPECT_NEAR(value_, 0.75f, 1e-5f);
    EXPECT_NEAR(h.Elapsed(), 0.75f, 1e-5f);
    EXPECT_FALSE(h.IsPlaying());
    Step(5);
    EXPECT_NEAR(value_, 0.75f, 1e-5f);
    // Restart both rewinds and resumes play: 15 frames later the value is 0.25.
    h.Restart();
    EXPECT_FLOAT_EQ(value_, 0.f);
    Step(15);
    EXPECT_NEAR(value_, 0.25f, 1e-4f);
    int completes = 0;
    // A callback may still be added while the tween runs, and Complete calls it.
    h.OnComplete([&] { ++completes; });
    h.Complete();
    EXPECT_FLOAT_EQ(value_, 1.f);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(h.IsActive());
}

TEST_F(TweenTimelineTest, CompletingAnEndlessTweenEndsItsCurrentLoop) {
    int completes = 0;
    TweenHandle h =
        Value01(0.5f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo).OnComplete([&] { ++completes; });
    Step(40);  // on the way back
    h.Complete();
    // Loop two runs from 1 back to 0, so completing there ends at 0 and not at the tween's target
    // value of 1.
    EXPECT_FLOAT_EQ(value_, 0.f);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(h.IsActive());
}

TEST_F(TweenTimelineTest, WithoutAutoKillACompletedTweenStaysAndCanRestart) {
    int completes = 0;
    TweenHandle h = Value01(0.25f).SetAutoKill(false).OnComplete([&] { ++completes; });
    Step(20);
    EXPECT_TRUE(h.IsActive());
    EXPECT_TRUE(h.IsComplete());
    EXPECT_FALSE(h.IsPlaying());
    // Restart clears the completed state and keeps the callbacks, so the same OnComplete counts a
    // second time.
    h.Restart();
    EXPECT_FALSE(h.IsComplete());
    Step(20);
    EXPECT_EQ(completes, 2);
}

TEST_F(TweenTimelineTest, CompletionAddedAfterTheTweenEndedNeverRuns) {
    TweenHandle h = Value01(0.1f);
    Step(10);
    int completes = 0;
    // The tween ended after six frames and its handle is inert, so the callback is dropped and not
    // run late.
    h.OnComplete([&] { ++completes; });
    Step(10);
    EXPECT_EQ(completes, 0);
}

TEST_F(TweenTimelineTest, CreatedPausedWithNewValuesThenPlayed) {
    Transform* t = Make({9, 9, 9});
    TweenHandle h = Tween::LocalMove(t, {1, 0, 0}, 0.2f).SetEase(Ease::Linear).Pause();
    // The new start replaces the transform's current 9, 9, 9. After 6 of 12 frames x is midway
    // between -1 and 1, and y is 0 rather than 9.
    h.ChangeValues(Vector3(-1, 0, 0), Vector3(1, 0, 0)).Play();
    Step(6);
    EXPECT_NEAR(t->localPosition().x, 0.f, 1e-4f);
    EXPECT_FLOAT_EQ(t->localPosition().y, 0.f);
    Step(6);
    EXPECT_EQ(t->localPosition(), Vector3(1, 0, 0));
}

TEST_F(TweenTimelineTest, WrongValueTypeIsLoggedAndIgnored) {
    Transform* t = Make();
    // MoveX animates a float and 3 is an int, so the change is refused and the end stays at 1.
    Tween::MoveX(t, 1.f, 0.5f).ChangeEndValue(3);
    EXPECT_TRUE(log().Contains(LogLevel::Error, "does not match"));
    Step(30);
    EXPECT_FLOAT_EQ(t->position().x, 1.f);
}

TEST_F(TweenTimelineTest, RelativeAndFrom) {
    Transform* t = Make({2, 0, 0});
    // The value is an offset: 2 + 3 = 5. The cases below build on this position.
    Tween::MoveX(t, 3.f, 0.5f).SetRelative();
    Step(30);
    EXPECT_FLOAT_EQ(t->position().x, 5.f);

    // From jumps to the given value at once and plays back to where it was.
    Tween::MoveX(t, -1.f, 0.5f).SetEase(Ease::Linear).From();
    EXPECT_FLOAT_EQ(t->position().x, -1.f);
    Step(15);
    // Half way from -1 back to 5.
    EXPECT_NEAR(t->position().x, 2.f, 1e-4f);
    Step(15);
    EXPECT_FLOAT_EQ(t->position().x, 5.f);

    // Relative from: starts at current + value.
    Tween::MoveX(t, 10.f, 0.5f).SetRelative().From();
    EXPECT_FLOAT_EQ(t->position().x, 15.f);
    Step(30);
    EXPECT_FLOAT_EQ(t->position().x, 5.f);
}

TEST_F(TweenTimelineTest, LaterTweenOnTheSamePropertyWritesLast) {
    Transform* t = Make();
    Tween::MoveX(t, 1.f, 1.f);
    Tween::MoveX(t, -1.f, 1.f);
    // Both tweens write x in each frame, in the order they were made, so the second one decides
    // the result.
    Step(60);
    EXPECT_FLOAT_EQ(t->position().x, -1.f);
}

TEST_F(TweenTimelineTest, ThrowingCallbackIsLoggedAndItsTweenKilled) {
    Transform* t = Make();
    int completes = 0;
    TweenHandle bad =
        Tween::MoveX(t, 1.f, 0.5f).OnUpdate([] { throw std::runtime_error("boom"); }).OnComplete([&] {
            ++completes;
        });
    Tween::MoveY(t, 1.f, 0.5f);
    Step(40);
    EXPECT_TRUE(log().Contains(LogLevel::Error, "boom"));
    // One message over 40 frames shows that the tween was killed at the first throw. MoveY, made
    // after it, still completes, so the exception does not stop the update of other tweens.
    EXPECT_EQ(log().Count("boom"), 1);
    EXPECT_FALSE(bad.IsActive());
    EXPECT_EQ(completes, 0);
    EXPECT_FLOAT_EQ(t->position().y, 1.f);
}

TEST_F(TweenTimelineTest, CallbacksMayMakeAndKillTweens) {
    Transform* t = Make();
    std::vector<TweenHandle> made;
    // Declared before the tween because the callback captures it by reference; it holds the real
    // handle by the time an update runs the callback.
    TweenHandle self;
    self = Tween::MoveX(t, 1.f, 0.1f).OnUpdate([&] {
        // Adding many tweens during an update may make the manager's storage grow while this
        // callback is running. The calls on self after that check that killing it here, and using
        // its dead handle, does no harm.
        for (int i = 0; i < 50; ++i) made.push_back(Tween::MoveZ(t, 1.f, 0.2f));
        self.Kill();
        self.OnComplete([] {});
    });
    Step();
    EXPECT_FALSE(self.IsActive());
    EXPECT_EQ(made.size(), 50u);
    Step(20);
    EXPECT_FLOAT_EQ(t->position().z, 1.f);
}

TEST_F(TweenTimelineTest, NoTargetMakesNoTween) {
    TweenHandle h = Tween::Move(nullptr, {1, 1, 1}, 1.f);
    EXPECT_FALSE(h.IsActive());
    EXPECT_TRUE(log().Contains(LogLevel::Error, "target"));
    // A refused tween still returns a handle, so chained calls need no check for failure.
    h.SetEase(Ease::Linear).OnComplete([] {}).Kill();  // inert
}

TEST_F(TweenTimelineTest, SceneSwitchEndsTheTweensOfItsObjects) {
    Transform* t = Make();
    int calls = 0;
    TweenHandle move = Tween::MoveX(t, 1.f, 1.f).OnComplete([&] { ++calls; }).OnKill([&] { ++calls; });
    TweenHandle call = Tween::DelayedCall(t, 0.5f, [&] { ++calls; });
    // The switch destroys t, so from here on only the handles and the counter are read. 120 frames
    // outlast both tweens, and OnKill stays silent as with any destroyed target here.
    LoadScene([](Scene&) {});
    Step(120);
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(call.IsActive());
    EXPECT_EQ(calls, 0);
}
