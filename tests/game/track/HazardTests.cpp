/*
 * Runs crowds into track pieces and checks how members die or come through, and what the player
 * can see of it. The tables of hazards and passages drive parameterised tests, and the last test
 * holds them, with the set of harmless pieces, against the asset folders, so that a new piece has
 * to be listed somewhere. The tests under Losses look at the numbers over the crowd and at the
 * picture itself, which two of them draw with and without chosen renderers to learn which pixels
 * those account for.
 */
#include "TrackTest.h"
#include "engine/base/Lab.h"
#include "engine/desktop/Window.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/render/WorldText.h"
#include "engine/scene/Objects.h"
#include "framework/ui/texts/TextUniversal.h"
#include "game/hud/CrowdRecruitCountElement.h"
#include "game/hud/ReadableLabel.h"
#include "game/skins/SkinKinds.h"
#include "game/track/EnemyParty.h"
#include "support/TestFolders.h"

#include <filesystem>
#include <set>

namespace throng {

namespace {

/// What a player sees of a death.
enum class Death { None, Splat, Limp, Thrown, Cut };

// The order of the checks decides the answer. The slicer is asked before the active flag, so a cut
// member counts as Cut whether or not its object is still active. Only a dead member that is
// neither cut nor hidden is told apart by the force of its last damage: above 0 is Thrown,
// otherwise Limp.
Death DeathOf(const RunningCharacter& member) {
    const Ref<HealthComponent> health = member.GetHealthComponent();
    if (health->IsAlive())
        return Death::None;
    if (health->CharacterSlicerSampleFast()->IsDead())
        return Death::Cut;
    if (!member.Object().IsActiveSelf())
        return Death::Splat;
    return health->LastDamageInfo().ForceMultiplier > 0 ? Death::Thrown : Death::Limp;
}

/// Each is met in its level of Samples/Traps, which throng-playtest --every-piece also runs, to see its losses told.
struct Hazard {
    std::string Piece;
    Death Kind;
    // True where even a boosted crowd loses someone. The test compares for equality, so a hazard
    // marked true fails when it spares everyone, just as one marked false fails when it kills.
    bool HarmsBoosted = false;
};

// The suite takes its test names from this text, so each name must be unique in the table and hold
// only letters, digits and underscores.
void PrintTo(const Hazard& hazard, std::ostream* out) {
    *out << hazard.Piece;
}

class Hazards : public TrackTest, public testing::WithParamInterface<Hazard> {
protected:
    /// Runs a crowd straight through the piece, and gives the deaths.
    std::vector<Death> RunThrough(bool isBoosted) {
        BootLevel("Samples/Traps/" + GetParam().Piece);
        // A copy of the member list, which shrinks as deaths are noted, while the crowd keeps its
        // own count.
        CrowdBase::Members living = SetOff(20);
        if (isBoosted)
            Level().ActivateBoost(10);

        // Each death is noted at once, since a body that is left behind is taken away.
        std::vector<Death> deaths;
        // A member is noted and erased within the same call, so no death is counted twice. The run
        // ends when nobody lives or the centre reaches z = 34. This is an EXPECT because an ASSERT
        // returns without a value, which a function that gives a vector cannot do.
        EXPECT_TRUE(RunUntil([&] {
            for (const Ref<RunningCharacter>& member : living) {
                if (const Death death = DeathOf(*member); death != Death::None)
                    deaths.push_back(death);
            }
            std::erase_if(living, [](const auto& member) { return DeathOf(*member) != Death::None; });
            return living.empty() || CrowdCenter().z >= PieceZ + 14;
        }));
        // Holds the crowd's own count against the deaths seen: with 3 deaths it must be 17.
        // Someone who drops out without dying, or who is dead but still counted, breaks the sum.
        EXPECT_EQ(Crowd().MemberCount(), 20 - std::ssize(deaths));
        return deaths;
    }
};

TEST_P(Hazards, KillInTheirOwnWay) {
    const std::vector<Death> deaths = RunThrough(/*isBoosted=*/false);
    // One death of the expected kind is enough; others may die in another way in the same run.
    EXPECT_THAT(deaths, testing::Contains(GetParam().Kind));
}

TEST_P(Hazards, SpareABoostedCrowdOrNot) {
    EXPECT_EQ(!RunThrough(/*isBoosted=*/true).empty(), GetParam().HarmsBoosted);
}

// Each name here is also a level in Samples/Traps, which RunThrough boots by that name.
const std::vector<Hazard> AllHazards{
    {"Spikes", Death::Splat},         {"Door", Death::Splat},           {"BrickWall", Death::Limp},
    {"BrickRow", Death::Splat},       {"MovingWall", Death::Splat},     {"Saw", Death::Cut},
    {"MovingSaw", Death::Cut},        {"Blades", Death::Cut},           {"AxePendulum", Death::Cut},
    {"BallPendulum", Death::Thrown},  {"PunchingGlove", Death::Thrown}, {"Gun", Death::Thrown},
    {"SideGun", Death::Thrown},       {"Bomb", Death::Thrown, true},    {"Pit", Death::Splat, true},
    {"Enemies5", Death::Splat, true},
};

INSTANTIATE_TEST_SUITE_P(Track, Hazards, testing::ValuesIn(AllHazards), testing::PrintToStringParamName());

using Losses = TrackTest;

TEST_F(Losses, WhatATrapTakesRisesAsOneNumberAndAGatesLossAsItsOwnAlone) {
    // Both gates take 3, so the loss is the same whichever side the crowd passes.
    BootPiece("Spikes", "",
              "- {template: Track/GateRow, position: [0, 0, 40], "
              "set: {Left/Gate: {count: 3, isPositive: false}, Right/Gate: {count: 3, isPositive: false}}}");
    SetOff(60);
    // The numbers over the crowd, each as it reads when it appears.
    std::vector<std::string> shown;
    // The elements seen in the previous call. They serve only to tell which ones are new.
    std::set<CrowdRecruitCountElement*> showing;
    ASSERT_TRUE(RunUntil([&] {
        std::set<CrowdRecruitCountElement*> now;
        for (const Ref<CrowdRecruitCountElement>& element :
             Crowd().Object().Find("Counter")->GetComponentsInChildren<CrowdRecruitCountElement>()) {
            // Text is read once, when an element first appears. One that goes and comes back later
            // is listed again, so a loss told in several numbers would make the list longer than
            // the two expected.
            if (now.insert(element.Get()).second && !showing.contains(element.Get()))
                shown.push_back(element->Object().GetComponentInChildren<TextUniversal>()->GetText());
        }
        showing = std::move(now);
        return CrowdCenter().z >= 50;
    })) << "stopped at z = "
        << CrowdCenter().z;
    // What is missing beyond the gate's 3 is the spikes' doing: with 48 left, 60 - 3 - 48 = 9, and
    // the first number must hold "-9<". The bracket ends the number, so "-90<" would not match.
    const int takenBySpikes = 60 - 3 - Crowd().MemberCount();
    // Had the spikes taken a single member, one number would prove nothing about losses being
    // summed.
    ASSERT_GT(takenBySpikes, 1);
    EXPECT_THAT(
        shown, testing::ElementsAre(testing::HasSubstr(fmt::format("-{}<", takenBySpikes)), testing::HasSubstr("-3<")));
}

TEST_F(Losses, ANumberNeverCoversTheLabelOfAGateAhead) {
    constexpr float GateZ = PieceZ + 14;
    BootPiece("PunchingGlove", "components: {BoxingGlove: {punchDuration: 5, delayBetweenPunches: 0.5}}",
              fmt::format("- {{template: Track/GateRow, position: [0, 0, {}], "
                          "set: {{Left/Gate: {{count: 2, isMultiply: true}}, Right/Gate: {{count: 20}}}}}}",
                          GateZ));
    SetOff(40);
    std::vector<Ref<WorldText>> labels;
    for (const Ref<WorldText>& text : FindComponents<WorldText>()) {
        if (text->Object().Name() == "Number")
            labels.push_back(text);
    }
    // One label for each gate of the row. Fewer would leave a gate unchecked in the loop below.
    ASSERT_EQ(labels.size(), 2u);
    int framesWithANumber = 0;
    ASSERT_TRUE(RunUntil([&] {
        for (const Ref<WorldText>& number : LevelMultiplicatorCrowdController::Current()
                                                ->Object()
                                                .Find("Counter")
                                                ->GetComponentsInChildren<WorldText>()) {
            // Numbers that cannot be seen are passed over: inactive, faded out, empty, or another
            // text under the counter.
            if (!number->Object().IsActive() || number->Alpha() <= 0 || number->Object().Name() != "Amount" ||
                number->Text().empty())
                continue;
            ++framesWithANumber;
            for (const Ref<WorldText>& label : labels) {
                // A gate that has been passed goes.
                if (!label->Object().IsActive())
                    continue;
                EXPECT_FALSE(ReadableLabel::ScreenRectOf(*number).Overlaps(ReadableLabel::ScreenRectOf(*label)))
                    << number->Text() << " over " << label->Text() << " with the crowd " << GateZ - CrowdCenter().z
                    << " m before the gate";
            }
        }
        // Stops 1 m short of the gate, at z = 33, so the gate's own effect on the crowd stays out
        // of the test.
        return CrowdCenter().z >= GateZ - 1 || Crowd().MemberCount() == 0;
    }));
    // Without this the test would pass when no number had shown at all.
    EXPECT_GT(framesWithANumber, 0);
}

/// The pixels that change when the renderers are hidden, less one at their edges, where the font's smoothing lies.
std::vector<bool> PixelsOf(const std::vector<Ref<Renderer>>& renderers, const std::function<Bitmap()>& draw) {
    // The scene must stand still between the two drawings, since whatever else changed would be
    // taken for the renderers' own pixels. No frame is run in between.
    const Bitmap shown = draw();
    for (const Ref<Renderer>& renderer : renderers)
        renderer->SetEnabled(false);
    const Bitmap hidden = draw();
    // Puts the scene back for the next call. Every renderer passed in ends up enabled, even one
    // that was disabled before.
    for (const Ref<Renderer>& renderer : renderers)
        renderer->SetEnabled(true);
    const auto differs = [&](int x, int y) {
        // Beyond the picture nothing differs, so a pixel on its border is never marked.
        if (x < 0 || y < 0 || x >= shown.Size.x || y >= shown.Size.y)
            return false;
        // The distance runs over all three channels: a change of 0.01 in each gives about 0.017
        // and is ignored, while 0.02 in each gives about 0.035 and counts.
        return glm::distance(shown.At(x, y).Rgb(), hidden.At(x, y).Rgb()) > 0.02f;
    };
    // Pixels holds four entries for each pixel, and the result one flag, row by row: the pixel (x,
    // y) is at y * width + x.
    std::vector<bool> pixels(shown.Pixels.size() / 4);
    for (int y = 0; y < shown.Size.y; ++y) {
        for (int x = 0; x < shown.Size.x; ++x)
            pixels[y * shown.Size.x + x] =
                differs(x, y) && differs(x - 1, y) && differs(x + 1, y) && differs(x, y - 1) && differs(x, y + 1);
    }
    return pixels;
}

TEST_F(Losses, AnEnemysCountBehindAGateIsHiddenByTheGatesNumber) {
    // As on the road of Beach2, where the count of the party behind the +10 showed over it.
    BootTrack("- {template: Track/GateRow, position: [0, 0, 36], "
              "set: {Left/Gate: {count: 10}, Right/Gate: {count: 2, isMultiply: true}}}\n"
              "- {template: Track/Enemies5, position: [-2.5, 0, 58]}");
    // Declared before the renderer and so destroyed after it.
    const Window window{{.IsOffscreen = true}};
    FrameRenderer renderer;
    const auto draw = [&] {
        renderer.Draw({540, 960});
        return renderer.ReadPixels();
    };
    std::vector<Ref<Renderer>> number;
    for (const Ref<WorldText>& text : FindComponents<WorldText>()) {
        if (text->Object().Name() == "Number" && text->Text() == "+10")
            number.push_back(text);
    }
    // Exactly one, or the pixels below could belong to another gate's number.
    ASSERT_EQ(number.size(), 1u);
    const std::vector<Ref<EnemyParty>> parties = FindComponents<EnemyParty>();
    ASSERT_EQ(parties.size(), 1u);
    const std::vector<Ref<Renderer>> badge = parties[0]->Object().Find("Counter")->GetComponentsInChildren<Renderer>();
    ASSERT_FALSE(badge.empty());

    // Hiding something that is covered changes nothing in the picture. So where the gate's number
    // lies over the badge, the badge has no pixels of its own, and the two sets share none.
    const std::vector<bool> ofNumber = PixelsOf(number, draw);
    const std::vector<bool> ofBadge = PixelsOf(badge, draw);
    int badgeShown = 0;
    int badgeOverNumber = 0;
    for (std::size_t pixel = 0; pixel < ofBadge.size(); ++pixel) {
        badgeShown += ofBadge[pixel];
        badgeOverNumber += ofBadge[pixel] && ofNumber[pixel];
    }
    EXPECT_GT(badgeShown, 0) << "the badge is out of sight, and the test shows nothing";
    EXPECT_EQ(badgeOverNumber, 0) << "of the number's pixels, the badge behind it changes some";
}

// An orange crowd nearly vanished over Candy4's lava. Every pit holds the same lava, and beside a bridge it lies along
// the crowd.
TEST_F(Losses, EverySoldColourStandsOutFromTheLavaBesideABridge) {
    BootPiece("BridgePit");
    const Window window{{.IsOffscreen = true}};
    FrameRenderer renderer;
    const auto draw = [&] {
        renderer.Draw({540, 960});
        return renderer.ReadPixels();
    };
    const CrowdBase::Members members = SetOff(20);
    // Brings the crowd to z = 24, 4 m past the piece's origin, and halts it there, so that every
    // colour is judged at the same spot.
    RunTo(PieceZ + 4);
    StopRunning();
    RunSeconds(0.5f);
    std::vector<Ref<Renderer>> bodies;
    for (const Ref<RunningCharacter>& member : members)
        bodies.push_back(member->Object().FindDescendant("Body")->GetComponent<Renderer>());
    std::vector<Ref<Renderer>> lava;
    for (const Ref<MeshRenderer>& renderer : Piece().GetComponentsInChildren<MeshRenderer>()) {
        if (renderer->Object().Name() == "Surface")
            lava.push_back(renderer);
    }
    ASSERT_FALSE(lava.empty());

    for (const Ref<RewardSO>& reward : ColorSkinResourceHandler::Instance().AvailableSkins()) {
        SCOPED_TRACE(reward->Name());
        for (const Ref<RunningCharacter>& member : members)
            member->SetCharacterColorType(LookOf<ColorSkinInfo>(reward.As<ISkinReward>())->CharacterColorType);
        RunFrames(1);
        // Five drawings for each colour: this one, and two in each call of PixelsOf. All show the
        // same frame, so the flags fit the colours read from this picture.
        const Bitmap shown = draw();
        const std::vector<bool> ofBodies = PixelsOf(bodies, draw);
        const std::vector<bool> ofLava = PixelsOf(lava, draw);
        // The lava within a crowd's half breadth of the bodies, as the eye takes them in together.
        Vector2Int low = shown.Size;
        // The corners start the wrong way round, low at the picture's size and high at 0, so the
        // first body pixel sets both.
        Vector2Int high{0, 0};
        Vector3 sum{};
        int count = 0;
        for (int y = 0; y < shown.Size.y; ++y) {
            for (int x = 0; x < shown.Size.x; ++x) {
                if (!ofBodies[y * shown.Size.x + x])
                    continue;
                low = glm::min(low, Vector2Int(x, y));
                high = glm::max(high, Vector2Int(x, y));
                sum += shown.At(x, y).Rgb();
                ++count;
            }
        }
        ASSERT_GT(count, 0) << "no member is in sight";
        // One mean colour stands for the whole crowd, with its shading included.
        const Vector3 body = sum / static_cast<float>(count);
        // Half the box's size is added on each side: bodies from x = 200 to 300 give a margin of
        // 50 and a search from 150 to 350, which the loops clamp to the picture.
        const Vector2Int margin = (high - low) / 2;
        std::vector<double> contrasts;
        for (int y = std::max(0, low.y - margin.y); y <= std::min(shown.Size.y - 1, high.y + margin.y); ++y) {
            for (int x = std::max(0, low.x - margin.x); x <= std::min(shown.Size.x - 1, high.x + margin.x); ++x) {
                if (ofLava[y * shown.Size.x + x] && !ofBodies[y * shown.Size.x + x])
                    contrasts.push_back(DeltaE(Color(body.x, body.y, body.z), shown.At(x, y)));
            }
        }
        ASSERT_FALSE(contrasts.empty()) << "no lava is in sight beside the crowd";
        // The tenth of the lava nearest to the crowd's colour, so that a few glints do not decide.
        const auto tenth = contrasts.begin() + std::ssize(contrasts) / 10;
        // Puts the right value at that place and leaves the rest unsorted. With 250 contrasts it
        // is the one at index 25, so 25 pixels may lie nearer to the crowd's colour; with fewer
        // than ten it is the nearest of all.
        std::ranges::nth_element(contrasts, tenth);
        EXPECT_GE(*tenth, 30) << "CIE76 of the crowd against the lava beside it";
    }
}

/// A piece with a safe way through, straight ahead.
struct Passage {
    std::string Piece;
    // Further keys for the piece's line in the level, as BootPiece takes them. Empty leaves the
    // piece as its prefab has it.
    std::string Keys{};
};

void PrintTo(const Passage& passage, std::ostream* out) {
    *out << passage.Piece;
}

class Passages : public TrackTest, public testing::WithParamInterface<Passage> {};

TEST_P(Passages, LetASmallCrowdThroughUnharmed) {
    BootPiece(GetParam().Piece, GetParam().Keys);
    const CrowdBase::Members members = SetOff(12);
    // This also returns when nobody is left, so the count below has to be checked first.
    RunPast(PieceZ + 22);

    EXPECT_EQ(Crowd().MemberCount(), 12);
    // Being alive is not enough: a member held up by the piece would be left behind the centre,
    // and a crowd still in the air or sunk would be off y = 0.
    for (const Ref<RunningCharacter>& member : members)
        EXPECT_LT(glm::distance(member->Object().Position(), CrowdCenter()), 2.5f);
    EXPECT_NEAR(CrowdCenter().y, 0, 0.1f);
}

// MovingWall is among the hazards too. Here its ends are set 1 m apart, from -0.5 to 0.5.
const std::vector<Passage> AllPassages{
    {"ButtonDoor"},
    {"ButtonWall"},
    {"BridgePit"},
    {"JumpPit"},
    {"WideJump"},
    {"Slide"},
    {"Crate"},
    {"Barrel"},
    {"MovingPlatform", "set: {From: {position: [-1, 0, 5]}, To: {position: [1, 0, 5]}}"},
    {"MovingWall", "set: {From: {position: [-0.5, 0, 0]}, To: {position: [0.5, 0, 0]}}"},
};

INSTANTIATE_TEST_SUITE_P(Track, Passages, testing::ValuesIn(AllPassages), testing::PrintToStringParamName());

/// Pieces that take nobody, or take as a piece of their kind that is tried does.
const std::set<std::string, std::less<>> Harmless{
    "Boost",     "Button",     "Coin",        "CoinCurve",   "CoinCurveLeft", "CoinLine", "CoinRow",    "DestroyButton",
    "FightView", "FinishLine", "Gate",        "GateRow",     "Jump",          "Key",      "Recruits10", "Recruits3",
    "Recruits5", "Road",       "Road100",     "Road20",      "Road200",       "Road50",   "Enemies10",  "Enemies20",
    "Enemies35", "Enemies50",  "EnemyLine24", "EnemyLine48", "WideJumpPit"};

TEST(Track, EveryPieceIsTriedAsAHazardOrAPassageOrKnownHarmless) {
    // Only files without an entry are caught here. An entry without its file shows when its own
    // test boots the level.
    for (const auto& file : std::filesystem::directory_iterator(ShippedAssetsFolder() / "Samples/Traps")) {
        const std::string name = file.path().stem().string();
        EXPECT_TRUE(name == "Base" || std::ranges::find(AllHazards, name, &Hazard::Piece) != AllHazards.end())
            << "Samples/Traps/" << name << " is the level of a trap that is not among the hazards";
    }
    // The iterator does not go into subfolders, so the prefabs in Track/Parts need no entry.
    for (const auto& file : std::filesystem::directory_iterator(ShippedAssetsFolder() / "Track")) {
        if (file.path().extension() != ".prefab")
            continue;
        const std::string name = file.path().stem().string();
        const bool isTried = std::ranges::find(AllHazards, name, &Hazard::Piece) != AllHazards.end() ||
                             std::ranges::find(AllPassages, name, &Passage::Piece) != AllPassages.end() ||
                             Harmless.contains(name);
        EXPECT_TRUE(isTried) << name
                             << " is a new piece: try it among the passages, or among the hazards with a level in "
                                "Samples/Traps that sets it in a straight crowd's way";
    }
}

}  // namespace

}  // namespace throng
