/*
 * Runs tweens on a single object in a booted engine, steps the time, and compares the object's x
 * and the notes left by callbacks with values worked out by hand. MoveX supplies linear motion, so
 * that positions follow directly from elapsed time, and Note records which callbacks ran and in
 * what order. The ease functions are checked first, without the fixture.
 */
#include "engine/tween/Tweens.h"
#include "support/EngineTest.h"

namespace throng {

namespace {

using testing::ElementsAre;

class TweenTest : public EngineTest {
protected:
    TweenTest() {
        Boot();
        _object = CreateObject("Box");
    }

    float X() const { return _object->LocalPosition().x; }
    Tween MoveX(float end, float seconds) { return Tweens::LocalMoveX(_object, end, seconds).SetEase(Ease::Linear); }
    // The text is copied into the callback, while the notes are reached through the fixture, which
    // has to outlive the tween.
    Action<> Note(std::string text) {
        return Unowned([this, text] { _notes.push_back(text); });
    }

    Ref<SceneObject> _object;
    std::vector<std::string> _notes;
};

TEST(Ease, EveryEaseRunsFromZeroToOneWithoutJumps) {
    for (const EnumEntry& entry : EnumEntries<Ease>()) {
        const auto at = [&](int step) {
            return EvaluateEase(static_cast<Ease>(entry.Value), static_cast<float>(step) / 1000);
        };
        EXPECT_EQ(at(0), 0) << entry.Name;
        EXPECT_EQ(at(1000), 1) << entry.Name;
        // Neighbouring samples are 0.001 apart, so the tolerance of 0.05 allows a slope of up to
        // 50 and still catches a step.
        for (int step = 0; step < 1000; ++step)
            ASSERT_NEAR(at(step), at(step + 1), 0.05f) << entry.Name << " at " << step;
    }
    // Without a chosen ease the motion slows towards its end: 1 - 0.5 * 0.5 = 0.75. InCubic gives
    // 0.5 cubed, and OutBack shows that values above 1 are not clamped.
    EXPECT_FLOAT_EQ(EvaluateEase(Ease::Unset, 0.5f), 0.75f);
    EXPECT_FLOAT_EQ(EvaluateEase(Ease::InCubic, 0.5f), 0.125f);
    EXPECT_GT(EvaluateEase(Ease::OutBack, 0.6f), 1);
}

// The object is moved to 6 during the delay. At 1 s the tween is halfway from 6 to 10, so x is 8;
// a start read at creation would give 5.
TEST_F(TweenTest, ReadsItsStartWhenItsDelayEnds) {
    MoveX(10, 1).SetDelay(0.5f);
    RunSeconds(0.25f);
    _object->SetLocalPosition({6, 0, 0});
    RunSeconds(0.75f);
    EXPECT_NEAR(X(), 8, 0.01f);
}

TEST_F(TweenTest, ACurveIsStretchedAndMayOvershoot) {
    // The curve's keys span 2 while the tween lasts 1 s, so half a second falls on the key at 1,
    // whose value 1.5 puts x at 15.
    MoveX(10, 1).SetEase(Curve::Polyline({{0, 0}, {1, 1.5f}, {2, 1}}));
    RunSeconds(0.5f);
    EXPECT_NEAR(X(), 15, 0.01f);
}

TEST_F(TweenTest, WhatHasNoLengthCompletesAtTheNextUpdateEvenWhileTimeStands) {
    Time::SetScale(0);
    RunFrames();
    MoveX(3, 0).OnComplete(Note("tween"));
    Tweens::Sequence().OnComplete(Note("sequence"));
    // Nothing may complete inside the call that creates it, or a caller could not attach its
    // callbacks in time.
    EXPECT_TRUE(_notes.empty());
    RunFrames();
    EXPECT_THAT(_notes, ElementsAre("tween", "sequence"));
    EXPECT_EQ(X(), 3);
}

TEST_F(TweenTest, GoesOnWhileInactiveAndStopsWhenDestroyed) {
    const Tween tween = MoveX(10, 1).OnComplete(Note("done"));
    Tweens::Sequence().Append(Tweens::Scale(_object, 2, 1).OnComplete(Note("nested"))).OnComplete(Note("sequence"));
    _object->SetActive(false);
    RunSeconds(0.5f);
    EXPECT_NEAR(X(), 5, 0.01f);

    // Tweens on the destroyed object end without their completion callbacks, but the sequence
    // around one of them has no target of its own and still completes.
    Destroy(_object);
    RunSeconds(1);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_THAT(_notes, ElementsAre("sequence"));
}

TEST_F(TweenTest, AppendWaitsForAllAndJoinStartsWithThePreviousItem) {
    // The items run a from 0 to 1, b from 1 to 2.5 including its delay, c from 1 to 1.5, and the
    // move from 2.5 to 3.5. At 3 s the move is therefore halfway.
    const Tween sequence = Tweens::Sequence()
                               .Append(Tweens::Delay(1, Note("a")))
                               .Append(Tweens::Delay(0.5f, Note("b")).SetDelay(1))
                               .Join(Tweens::Delay(0.5f, Note("c")))
                               .Append(MoveX(10, 1));
    EXPECT_FLOAT_EQ(sequence.Duration(), 3.5f);
    RunSeconds(1.5f);
    EXPECT_THAT(_notes, ElementsAre("a", "c"));
    RunSeconds(1.5f);
    EXPECT_NEAR(X(), 5, 0.01f);
}

TEST_F(TweenTest, TheOutermostClockRules) {
    Time::SetScale(0);
    RunFrames();
    // With scaled time at a standstill, the unscaled outer sequence carries the scaled one inside
    // it to its end, while the unscaled delay inside a scaled sequence does not advance.
    const TweenSequence real = Tweens::Sequence().SetUnscaled().OnComplete(Note("real"));
    real.Append(Tweens::Sequence().Append(MoveX(10, 1)));
    Tweens::Sequence().Append(Tweens::Delay(0.1f, Note("scaled")).SetUnscaled());
    RunSeconds(1);
    EXPECT_EQ(X(), 10);
    EXPECT_THAT(_notes, ElementsAre("real"));
}

TEST_F(TweenTest, KillingByTargetCompletesAtOnceAndOnlyOnce) {
    const TweenSequence inner =
        Tweens::Sequence(_object).Append(MoveX(4, 1)).Append(MoveX(10, 1)).OnComplete(Note("inner"));
    const Tween outer = Tweens::Sequence().Append(inner).OnComplete(Note("outer"));
    RunFrames();
    // Completing carries the sequence through both moves, even the one that had not begun, so x is
    // 10. The later Kill of the outer sequence does not complete it, and the long run shows that
    // no note comes twice.
    Tweens::Kill(_object, true);
    EXPECT_EQ(X(), 10);
    EXPECT_FALSE(Tweens::IsTweening(_object));
    EXPECT_THAT(_notes, ElementsAre("inner"));

    outer.Kill();
    RunSeconds(3);
    EXPECT_THAT(_notes, ElementsAre("inner"));
}

TEST_F(TweenTest, SurvivesWhatItsOwnCallbacksDo) {
    const Tween completing = MoveX(10, 1).OnComplete(Note("completed"));
    // Complete is called again from within the update and from within the completion itself, yet
    // the note may appear once only.
    completing.OnUpdate(Unowned([=] { completing.Complete(); })).OnComplete(Unowned([=] { completing.Complete(); }));

    const TweenSequence killed = Tweens::Sequence();
    killed.AppendCallback(Unowned([=] { killed.Kill(); })).AppendCallback(Note("too late")).OnComplete(Note("killed"));

    const Ref<SceneObject> doomed = CreateObject("Doomed");
    Tweens::Scale(doomed, 2, 0).OnUpdate(Unowned([=] { DestroyImmediate(doomed); })).OnComplete(Note("destroyed"));

    // Adding a hundred tweens during an update grows the collection that is being worked through.
    // The exception must end up as one logged error, and the new zero delay has to wait for the
    // next update.
    Tweens::Delay(0, Unowned([this] {
                      for (int i = 0; i < 100; ++i)
                          Tweens::Delay(1);
                      Tweens::Delay(0, Note("next frame"));
                      throw std::runtime_error("broken callback");
                  }));

    RunFrames();
    EXPECT_THAT(_notes, ElementsAre("completed"));
    EXPECT_EQ(TakeErrors().size(), 1U);
    RunFrames();
    EXPECT_THAT(_notes, ElementsAre("completed", "next frame"));
}

TEST_F(TweenTest, SequencesLoopForwardsAndBack) {
    for (const auto& [type, afterOneAndAQuarter, atEnd] :
         {std::tuple(LoopType::Restart, 1.0f, 10.0f), std::tuple(LoopType::Yoyo, 6.0f, 0.0f)}) {
        _object->SetLocalPosition({});
        // One pass lasts 1 s, so 1.25 s is a quarter into the second. Restart is then halfway from
        // 0 to 2, at 1; Yoyo runs backwards and is halfway between 10 and 2, at 6.
        const Tween loop = Tweens::Sequence().Append(MoveX(2, 0.5f)).Append(MoveX(10, 0.5f)).SetLoops(2, type);
        RunSeconds(1.25f);
        EXPECT_NEAR(X(), afterOneAndAQuarter, 0.01f);
        RunSeconds(0.75f);
        EXPECT_EQ(X(), atEnd);
        EXPECT_FALSE(loop.IsActive());
    }
}

TEST_F(TweenTest, APathKeepsItsPaceAndAJumpLands) {
    // The path is 1 + 3 = 4 long, so half the time covers 2 and ends 1 into the second leg,
    // whatever the spacing of the points.
    Tweens::Path(_object, {{0, 0, 0}, {1, 0, 0}, {1, 0, 3}}, 1).SetEase(Ease::Linear);
    RunSeconds(0.5f);
    EXPECT_NEAR(glm::distance(_object->Position(), {1, 0, 1}), 0, 0.01f);
    RunSeconds(0.5f);

    // The jump goes from (1, 0, 3) to (3, 0, 3), and its middle is at the full height of 2. The
    // landing is compared exactly.
    Tweens::Jump(_object, {3, 0, 3}, 2, 1, 1);
    RunSeconds(0.5f);
    EXPECT_NEAR(glm::distance(_object->Position(), {2, 2, 3}), 0, 0.01f);
    RunSeconds(0.5f);
    EXPECT_EQ(_object->Position(), Vector3(3, 0, 3));
}

}  // namespace

}  // namespace throng
