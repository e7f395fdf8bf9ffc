/*
 * Checks when components get their callbacks, and how objects, scenes and transforms behave around
 * them. Probes write each callback to the Journal as "Name.Callback", a test runs frames, and
 * Journal::Take returns the lines and empties the list. Take is therefore also called for its
 * effect alone, to drop the lines of the set-up. Several tests set the time scale to 0 to keep
 * fixed steps out of the lists they compare.
 */
#include "Probe.h"
#include "support/EngineTest.h"

namespace throng {

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class LifeCycle : public EngineTest {
protected:
    LifeCycle() {
        // EarlyProbe gets order -1 and Probe keeps the default, so EarlyProbe's updates come first
        // in a frame.
        AddFile("Settings/Engine.asset", "{type: EngineSettings, executionOrder: {EarlyProbe: -1}}");
        AddFile("Main.scene", "children: [{name: A, components: {Probe: }}]");
        Boot();
    }

    void RegisterTypes(TypeRegistry& types) override { types.Add<Probe>(); }

    static Ref<Probe> MakeProbe(std::string name, Ref<SceneObject> parent = nullptr) {
        return CreateObject(std::move(name), parent)->AddComponent<Probe>();
    }
};

// Marks the two places in a frame where a routine resumes: after the Update callbacks, and after
// drawing.
Routine NoteWaits() {
    co_await NextFrame{};
    Journal::Note("routine");
    co_await EndOfFrame{};
    Journal::Note("end of frame");
}

TEST_F(LifeCycle, AFrameRunsInOrder) {
    const Ref<Probe> probe = MakeProbe("A");
    RunFrames();
    // The first frame has no fixed step, so "A.Fixed" is missing here and first appears in the
    // next list.
    EXPECT_THAT(Journal::Take(), ElementsAre("A.Create", "A.Enable", "A.Start", "A.Update", "A.Late"));

    // The handlers keep a reference to the entry and run long after the loop, so the entries have
    // to outlive it.
    for (const EnumEntry& phase : EnumEntries<FramePhase>())
        Engine::Current().On(FramePhase(phase.Value)) += Unowned([&phase] { Journal::Note(phase.Name); });
    probe->StartRoutine(NoteWaits());
    // Destroy takes effect at the end of the frame. The probe still gets Fixed, Update and Late,
    // and its routine still reaches the end of the frame, before Disable and Destroy follow.
    Destroy(probe->Object());
    RunFrames();
    EXPECT_THAT(Journal::Take(),
                ElementsAre("Input", "BeforePhysicsStep", "A.Fixed", "PhysicsStep", "AfterPhysics", "A.Update",
                            "routine", "Tweens", "Animation", "AfterAnimation", "Particles", "A.Late", "Layout",
                            "Audio", "Draw", "end of frame", "A.Disable", "A.Destroy"));
    EXPECT_FALSE(probe);
}

TEST_F(LifeCycle, ExecutionOrderGoesBeforeOrderOfEnablingAndNoStepRunsAtScaleZero) {
    // A is enabled before B, so B can come first in the list through its execution order alone.
    MakeProbe("A");
    CreateObject("B")->AddComponent<EarlyProbe>();
    RunFrames();
    // At scale 0 no fixed step runs, but Update and LateUpdate go on.
    Time::SetScale(0);
    Journal::Take();

    RunFrames();

    EXPECT_THAT(Journal::Take(), ElementsAre("B.Update", "A.Update", "B.Late", "A.Late"));
}

TEST_F(LifeCycle, ComponentsEnabledTogetherJoinAfterTheirOrderInTheOrderTheyCame) {
    MakeProbe("A");
    CreateObject("B")->AddComponent<EarlyProbe>();
    RunFrames();
    Time::SetScale(0);
    // The two kinds are created in turn to show that a newcomer joins the end of its own order
    // group: D and F go behind B but before A, while C and E go behind A.
    MakeProbe("C");
    CreateObject("D")->AddComponent<EarlyProbe>();
    MakeProbe("E");
    CreateObject("F")->AddComponent<EarlyProbe>();
    // This frame lets the newcomers start. Its lines are dropped so that the next frame shows the
    // settled order.
    RunFrames();
    Journal::Take();

    RunFrames();

    EXPECT_THAT(Journal::Take(), ElementsAre("B.Update", "D.Update", "F.Update", "A.Update", "C.Update", "E.Update",
                                             "B.Late", "D.Late", "F.Late", "A.Late", "C.Late", "E.Late"));
}

TEST_F(LifeCycle, CreationWaitsForTheFirstActivationAndHappensOnce) {
    const Ref<SceneObject> root = CreateObject("Root");
    // The root is switched off before anything is put below it, so the probes are added to an
    // inactive branch and receive no callback yet.
    root->SetActive(false);
    MakeProbe("B", MakeProbe("A", root)->Object());
    RunFrames();
    EXPECT_THAT(Journal::Take(), IsEmpty());

    root->SetActive(true);
    // SetActive calls back at once, without a frame. The whole branch is created before any of it
    // is enabled, so B already exists when A.Enable runs.
    EXPECT_THAT(Journal::Take(), ElementsAre("A.Create", "B.Create", "A.Enable", "B.Enable"));
    RunFrames();
    Time::SetScale(0);
    Journal::Take();

    // The second activation enables the probes again but repeats neither Create nor Start.
    root->SetActive(false);
    RunFrames();
    root->SetActive(true);
    RunFrames();
    EXPECT_THAT(Journal::Take(), ElementsAre("A.Disable", "B.Disable", "A.Enable", "B.Enable", "A.Update", "B.Update",
                                             "A.Late", "B.Late"));
}

TEST_F(LifeCycle, AnyCallbackMayDestroyItsOwnObjectOrItsParent) {
    for (const std::string_view when : {"Start", "Fixed", "Update", "Late", "Disable", "Destroy"}) {
        const Ref<SceneObject> parent = CreateObject("Parent");
        const Ref<Probe> probe = MakeProbe("A", parent);
        probe->OnCallback += Bind(probe, [&](std::string_view callback) {
            // The parent is destroyed at once, while the probe below it is still inside its own
            // callback. For "Disable" and "Destroy" this happens during a destruction that is
            // already under way.
            if (callback == when)
                DestroyImmediate(parent);
        });
        // The first frame has no fixed step, so one frame would not reach "Fixed".
        RunFrames(3);
        // Disable and Destroy do not come by themselves, so in those two rounds the probe is still
        // alive and has to be destroyed here. In the others the Ref is already empty.
        if (probe)
            Destroy(probe->Object());
        RunFrames();

        EXPECT_FALSE(parent) << when;
        const std::vector<std::string> lines = Journal::Take();
        // Destroying from within a destruction must not send the closing callbacks twice.
        EXPECT_EQ(std::ranges::count(lines, "A.Disable"), 1) << when;
        EXPECT_EQ(std::ranges::count(lines, "A.Destroy"), 1) << when;
    }
}

TEST_F(LifeCycle, AFailingCallbackIsLoggedWithItsPathAndTheFrameGoesOn) {
    const Ref<Probe> failing = MakeProbe("A", CreateObject("Level"));
    MakeProbe("B");
    // Following an empty Ref fails inside A's Update. The error must carry the path Level/A, and B
    // must still get its Update in that frame.
    failing->OnCallback += Unowned([](std::string_view callback) {
        if (callback == "Update")
            Ref<Probe>()->Name();
    });

    RunFrames();

    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Level/A: followed a null")));
    EXPECT_THAT(Journal::Take(), testing::Contains("B.Update"));
}

TEST_F(LifeCycle, QuittingPausesFirst) {
    MakeProbe("A");
    // No frame has run, so there is no Start. Create and Enable came when the component was added.
    Engine::Current().Quit();
    EXPECT_THAT(Journal::Take(), ElementsAre("A.Create", "A.Enable", "A.Pause", "A.Quit"));
}

TEST_F(LifeCycle, AHeldSceneActivatesWhenAllowedAndKeptObjectsOutliveTheirScene) {
    const auto load = Scenes().LoadAsync("Main", SceneMode::Additive);
    // Five frames are enough to load the scene, but it stays at HeldProgress and its objects
    // cannot be found until activation is allowed.
    load->AllowActivation = false;
    RunFrames(5);
    EXPECT_EQ(load->Progress(), SceneOperation::HeldProgress);
    EXPECT_FALSE(FindObject("A"));

    load->AllowActivation = true;
    ASSERT_TRUE(RunUntil([&] { return load->IsDone(); }));
    // With Main active, Kept is created in the scene that is about to be unloaded.
    // KeepAcrossScenes then saves it, while the loaded A goes.
    Scenes().SetActiveScene(*Scenes().Find("Main"));
    const Ref<SceneObject> kept = CreateObject("Kept");
    KeepAcrossScenes(*kept);
    const Ref<SceneObject> loaded = FindObject("A");
    ASSERT_TRUE(loaded);

    Scenes().Unload(Scenes().Find("Main"));
    EXPECT_FALSE(loaded);
    EXPECT_TRUE(kept && kept->IsActive());
}

TEST_F(LifeCycle, ReparentingKeepsTheWorldPose) {
    const Ref<SceneObject> parent = CreateObject("Parent");
    const Ref<SceneObject> child = CreateObject("Child");
    parent->SetPositionAndRotation({1, 2, 3}, FromEuler({0, 90, 0}));
    parent->SetLocalScale(Vector3(2));
    child->SetPosition({5, 2, 3});

    child->SetParent(parent);
    // The child is 4 units along x from the parent. Turned by 90 degrees, the parent's forward
    // axis points along x, and its scale of 2 halves the distance, so the local position is (0, 0,
    // 2). The local scale of 0.5 likewise undoes the parent's 2.
    EXPECT_LT(glm::distance(child->LocalPosition(), Vector3(0, 0, 2)), 1e-4f);
    EXPECT_LT(glm::distance(child->Forward(), Axis::Forward), 1e-4f);
    EXPECT_EQ(child->LocalScale(), Vector3(0.5f));

    parent->SetPosition({0, 0, 0});
    // The local (0, 0, 2) is now scaled and turned back from the origin: 2 times 2 along x.
    EXPECT_LT(glm::distance(child->Position(), Vector3(4, 0, 0)), 1e-4f);
    // The child already hangs below the parent, so this would close a loop.
    EXPECT_THROW(parent->SetParent(child), std::logic_error);
}

TEST_F(LifeCycle, AMoveReachesEveryDescendantWhicheverWereReadSince) {
    // Root > Arm > Hand, and Root > Leg. Each string lists what is read between two moves of the root.
    for (const std::string_view reads : {"", "H", "L", "HL", "A", "AL", "LH"}) {
        const Ref<SceneObject> root = CreateObject("Root");
        const Ref<SceneObject> arm = CreateObject("Arm", root);
        const Ref<SceneObject> hand = CreateObject("Hand", arm);
        const Ref<SceneObject> leg = CreateObject("Leg", root);
        arm->SetLocalPosition({1, 0, 0});
        hand->SetLocalPosition({0, 1, 0});
        leg->SetLocalPosition({0, 0, 1});
        // The reads differ from round to round, because reading one object must not leave its
        // parent, child or sibling with an old position after the next move.
        for (float x = 1; x <= 3; ++x) {
            root->SetPosition({x, 0, 0});
            for (const char read : reads)
                (read == 'H' ? hand : read == 'L' ? leg : arm)->Position();
        }
        root->SetPosition({10, 0, 0});
        // The root ends at x 10, and each local offset is added to that: Arm is at 11, Hand at 11
        // and one up, Leg at 10 and one forward.
        EXPECT_EQ(arm->Position(), Vector3(11, 0, 0)) << reads;
        EXPECT_EQ(hand->Position(), Vector3(11, 1, 0)) << reads;
        EXPECT_EQ(leg->Position(), Vector3(10, 0, 1)) << reads;
        DestroyImmediate(root);
    }
}

}  // namespace

}  // namespace throng
