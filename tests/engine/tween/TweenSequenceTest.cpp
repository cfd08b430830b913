/*
 * Plays sequences frame by frame on a simulated clock and compares positions, scales and callback
 * times with values worked out by hand. A sequence is built in one chained expression on an owner
 * object, then Step(n) moves time on by n frames of 1/60 s, so 30 frames make half a second.
 * Children, callbacks and intervals share the sequence's timeline, which is why the checks read as
 * points on it. The tests also cover lifetime: what happens when the owner, a child's target or
 * the whole sequence ends early, and which tweens a sequence refuses.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/engine/tween/TweenFixture.h"

using namespace engine;

namespace {

class TweenSequenceTest : public fifteen::testing::TweenFixture {
protected:
    // The base fixture goes first because Owner() and Make() are inherited from it. The sequence
    // belongs to owner_ while the moves act on t_, so a test can destroy one and still read the
    // other.
    void SetUp() override {
        TweenFixture::SetUp();
        owner_ = Owner();
        t_ = Make();
    }
    // Frames are 1/60 s; a note of the frame number each named event happened on.
    void Note(const std::string& what) { notes_.push_back(what + "@" + std::to_string(Time::frameCount())); }

    GameObject* owner_ = nullptr;
    Transform* t_ = nullptr;
    std::vector<std::string> notes_;
};

// Linear easing keeps expected positions proportional to time: a quarter second into a half second
// move is exactly half the distance.
TweenHandle LinearX(Transform* t, float x, float duration) {
    return Tween::MoveX(t, x, duration).SetEase(Ease::Linear);
}

}  // namespace

TEST_F(TweenSequenceTest, AppendedTweensRunOneAfterAnotherEachStartingWhereThePreviousEnded) {
    // The second move reads its start when its turn comes, so it runs from 1 to 3. At 45 frames it
    // is half way: 1 + 2 * 0.5 = 2.
    TweenSequence s = Tween::Sequence(owner_).Append(LinearX(t_, 1.f, 0.5f)).Append(LinearX(t_, 3.f, 0.5f));
    EXPECT_FLOAT_EQ(s.Duration(), 1.f);
    Step(15);
    EXPECT_NEAR(t_->position().x, 0.5f, 1e-4f);
    Step(30);
    EXPECT_NEAR(t_->position().x, 2.f, 1e-4f);
    Step(15);
    EXPECT_FLOAT_EQ(t_->position().x, 3.f);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenSequenceTest, JoinInsertAndIntervalsPlaceTweensOnTheTimeline) {
    Transform* y = Make();
    Transform* z = Make();
    // Before the shift, X runs 0 to 0.5, the joined Y 0 to 0.25, the inserted X of y 0.25 to 0.5,
    // the gap 0.5 to 0.75 and Z 0.75 to 1.25. Insert takes an absolute time and adds no length
    // here. PrependInterval comes last and moves everything 0.5 later, giving 1.75.
    TweenSequence s = Tween::Sequence(owner_)
                          .Append(LinearX(t_, 1.f, 0.5f))
                          .Join(Tween::MoveY(y, 1.f, 0.25f).SetEase(Ease::Linear))
                          .AppendInterval(0.25f)
                          .Append(Tween::MoveZ(z, 1.f, 0.5f).SetEase(Ease::Linear))
                          .Insert(0.25f, Tween::MoveX(y, 2.f, 0.25f).SetEase(Ease::Linear))
                          .PrependInterval(0.5f);
    EXPECT_FLOAT_EQ(s.Duration(), 1.75f);
    Step(30);  // 0.5: the prepended interval ends
    EXPECT_NEAR(t_->position().x, 0.f, 1e-5f);
    EXPECT_NEAR(y->position().y, 0.f, 1e-5f);
    Step(15);  // 0.75: join half done, insert about to start
    // This is 0.25 s after the shift, so the half second X move is at its middle while the joined
    // quarter second Y move has just reached its end.
    EXPECT_NEAR(t_->position().x, 0.5f, 1e-4f);
    EXPECT_NEAR(y->position().y, 1.f, 1e-4f);
    EXPECT_NEAR(y->position().x, 0.f, 1e-5f);
    Step(15);  // 1.0
    EXPECT_NEAR(y->position().x, 2.f, 1e-4f);
    EXPECT_NEAR(z->position().z, 0.f, 1e-5f);
    // Z starts at 1.25 and lasts until 1.75, so 1.5 is its middle.
    Step(30);  // 1.5: the interval is over, z half way
    EXPECT_NEAR(z->position().z, 0.5f, 1e-4f);
    Step(15);
    EXPECT_FLOAT_EQ(z->position().z, 1.f);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenSequenceTest, CallbacksRunAtTheirTimeInTimelineOrder) {
    // "quarter" is added after the move but belongs at 0.25 s, so it lands on frame 15. At frame
    // 30 the move's own OnComplete comes before the callback appended behind it. The trailing
    // interval holds back "done" until frame 60.
    Tween::Sequence(owner_)
        .AppendCallback([&] { Note("first"); })
        .Append(LinearX(t_, 1.f, 0.5f).OnComplete([&] { Note("moved"); }))
        .AppendCallback([&] { Note("after move"); })
        .InsertCallback(0.25f, [&] { Note("quarter"); })
        .AppendInterval(0.5f)
        .OnStart([&] { Note("start"); })
        .OnComplete([&] { Note("done"); });
    // Ten frames beyond the end, so a callback that ran twice would show up as an extra note.
    Step(70);
    EXPECT_EQ(notes_, (std::vector<std::string>{"start@1", "first@1", "quarter@15", "moved@30",
                                                "after move@30", "done@60"}));
}

TEST_F(TweenSequenceTest, EmptySequenceCompletesOnTheNextUpdate) {
    int done = 0;
    // With no length at all, completion still waits for an update, which leaves the caller time to
    // chain callbacks.
    Tween::Sequence(owner_).OnComplete([&] { ++done; });
    EXPECT_EQ(done, 0);
    Step();
    EXPECT_EQ(done, 1);
}

TEST_F(TweenSequenceTest, RestartLoopsRewindTheChildrenAndRunTheCallbacksAgain) {
    int calls = 0;
    int steps = 0;
    TweenSequence s = Tween::Sequence(owner_)
                          .AppendCallback([&] { ++calls; })
                          .Append(LinearX(t_, 1.f, 0.25f))
                          .Append(LinearX(t_, 2.f, 0.25f))
                          .SetLoops(3)
                          .OnStepComplete([&] { ++steps; });
    Step(36);  // 0.6: loop 2, 0.1 in
    EXPECT_EQ(calls, 3 - 1);
    // 0.1 of 0.25 s from 0 to 1 gives 0.4. Without the rewind the move would start from the 2 left
    // by the first loop and read 1.6.
    EXPECT_NEAR(t_->position().x, 0.4f, 1e-4f);
    // 90 frames in total, which is three loops of 0.5 s.
    Step(54);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(steps, 3);
    EXPECT_FLOAT_EQ(t_->position().x, 2.f);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenSequenceTest, YoyoLoopsPlayTheTimelineBackwards) {
    Tween::Sequence(owner_)
        .Append(LinearX(t_, 1.f, 0.5f))
        .Append(LinearX(t_, 3.f, 0.5f))
        .SetLoops(2, LoopType::Yoyo);
    // 1.25 s mirrors to timeline position 0.75, where the move from 1 to 3 reads 2. At 1.75 s it
    // mirrors to 0.25, inside the first move.
    Step(75);  // 0.25 into the way back: the second move at its middle
    EXPECT_NEAR(t_->position().x, 2.f, 1e-4f);
    Step(30);  // 0.75 back: first move at its middle
    EXPECT_NEAR(t_->position().x, 0.5f, 1e-4f);
    Step(15);
    EXPECT_FLOAT_EQ(t_->position().x, 0.f);
}

TEST_F(TweenSequenceTest, NestedYoyoPulseGoesThereAndBackInsideTheSequence) {
    Transform* van = Make();
    int hidden = 0;
    // The child's loops count towards its length: 0.5 + 2 * 0.1 = 0.7. The finite yoyo ends at the
    // scale it began with, before OnComplete runs.
    TweenSequence s = Tween::Sequence(owner_)
                          .Append(LinearX(t_, 1.f, 0.5f))
                          .Append(Tween::Scale(van, 1.1f, 0.1f).SetLoops(2, LoopType::Yoyo))
                          .OnComplete([&] { ++hidden; });
    EXPECT_FLOAT_EQ(s.Duration(), 0.7f);
    Step(36);  // 0.1 into the pulse: at its top
    EXPECT_NEAR(van->localScale().x, 1.1f, 1e-4f);
    Step(6);
    EXPECT_FLOAT_EQ(van->localScale().x, 1.f);
    EXPECT_EQ(hidden, 1);
}

TEST_F(TweenSequenceTest, NestedSequencesRunAsOneTween) {
    TweenSequence inner =
        Tween::Sequence(owner_).Append(LinearX(t_, 1.f, 0.25f)).Append(LinearX(t_, 0.f, 0.25f));
    // The inner sequence takes the first 0.5 s as one child, and the last move then starts from
    // the 0 it left. At 45 frames that move is half way to 4.
    Tween::Sequence(owner_).Append(inner).Append(LinearX(t_, 4.f, 0.5f));
    Step(15);
    EXPECT_NEAR(t_->position().x, 1.f, 1e-4f);
    Step(15);
    EXPECT_NEAR(t_->position().x, 0.f, 1e-4f);
    Step(15);
    EXPECT_NEAR(t_->position().x, 2.f, 1e-4f);
}

TEST_F(TweenSequenceTest, OwnerDestroyedKillsTheSequenceAndItsChildrenSilently) {
    int calls = 0;
    TweenHandle child = LinearX(t_, 1.f, 0.5f).OnComplete([&] { ++calls; });
    // All three callbacks share one counter, so zero at the end shows that even OnKill is skipped
    // when the owner goes.
    TweenSequence s =
        Tween::Sequence(owner_).Append(child).AppendCallback([&] { ++calls; }).OnKill([&] { ++calls; });
    Step(10);
    Object::Destroy(owner_);
    Step(60);
    EXPECT_FALSE(s.IsActive());
    EXPECT_FALSE(child.IsActive());
    EXPECT_EQ(calls, 0);
    // The target outlives the owner and stays where the tenth of 30 frames put it.
    EXPECT_NEAR(t_->position().x, 10.f / 30.f, 1e-4f);
}

TEST_F(TweenSequenceTest, KillingAChildsTargetDropsTheChildAndTheSequenceGoesOn) {
    Transform* other = Make();
    int done = 0;
    Tween::Sequence(owner_).Append(LinearX(t_, 1.f, 0.5f)).Join(LinearX(other, 1.f, 0.5f)).OnComplete([&] {
        ++done;
    });
    Step(15);
    // The child is found through its target although it runs inside a sequence. The count is 1
    // because the sequence itself belongs to owner_.
    EXPECT_EQ(Tween::Kill(t_), 1);
    Object::Destroy(other->gameObject());
    // Both children are gone by now, yet the timeline keeps its length and completes at frame 30
    // of the 35 played.
    Step(20);
    EXPECT_NEAR(t_->position().x, 0.5f, 1e-4f);
    EXPECT_EQ(done, 1);
}

TEST_F(TweenSequenceTest, UnscaledSequenceRunsAtTimeScaleZero) {
    Time::SetTimeScale(0.f);
    // SetUpdate(true) is given to the sequence alone and still moves both children while the time
    // scale is zero.
    Tween::Sequence(owner_).Append(LinearX(t_, 1.f, 0.25f)).Append(LinearX(t_, 2.f, 0.25f)).SetUpdate(true);
    Step(30);
    EXPECT_FLOAT_EQ(t_->position().x, 2.f);
}

TEST_F(TweenSequenceTest, CompleteAndKillWithCompleteRunEverythingToTheEnd) {
    Transform* other = Make();
    int calls = 0;
    TweenSequence s = Tween::Sequence(owner_)
                          .Append(LinearX(t_, 1.f, 0.5f))
                          .AppendCallback([&] { ++calls; })
                          .Append(LinearX(other, 5.f, 0.5f))
                          .OnComplete([&] { ++calls; });
    Step(5);
    // After 5 frames the second move has not begun, but it still lands on its end value. The two
    // calls are the timeline callback it passes on the way and OnComplete.
    s.Complete();
    EXPECT_FLOAT_EQ(t_->position().x, 1.f);
    EXPECT_FLOAT_EQ(other->position().x, 5.f);
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenSequenceTest, RefusesWhatCannotBeSequenced) {
    TweenHandle running = LinearX(t_, 1.f, 1.f);
    Step();
    // One frame has already played this tween, so it is turned away and adds no length.
    TweenSequence s = Tween::Sequence(owner_).Append(running);
    EXPECT_TRUE(log().Contains(LogLevel::Error, "already started"));
    EXPECT_FLOAT_EQ(s.Duration(), 0.f);
    // Cleared so that the next check can only match a message of its own.
    log().Clear();

    TweenSequence late = Tween::Sequence(owner_).AppendInterval(1.f);
    Step();
    // A sequence is closed to additions once it has played a frame, so its length stays at the
    // interval's 1 s.
    late.Append(LinearX(t_, 2.f, 1.f));
    EXPECT_TRUE(log().Contains(LogLevel::Error, "has already started"));
    EXPECT_FLOAT_EQ(late.Duration(), 1.f);
    log().Clear();

    TweenHandle endless = LinearX(t_, 3.f, 0.5f).SetLoops(-1);
    TweenSequence e = Tween::Sequence(owner_).Append(endless);
    EXPECT_TRUE(log().Contains(LogLevel::Error, "endless"));
    // The endless child is reported but still counts with the length of a single loop.
    EXPECT_FLOAT_EQ(e.Duration(), 0.5f);
}
