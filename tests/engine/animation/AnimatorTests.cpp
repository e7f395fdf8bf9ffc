/*
 * Tests the animator and the timeline director on a small doll made from data written in the
 * fixture. Gauge and StateCounter record what the animation does to them, and the arm's position
 * shows which clip drives it and how far a fade has come. Files are added before the engine boots,
 * then a prefab is spawned, time is run, and the pose is compared with values worked out from the
 * clips.
 */
#include "engine/animation/AnimationTypes.h"
#include "engine/animation/Animator.h"
#include "engine/animation/TimelineDirector.h"
#include "engine/render/RenderTypes.h"
#include "support/EngineTest.h"

namespace throng {

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Serves both as a target, through its animated fill, and as a witness, by noting each event as
// function and text joined with a colon.
class Gauge : public Component, public Animatable, public AnimationEventReceiver {
public:
    void ListAnimatedProperties(AnimatedProperties& properties) override {
        properties.Add("fill", this, &Gauge::Fill, [](Gauge& self, float fill) { self.Fill = fill; });
    }

    void OnAnimationEvent(const AnimationEvent& event) override {
        Notes.push_back(event.Function + ":" + event.Text);
        // Raised after the note is stored, so a handler may destroy the object and the note still
        // precedes it.
        OnNoted.Raise();
    }

    float Fill = 0;
    std::vector<std::string> Notes;
    Event<> OnNoted;
};

// Counts entries and exits, to show when a state is really left and that animators do not share
// behaviours.
class StateCounter : public StateMachineBehaviour {
public:
    void OnStateEnter(Animator&, const AnimatorStateInfo&) override { ++Entries; }
    void OnStateExit(Animator&, const AnimatorStateInfo&) override { ++Exits; }

    int Entries = 0;
    int Exits = 0;
};

class AnimatorTest : public EngineTest {
protected:
    AnimatorTest() {
        // The arm rests at x 2, so the offset of 1 puts it at 3 in Stand, and Lean's puts it at 1.
        AddFile("Stand.asset", "{type: AnimationClip, tracks: {Arm: {offset: [1, 0, 0]}}}");
        AddFile("Lean.asset", "{type: AnimationClip, tracks: {Arm: {offset: [-1, 0, 0]}}}");
        // The fill has no keys at the ends of the loop, so its value there comes from blending 1
        // at 0.75 into 0 at 1.25. The events are listed out of order on purpose of the loop test,
        // which expects them by time.
        AddFile("Walk.asset", R"(
            type: AnimationClip
            length: 1
            loop: true
            tracks: {Arm: {rotation: {blend: Linear, 0: 0, 1: [0, 360, 0]}}, .: {fill: {0.25: 0, 0.75: 1}}}
            events: [{time: 0.5, text: Right}, {time: 0, text: Left}])");
        // The arm moves 10 units along z in one second, so its z tells the clip's time: 2.5 means
        // a quarter of a second.
        AddFile("Punch.asset", R"(
            type: AnimationClip
            tracks: {Body/Arm: {position: {blend: Linear, 0: [0, 0, 0], 1: [0, 0, 10]}}}
            events: [{time: 0.5, function: Hit}, {time: 1, function: End}])");
        // Punch interrupts any state without a fade, and its transition back to Stand has no
        // condition, so it waits for the clip to end.
        AddFile("Moves.asset", R"(
            type: AnimatorController
            parameters: {Speed: Float, Offset: Float, Tired: Bool, Punch: Trigger}
            start: Stand
            states:
              Stand: {clip: Stand, transitions: [{to: Walk, when: Speed > 0.1 and not Tired, fade: 0.5}]}
              Walk: {clip: Walk, offsetParameter: Offset}
              Punch: {clip: Punch, transitions: [{to: Stand, fade: 0.25}], behaviours: [{type: StateCounter}]}
            anyState: [{to: Punch, when: Punch, fade: 0}])");
        AddFile("Doll.prefab", R"(
            components: {Animator: {controller: Moves}, Gauge: {}}
            children: [{name: Body, children: [{name: Arm, position: [2, 0, 0]}]}])");
    }

    void RegisterTypes(TypeRegistry& types) override {
        RegisterRenderTypes(types);
        RegisterAnimationTypes(types);
        types.Add<Gauge, StateCounter>();
    }

    // Boots the engine itself, so a test has to add its files before calling this.
    Ref<Animator> BootWithDoll(std::string_view name = "Doll") {
        Boot();
        return Spawn<Animator>(name);
    }

    static SceneObject& Arm(Ref<Component> doll) { return *doll->Object().FindDescendant("Arm"); }
};

TEST_F(AnimatorTest, FadesWhenAllConditionsHoldAndThenFreesWhatItNoLongerDrives) {
    const auto doll = BootWithDoll();
    doll->SetFloat("Speed", 1);
    doll->SetBool(AnimatorHash("Tired"), true);
    doll->SetTrigger("NoSuchParameter");
    RunFrames(2);
    // Tired still blocks the transition, so the doll stays in Stand at 2 + 1.
    EXPECT_EQ(Arm(doll).LocalPosition().x, 3);

    doll->SetBool("Tired", false);
    RunSeconds(0.25f);
    // Halfway through the fade of 0.5 seconds, half of Stand's offset is left: 2 + 0.5.
    EXPECT_NEAR(Arm(doll).LocalPosition().x, 2.5f, 0.01f);
    RunSeconds(0.5f);
    EXPECT_EQ(Arm(doll).LocalPosition().x, 2);
    // Walk has run for 0.75 seconds, fade included, which is three quarters of 360 degrees and the
    // key where the fill is 1.
    EXPECT_NEAR(Arm(doll).LocalEulerAngles().y, 270, 0.5f);
    EXPECT_NEAR(doll->GetComponent<Gauge>()->Fill, 1, 0.01f);

    // Walk only rotates the arm, so once Stand has faded out a position set from outside must
    // stay.
    Arm(doll).SetLocalPosition({7, 0, 0});
    RunFrames();
    EXPECT_EQ(Arm(doll).LocalPosition().x, 7);
}

TEST_F(AnimatorTest, AFadeThatCutsIntoAnotherDoesNotJump) {
    const auto doll = BootWithDoll();
    doll->SetFloat("Speed", 1);
    RunSeconds(0.25f);
    // Each pass cuts in while the previous fade is half done: first Stand to Walk, then that blend
    // to Punch.
    for (const char* state : {"Punch", "Walk"}) {
        const Vector3 before = Arm(doll).LocalPosition();
        doll->CrossFade(state, 0.5f);
        doll->Evaluate();
        EXPECT_NEAR(glm::distance(Arm(doll).LocalPosition(), before), 0, 0.001f);
        RunSeconds(0.25f);
    }
}

TEST_F(AnimatorTest, ALoopHasNoSeamAndSendsEachEventOnceACycle) {
    const auto doll = BootWithDoll();
    const auto gauge = doll->GetComponent<Gauge>();
    doll->Play("Walk");
    doll->Evaluate();
    // The loop's start lies midway between the key at 0.75 and the one at 1.25, so the fill is
    // 0.5.
    EXPECT_NEAR(gauge->Fill, 0.5f, 0.001f);
    RunSeconds(0.9f);
    // Goes from 0.9 to 1.9 in a single step, which must still send the events at 1 and 1.5.
    doll->Evaluate(1);
    EXPECT_THAT(gauge->Notes, ElementsAre("OnEvent:Left", "OnEvent:Right", "OnEvent:Left", "OnEvent:Right"));

    // The offset moves the pose from 1.9 to 2.25, where the fill is 0, but sends no Left for the
    // loop start it skips over.
    doll->SetFloat("Offset", 0.35f);
    doll->Evaluate();
    EXPECT_NEAR(gauge->Fill, 0, 0.001f);
    EXPECT_EQ(gauge->Notes.size(), 4U);
}

TEST_F(AnimatorTest, SwitchedOffItKeepsStateAndTriggersAndLeavesThePose) {
    const auto doll = BootWithDoll();
    doll->Object().SetActive(false);
    doll->SetTrigger("Punch");
    // The trigger is set while the object is inactive and must still be waiting when it returns.
    RunFrames(5);
    doll->Object().SetActive(true);
    doll->SetEnabled(false);
    doll->SetEnabled(true);
    RunSeconds(0.25f);
    // A quarter of a second into Punch, counted from the return and not from when the trigger was
    // set.
    EXPECT_NEAR(Arm(doll).LocalPosition().z, 2.5f, 0.01f);

    doll->SetEnabled(false);
    Arm(doll).SetLocalPosition({9, 9, 9});
    RunSeconds(1);
    EXPECT_EQ(Arm(doll).LocalPosition().z, 9);
    doll->SetEnabled(true);
    RunSeconds(0.25f);
    // The state resumes at 0.25 seconds and reaches 0.5, so the second spent switched off does not
    // count.
    EXPECT_NEAR(Arm(doll).LocalPosition().z, 5, 0.01f);
}

TEST_F(AnimatorTest, EachAnimatorHasItsOwnBehavioursAndOverrides) {
    const auto doll = BootWithDoll();
    const auto other = Spawn<Animator>("Doll");
    const auto counter = doll->GetBehaviours<StateCounter>().at(0);
    doll->OverrideClip("Stand", Assets().Load<AnimationClip>("Lean"));
    doll->SetTrigger("Punch");
    RunSeconds(1.1f);
    EXPECT_THAT(doll->GetComponent<Gauge>()->Notes, ElementsAre("Hit:", "End:"));
    // At 1.1 seconds the clip has ended but the fade to Stand, from 1 to 1.25, is still running,
    // so Punch has not been exited.
    EXPECT_EQ(std::pair(counter->Entries, counter->Exits), std::pair(1, 0));

    RunSeconds(0.3f);
    EXPECT_EQ(counter->Exits, 1);
    EXPECT_EQ(other->GetBehaviours<StateCounter>().at(0)->Entries, 0);
    // The override puts Lean in Stand's place for this doll alone: 2 - 1 here, 2 + 1 for the
    // other.
    EXPECT_EQ(Arm(doll).LocalPosition().x, 1);
    EXPECT_EQ(Arm(other).LocalPosition().x, 3);
}

TEST_F(AnimatorTest, ACloneOfAPosedObjectKnowsTheRestPose) {
    const auto doll = BootWithDoll();
    RunFrames();
    const auto clone = Instantiate(doll);
    RunFrames();
    // The clone is made while the arm is posed at 3. Taking that for its rest position would add
    // the offset again and give 4.
    EXPECT_EQ(Arm(clone).LocalPosition().x, 3);
}

TEST_F(AnimatorTest, AnEventMayDestroyItsObjectOrTakeItsController) {
    const auto destroyed = BootWithDoll();
    const auto emptied = Spawn<Animator>("Doll");
    // Both handlers run inside the Hit event, while the animator is still at work on the very
    // object or controller they take away.
    destroyed->GetComponent<Gauge>()->OnNoted += Unowned([=] { DestroyImmediate(destroyed->Object()); });
    emptied->GetComponent<Gauge>()->OnNoted += Unowned([=] { emptied->SetController(nullptr); });
    destroyed->SetTrigger("Punch");
    emptied->SetTrigger("Punch");
    RunSeconds(2);
    EXPECT_FALSE(destroyed);
    // End never comes, since the controller was gone before the clip reached it.
    EXPECT_THAT(emptied->GetComponent<Gauge>()->Notes, ElementsAre("Hit:"));
}

TEST_F(AnimatorTest, FollowsItsClockAndMeasuresItsVelocity) {
    const auto doll = BootWithDoll();
    for (int i = 0; i < 3; ++i) {
        // Moves by 6 units a second in steps of one frame, so the measured velocity must not
        // depend on the frame rate.
        doll->Object().SetPosition(doll->Object().Position() + Axis::Forward * (6 * FrameSeconds));
        RunFrames();
    }
    EXPECT_NEAR(doll->Velocity().z, 6, 0.01f);

    Time::SetScale(0);
    doll->Play("Punch");
    RunSeconds(0.25f);
    EXPECT_EQ(doll->CurrentState().NormalizedTime, 0);
    doll->SetUnscaled(true);
    doll->SetSpeed(2);
    RunSeconds(0.25f);
    // A quarter of a second at double speed is half of the one-second clip, although the game's
    // time stands still.
    EXPECT_NEAR(doll->CurrentState().NormalizedTime, 0.5f, 0.001f);
}

TEST_F(AnimatorTest, UnseenItStandsStill) {
    AddFile("Eye.prefab", "{position: [0, 0, -10], components: {Camera: {}}}");
    AddFile("Shy.prefab",
            "{extends: Doll, components: {Animator: {cullingMode: CullCompletely}, SpriteRenderer: {size: 1}}}");
    const auto doll = BootWithDoll("Shy");
    Spawn("Eye");
    doll->Play("Walk");
    RunSeconds(0.25f);
    // Behind the camera, which sits at z -10 and sees the doll at the origin; the state's time
    // must stay at 0.25.
    doll->Object().SetPosition({0, 0, -50});
    RunSeconds(0.25f);
    EXPECT_NEAR(doll->CurrentState().NormalizedTime, 0.25f, 0.02f);
}

TEST_F(AnimatorTest, MistakesInDataNameTheirPlace) {
    // Each case pairs faulty data with a fragment that its error message has to contain.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"{type: AnimatorController, states: {Run: {transitions: [{to: Rnu}]}}}", "did you mean 'Run'"},
        {"{type: AnimatorController, states: {Run: {transitions: [{to: Run, when: Go}]}}}", "unknown parameter 'Go'"},
        {"{type: AnimatorController, states: {Run: {transitions: [{to: Run, when: A >= 1}]}}}", "a condition"},
        {"{type: AnimatorController, states: {Run: {}, Rest: {}}}", "'start'"},
        {"{type: AnimationClip, length: 1, tracks: {A: {scale: {2: 1}}}}", "within the length"},
        {"{type: AnimationClip, tracks: {A: {scale: {soon: 1}}}}", "'soon'"},
    };
    for (std::size_t i = 0; i < cases.size(); ++i)
        AddFile(fmt::format("Bad{}.asset", i), cases[i].first);
    AddFile("Armless.prefab", "components: {Animator: {controller: Moves}}");
    BootWithDoll("Armless");
    RunFrames(3);
    // Also empties the error list, so the checks below see just their own. Three frames must give
    // one error, not one a frame.
    EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("Stand.asset"), HasSubstr("'Arm'"))));

    for (std::size_t i = 0; i < cases.size(); ++i) {
        EXPECT_FALSE(Assets().Load<Asset>(fmt::format("Bad{}", i)));
        EXPECT_THAT(TakeErrors(),
                    ElementsAre(AllOf(HasSubstr(fmt::format("Bad{}.asset", i)), HasSubstr(cases[i].second))));
    }
}

TEST_F(AnimatorTest, ADirectorHeedsMutingOnceItsGraphIsRebuilt) {
    AddFile("Show.prefab", R"(
        components:
          TimelineDirector: {timeline: {type: Timeline, tracks: [{type: AnimationTrack, clip: Punch, start: 0.5}]}}
        children: [{name: Body, children: [{name: Arm}]}])");
    Boot();
    const auto director = Spawn<TimelineDirector>("Show");
    director->GetTimeline()->OutputTracks().at(0)->Muted = true;
    RunSeconds(1);
    // Muting alone leaves the running graph as it is: at 1 second the clip, started at 0.5, is
    // halfway, at z 5.
    EXPECT_NEAR(Arm(director).LocalPosition().z, 5, 0.01f);

    director->RebuildGraph();
    director->SetPlayTime(1);
    RunSeconds(0.6f);
    // Time passes the timeline's end at 1.5, where an unmuted clip would have brought the arm
    // towards 10; it stays at 5.
    EXPECT_NEAR(Arm(director).LocalPosition().z, 5, 0.01f);
    EXPECT_FALSE(director->IsPlaying());
}

}  // namespace

}  // namespace throng
