/*
 * Plays short levels with a simulated finger and checks where the crowd runs, who joins or leaves
 * it, and which gate of a row it takes. A typical test boots a track, starts the run, grows the
 * crowd to a known size, and then steers while the game runs for a time or until a condition
 * holds. Results are read from the crowd's centre, its lead and its members, and the centre can
 * differ from the lead. The crowd's size carries over from one gate to the next within a test, so
 * the order of the rows decides the numbers expected.
 */
#include "engine/physics/Rigidbody.h"
#include "framework/ui/texts/TextUniversal.h"
#include "game/characters/CharacterMovingController.h"
#include "game/characters/HealthComponent.h"
#include "game/characters/animation/CharacterAnimatorController.h"
#include "game/level/LevelsManager.h"
#include "game/track/Gate.h"
#include "support/Allocations.h"
#include "support/GameTest.h"

namespace throng {

namespace {

using Steering = GameTest;
using Membership = GameTest;
// The two gains differ so that the change in the member count alone tells which gate was taken: 1
// for the left, 2 for the right, and 3 if both had counted.
class Gates : public GameTest {
protected:
    /// Boots a level of rows that give 1 on the left and 2 on the right, the first at firstZ and each next one spacing
    /// metres on, with the pieces given, and its finish at finishZ.
    void BootRows(int count, int firstZ, int spacing, int finishZ, std::string pieces = "") {
        // With firstZ 20 and spacing 40, five rows lie at z = 20, 60, 100, 140 and 180. Their
        // names, Row0 and up, are what the tests find them by. Doubled braces come out of the
        // format as single ones.
        for (int i = 0; i < count; ++i)
            pieces += fmt::format("- {{name: Row{}, template: Track/GateRow, position: [0, 0, {}], "
                                  "set: {{Left/Gate: {{count: 1}}, Right/Gate: {{count: 2}}}}}}\n",
                                  i, firstZ + spacing * i);
        // The first 200 m of road are in the level text below. A finish at 240 needs this further
        // piece, which carries the road on to 250.
        if (finishZ > 200)
            pieces += "- {template: Track/Road50, position: [0, 0, 200]}\n";
        // The pieces go last because they are further entries of the children list.
        AddFile("Levels/Long.prefab", fmt::format("extends: Levels/PlainLevel\n"
                                                  "set: {{Finish: {{position: [0, 0, {}]}}}}\n"
                                                  "children:\n"
                                                  "- {{template: Track/Road200}}\n{}",
                                                  finishZ, pieces));
        BootLevel("Levels/Long");
    }
};

// The finger goes from 135 pixels left of its start to 135 right of it, 270 in all, and the crowd
// must follow by 4.5 m, which is 60 pixels to a metre. The second look, half a second later,
// catches a crowd that is still drifting or swings back.
TEST_F(Steering, AQuarterOfTheScreenMovesAThirdOfTheRoadAndSettles) {
    BootTrack();
    StartRunning();
    GrowCrowdTo(12);
    Steer(-135);
    RunSeconds(1);
    const float left = CrowdCenter().x;
    Steer(135);
    RunSeconds(0.4f);
    const float right = CrowdCenter().x;
    EXPECT_NEAR(right - left, 4.5f, 0.3f);
    RunSeconds(0.5f);
    EXPECT_NEAR(CrowdCenter().x, right, 0.2f);
}

// Frames come at 60 a second and physics steps at 50, so where the steps fall among a swipe's frames moves with every
// frame that went before, such as those that reading the level took.
TEST_F(Steering, ASwipeThatLiftsCarriesTheSameWhereverTheStepsFall) {
    AddFile("Levels/Long.prefab", "extends: Levels/PlainLevel\n"
                                  "set: {Finish: {position: [0, 0, 190]}}\n"
                                  "children:\n"
                                  "- {template: Track/Road200}");
    BootLevel("Levels/Long");
    StartRunning();
    GrowCrowdTo(20);
    std::vector<float> travels;
    // Six frames last as long as five physics steps, 0.1 s, so the pattern of steps among frames
    // repeats after six. Zero to five extra frames shift where the steps fall from one swipe to
    // the next.
    for (int framesBefore = 0; framesBefore < 6; ++framesBefore) {
        // Swipes alternate between right and left, so that the crowd does not work its way to the
        // road's edge, where its travel would be cut short.
        const float side = framesBefore % 2 == 0 ? 1.0f : -1.0f;
        // Until the members are back in their places.
        RunSeconds(1);
        RunFrames(framesBefore);
        const float start = CrowdCenter().x;
        for (int frame = 1; frame <= 9; ++frame)
            Steer(side * 135.0f * static_cast<float>(frame) / 9);
        // The finger lifts where the ninth move left it, so the lift adds no distance of its own.
        Release(FingerStart + Vector2(side * 135, 0));
        RunSeconds(0.5f);
        // Multiplying by the side makes travel to the left positive too, which the ratio below
        // relies on.
        travels.push_back(side * (CrowdCenter().x - start));
        Press(FingerStart);
    }
    // The bound is on the ratio, not on the distance: if the shortest swipe carries 2 m, the
    // longest must stay under 2.1 m.
    const auto [least, most] = std::ranges::minmax(travels);
    EXPECT_LT(most / least, 1.05f) << testing::PrintToString(travels);
}

// The finger sweeps 1030 pixels, far more than the road has room for. The lead may overshoot the
// side limit by a tenth, but the members are held to the limit itself.
TEST_F(Steering, TheCrowdKeepsToTheRoadAndStopsWithTheFinger) {
    BootTrack("- {template: Track/Recruits10, position: [1.5, 0, 1]}");
    StartRunning();
    GrowCrowdTo(20);
    Steer(-500);
    RunSeconds(0.3f);
    Steer(530);
    RunSeconds(0.6f);
    EXPECT_LE(Crowd().CrowdLead()->Position().x, 1.1f * Level().MaxSideOffset() + 0.01f);
    for (const Ref<RunningCharacter>& member : Crowd().CurrentCharacters())
        EXPECT_LE(member->Object().Position().x, Level().MaxSideOffset() + 0.01f);

    StopRunning();
    // A tenth of a second is allowed for coming to a halt, and only the drift after it counts.
    RunSeconds(0.1f);
    const float stoppedAt = CrowdCenter().z;
    RunSeconds(0.5f);
    EXPECT_NEAR(CrowdCenter().z, stoppedAt, 0.05f);
}

TEST_F(Steering, MembersKeepUpWithTheirSlots) {
    BootTrack();
    StartRunning();
    GrowCrowdTo(40);
    RunSeconds(1.5f);
    for (const CrowdElement& slot : Crowd().Formation().Elements()) {
        // A free slot has no member whose distance could be measured.
        if (slot.IsFree)
            continue;
        // A slot's position is an offset from the lead, so the place it stands for moves along
        // with the crowd.
        const Vector3 place = Crowd().CrowdLead()->Object().Position() + slot.PositionOfCenter;
        EXPECT_LT(glm::distance(slot.Character->Object().Position(), place), 1.5f);
    }
}

TEST_F(Steering, AWallHoldsMembersBackSidewaysButNotForwards) {
    // The box is centred on its position, so it spans x from 2 to 3 and z from 0 to 30. Its near
    // face is the x = 2 that members must stay short of.
    BootTrack("- {name: Wall, layer: Wall, position: [2.5, 1, 15], components: {BoxCollider: {size: [1, 2, 30]}}}");
    StartRunning();
    GrowCrowdTo(12);
    // The finger moves in small steps up to 350 pixels, so the crowd is pressed against the wall
    // by degrees and not in one leap.
    for (float pixels = 0; pixels < 360; pixels += 10)
        Steer(pixels);
    RunSeconds(1);
    // Without a member that is held back, the checks below could pass with the crowd nowhere near
    // the wall.
    EXPECT_TRUE(std::ranges::any_of(Crowd().CurrentCharacters(), [](const auto& member) { return member->IsStuck; }));
    for (const Ref<RunningCharacter>& member : Crowd().CurrentCharacters()) {
        EXPECT_LT(member->Object().Position().x, 2);
        EXPECT_NEAR(member->Object().Position().z, Crowd().CrowdLead()->Position().z, 3);
    }

    // The wall ends at z = 30, which leaves 8 m for the members to close up around the lead again.
    RunTo(38);
    EXPECT_NEAR(CrowdCenter().x, Crowd().CrowdLead()->Position().x, 0.5f);
}

TEST_F(Steering, SteadyRunningAllocatesNothing) {
    BootTrack("- {template: Track/GateRow, position: [0, 0, 49]}");
    StartRunning();
    GrowCrowdTo(20);
    // Ends before the save five seconds after start-up, whose writing allocates.
    RunSeconds(3.2f);
    // The counts must be equal, so a single allocation in this half second, about 30 frames and 25
    // physics steps, fails the test.
    const int before = AllocationCount();
    RunSeconds(0.5f);
    EXPECT_EQ(AllocationCount(), before);
}

TEST_F(Membership, TouchingOneFigureRecruitsItsGroupWithOneHint) {
    BootTrack("- {template: Track/Recruits10, position: [2.2, 0, 6]}");
    int hints = 0;
    LevelsManager::Instance()->OnGameInfo += Unowned([&hints] { ++hints; });
    StartRunning();
    // The wait ends as soon as anyone has joined, so the count of 11, the first runner and ten
    // recruits, shows that the whole group came at once and not one by one.
    ASSERT_TRUE(RunUntil([] { return Crowd().MemberCount() > 1; }, 2));
    EXPECT_EQ(Crowd().MemberCount(), 11);
    EXPECT_EQ(hints, 1);
}

TEST_F(Membership, TheDeadFreeTheirSlotsAndCannotReturn) {
    BootTrack();
    StartRunning();
    GrowCrowdTo(4);
    const Ref<RunningCharacter> victim = Crowd().CurrentCharacters()[1];
    // The slot is noted before the kill, to be compared with the one that the next newcomer gets.
    const Ref<CrowdElement> slot = victim->GetCrowdElement();
    victim->KillCharacter(CharacterKillType::Splat);
    // Neither a dead character nor one who is already a member may be counted again, so 4 less the
    // victim stays at 3 after both calls.
    Crowd().RecruitCharacter(*victim, false);
    Crowd().RecruitCharacter(*Crowd().CurrentCharacters()[0], false);
    EXPECT_EQ(Crowd().MemberCount(), 3);

    GrowCrowdTo(4);
    EXPECT_EQ(Crowd().CurrentCharacters().back()->GetCrowdElement(), slot);
}

TEST_F(Membership, AMemberBeyondTheLastSlotStillJoinsAndLeaves) {
    BootTrack();
    StartRunning();
    const int slots = static_cast<int>(Crowd().Formation().Elements().size());
    GrowCrowdTo(slots + 1);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("more members than its")));
    // The extra member is the last in the list and has no slot, so code that goes through the
    // members has to allow for an empty slot reference.
    EXPECT_FALSE(Crowd().CurrentCharacters().back()->GetCrowdElement());
    Crowd().RemoveCharacters(1, true);
    EXPECT_EQ(Crowd().MemberCount(), slots);
    // Removing one takes the member without a slot. Had it taken another, a slot would now be
    // free.
    EXPECT_TRUE(std::ranges::none_of(Crowd().Formation().Elements(), &CrowdElement::IsFree));
}

TEST_F(Membership, ADivisionsNewcomersJumpOutOfTheFirstMemberAndLandInTheirOwnPlaces) {
    BootTrack();
    StartRunning();
    Crowd().AddCharactersCountFromDivide(5, {1, 2}, 0.4f, 1);
    ASSERT_EQ(Crowd().MemberCount(), 6);
    // The body moves relative to its member, so a local position of zero means that it stands in
    // the member's own place. It is up in the air at 0.2 s and back down by 0.6 s.
    const SceneObject& body = *Crowd().CurrentCharacters().back()->GetCharacterAnimatorController()->Root();

    RunSeconds(0.2f);
    EXPECT_GT(body.LocalPosition().y, 0.5f);
    RunSeconds(0.4f);
    EXPECT_LT(glm::length(body.LocalPosition()), 0.001f);
}

TEST_F(Steering, AUnitingCrowdIgnoresTheFingerUntilTheModeEnds) {
    BootTrack();
    StartRun();
    RunFrames(5);
    const float start = CrowdCenter().z;
    Crowd().SetUniteMode(true);
    // The run is started while the mode is on and is not started again later, so the crowd that
    // sets off below does so from this same press.
    StartRunning();
    RunSeconds(0.5f);
    EXPECT_NEAR(CrowdCenter().z, start, 0.05f);

    Crowd().SetUniteMode(false);
    RunTo(start + 3);
}

TEST_F(Gates, EachKindChangesTheCrowdOnceAndTakesItsPairAlong) {
    // Each row works on what the one before it left: 1 + 9 = 10, × 3 = 30, × 1 = 30, / 4 = 7 with
    // the fraction dropped, - 2 = 5, × 0 = 0. A negative count with isPositive false still takes
    // members away and shows one minus sign.
    const struct {
        const char* Fields;
        const char* Text;
        int MembersAfter;
    } rows[] = {
        {"count: 9", "+9", 10},
        {"count: 3, isMultiply: true", "×3", 30},
        {"count: 1, isMultiply: true", "×1", 30},
        {"count: 4, isMultiply: true, isPositive: false", "/4", 7},
        {"count: -2, isPositive: false", "-2", 5},
        {"count: 0, isMultiply: true", "×0", 0},
    };
    std::string pieces;
    // Both gates of a row get the same fields, so the result does not depend on which is taken,
    // but a row that counted twice would show: the first would give 19.
    for (int i = 0; i < std::ssize(rows); ++i)
        pieces += fmt::format("- {{name: Row{0}, template: Track/GateRow, position: [0, 0, {1}], "
                              "set: {{Left/Gate: {{{2}}}, Right/Gate: {{{2}}}}}}}\n",
                              i, 6 + 7 * i, rows[i].Fields);
    BootTrack(pieces);
    // Straight down the middle, where both gates of a row are touched in the same step.
    StartRunning();
    for (int i = 0; i < std::ssize(rows); ++i) {
        const Ref<SceneObject> row = FindObject(fmt::format("Row{}", i));
        EXPECT_EQ(row->GetComponentInChildren<TextUniversal>()->GetText(), rows[i].Text);
        ASSERT_TRUE(RunUntil([&] { return !row->Find("Left")->IsActive(); }));
        EXPECT_FALSE(row->Find("Right")->IsActive());
        EXPECT_EQ(Crowd().MemberCount(), rows[i].MembersAfter) << rows[i].Text;
    }
}

// The first row asks for 1 × 2000 and is cut to 1000, and the second adds nothing to a full crowd.
// The error about slots is told once, although 700 members are without one.
TEST_F(Gates, StopAddingAtTheMostMembers) {
    BootTrack("- {name: Huge, template: Track/GateRow, position: [0, 0, 6], "
              "set: {Left/Gate: {count: 2000, isMultiply: true}, Right/Gate: {count: 2000, isMultiply: true}}}\n"
              "- {name: More, template: Track/GateRow, position: [0, 0, 13], "
              "set: {Left/Gate: {count: 9}, Right/Gate: {count: 9}}}");
    StartRunning();
    for (const char* row : {"Huge", "More"}) {
        ASSERT_TRUE(RunUntil([&] { return !FindObject(row)->Find("Left")->IsActive(); }));
        EXPECT_EQ(Crowd().MemberCount(), 1000) << row;
    }
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("more members than its 300 slots")));
}

// Desert6's last row: most of a wide crowd, and its counter, on the side of the gain, and its front across the line.
TEST_F(Gates, AWideCrowdTakesTheGateOnTheSideOfItsCentre) {
    const struct {
        int Members;
        float CentreX;
    } crowds[] = {{20, 0.5f}, {150, -1}, {150, 1}, {250, -0.5f}, {250, 2}};
    BootRows(std::ssize(crowds), 20, 40, 240);
    StartRunning();
    for (int i = 0; i < std::ssize(crowds); ++i) {
        GrowCrowdTo(crowds[i].Members);
        // The count is read and not taken from the table, since a gate may have left more than is
        // asked for next: after the second row the crowd has 151, and the third asks for 150.
        const int before = Crowd().MemberCount();
        const Ref<SceneObject> row = FindObject(fmt::format("Row{}", i));
        // The finger rests, and the crowd is held where a player would have steered it.
        ASSERT_TRUE(RunUntil([&] {
            const Vector3 lead = Crowd().CrowdLead()->Position();
            // The lead moves by half of what the centre still lacks, so with the centre at 1 and 2
            // wanted it shifts by 0.5. The members follow with a delay, and the correction is
            // repeated until the row is taken.
            Crowd().CrowdLead()->SetPosition(lead + Axis::Right * (crowds[i].CentreX - CrowdCenter().x) * 0.5f);
            return !row->Find("Left")->IsActive();
        }));
        EXPECT_NEAR(CrowdCenter().x, crowds[i].CentreX, 0.2f);
        EXPECT_EQ(Crowd().MemberCount() - before, crowds[i].CentreX < 0 ? 1 : 2)
            << crowds[i].Members << " members at x = " << crowds[i].CentreX;
    }
}

// The counter covers both lanes near the line, so the row shows which gate the crowd is bound for, and follows it
// across the line.
TEST_F(Gates, TheGateThatLightsUpIsTheOneTaken) {
    const struct {
        float CentreX;
        float LateCentreX;  ///< Where the crowd goes in the last metres.
    } crowds[] = {{-0.4f, -0.4f}, {0.4f, 0.4f}, {-0.6f, 0.3f}, {0.6f, -0.3f}};
    BootRows(std::ssize(crowds), 30, 35, 190, "- {name: Lone, template: Track/Gate, position: [0, 0, 160]}\n");
    StartRunning();
    GrowCrowdTo(150);
    for (int i = 0; i < std::ssize(crowds); ++i) {
        const Ref<SceneObject> row = FindObject(fmt::format("Row{}", i));
        const Ref<Gate> left = row->Find("Left")->GetComponent<Gate>();
        const Ref<Gate> right = row->Find("Right")->GetComponent<Gate>();
        const int before = Crowd().MemberCount();
        float shownFar = 0;
        float shownAtCrossing = 0;
        ASSERT_TRUE(RunUntil([&] {
            const float ahead = row->Position().z - CrowdCenter().z;
            // The crowd changes to its late place once its centre is within 6 m of the row, which
            // is what tests a change of mind.
            const float x = ahead > 6 ? crowds[i].CentreX : crowds[i].LateCentreX;
            const Vector3 lead = Crowd().CrowdLead()->Position();
            Crowd().CrowdLead()->SetPosition(lead + Axis::Right * (x - CrowdCenter().x) * 0.5f);
            // More than 25 m away no choice may show yet, and the largest value seen there must be
            // exactly 0.
            if (ahead > 25)
                shownFar = std::max(shownFar, std::abs(left->ChoiceShown()));
            // Returning before the reading below keeps the last choice shown before the gates
            // went, as it is the one that a player would have acted on.
            if (!row->Find("Left")->IsActive())
                return true;
            shownAtCrossing = left->ChoiceShown();
            // The two gates mirror each other: a positive value lights the left one, and the right
            // one then shows the same value negated.
            EXPECT_EQ(right->ChoiceShown(), -shownAtCrossing);
            return false;
        }));
        const bool tookLeft = Crowd().MemberCount() - before == 1;
        EXPECT_EQ(tookLeft, crowds[i].LateCentreX < 0) << "a centre at x = " << crowds[i].LateCentreX;
        // A crowd that crosses in its last metres has the new gate lit, if not yet in full.
        EXPECT_GT(tookLeft ? shownAtCrossing : -shownAtCrossing, crowds[i].CentreX == crowds[i].LateCentreX ? 0.9f : 0)
            << "a centre from x = " << crowds[i].CentreX << " to " << crowds[i].LateCentreX;
        EXPECT_EQ(shownFar, 0);
    }
    const Ref<Gate> lone = FindObject("Lone")->GetComponent<Gate>();
    ASSERT_TRUE(RunUntil([&] {
        // A gate with no partner leaves nothing to choose, so it must stay unlit all the way until
        // it is taken.
        EXPECT_EQ(lone->ChoiceShown(), 0);
        return !lone->Object().IsActive();
    }));
}

TEST_F(Gates, DividingByZeroIsRefusedWhereItIsWritten) {
    AddFile("Levels/Test.prefab", "extends: Levels/PlainLevel\n"
                                  "children:\n"
                                  "- {template: Track/Gate, components: {Gate: {count: 0, isMultiply: true, "
                                  "isPositive: false}}}");
    UseShippedAssets();
    Boot();
    EXPECT_FALSE(Assets().TryLoad<Template>("Levels/Test"));
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::AllOf(testing::HasSubstr("Levels/Test.prefab:3:"),
                                                                  testing::HasSubstr("a gate that divides needs"))));
}

}  // namespace

}  // namespace throng
