/*
 * Checks what characters wear and how they are coloured, using the shipped skins and colour
 * settings. Skins are put on through their reward assets, and the result is read back from the
 * objects hanging at named points of the body and from the material's name. The choice of skin is
 * shared by the crowd, so one call dresses members already present and those that come later. The
 * last tests look at the colour settings alone, including how a boss colour is picked against a
 * crowd.
 */
#include "engine/animation/AnimationClip.h"
#include "engine/base/Lab.h"
#include "engine/data/FieldCodec.h"
#include "engine/data/Formats.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Texture.h"
#include "game/characters/CharacterTest.h"
#include "game/characters/looks/CharacterVisualController.h"
#include "game/settings/CharacterColorSettings.h"
#include "game/skins/SkinKinds.h"

#include <functional>
#include <set>

namespace throng {

namespace {

class Looks : public CharacterTest {
protected:
    static void Use(const std::string& skin) { Assets().Load<RewardSO>("Skins/" + skin).As<ISkinReward>()->Use(); }

    // Joins the names of all objects at the point. An empty result means that nothing is worn, and
    // a leftover item would show up as a second name, so one comparison checks both presence and
    // replacement.
    static std::string WornAt(Ref<RunningCharacter> character, std::string_view point) {
        std::string names;
        for (const Ref<SceneObject>& object : character->Object().FindDescendant(point)->Children())
            names += object->Name();
        return names;
    }

    static std::string PaintOf(Ref<RunningCharacter> character) {
        return character->Object().FindDescendant("Body")->GetComponent<Renderer>()->SharedMaterial()->Name();
    }
};

TEST_F(Looks, ASetBringsAndTakesItsOwnThingsButLeavesThePlayersChoice) {
    const auto member = Add("Member");
    const auto neutral = Add("Neutral", {5, 0, 0});
    const auto enemy = Add("Enemy", {-5, 0, 0});
    // The colour is chosen before the set, so the set's purple covers it. A colour chosen after a
    // set wins instead, as the recruit test shows.
    Use("Colors/Green");
    Use("Sets/King");
    EXPECT_EQ(WornAt(member, "HatPoint"), "Crown(Clone)");
    EXPECT_EQ(WornAt(member, "CloakPoint"), "Royal(Clone)");
    EXPECT_TRUE(member->Object().FindDescendant("Costume")->IsActive());
    EXPECT_EQ(PaintOf(member), "Purple");
    // Paint and hat are joined into one string, so equality with the paint's name alone also
    // proves that there is no hat.
    EXPECT_EQ(PaintOf(neutral) + WornAt(neutral, "HatPoint"), "Neutral");
    EXPECT_EQ(PaintOf(enemy) + WornAt(enemy, "HatPoint"), "Red");

    // The cap is picked by hand while the King set is on, so the change to Classic takes off the
    // cloak and costume but leaves the cap.
    Use("Hats/Cap");
    Use("Sets/Classic");
    EXPECT_EQ(WornAt(member, "HatPoint"), "Cap(Clone)");
    EXPECT_EQ(WornAt(member, "CloakPoint"), "");
    EXPECT_FALSE(member->Object().FindDescendant("Costume")->IsActive());
    // Classic brings its own blue; the green from before the King set does not come back.
    EXPECT_EQ(PaintOf(member), "Blue");
}

TEST_F(Looks, AChosenColourWinsOverTheSetsOnOldAndNewMembers) {
    const auto earlier = Add("Member");
    Use("Colors/Pink");
    EXPECT_EQ(PaintOf(earlier), "Pink");
    // The second member is created after the choice and must pick it up without another call to
    // Use.
    EXPECT_EQ(PaintOf(Add("Member", {3, 0, 0})), "Pink");
}

TEST_F(Looks, ARecruitIsDressedLikeTheCrowdAsItJoins) {
    Use("Sets/King");
    Use("Colors/Green");
    const auto recruit = Add("Neutral");
    // The choices are already in force, but a neutral must not show them before it joins.
    EXPECT_EQ(PaintOf(recruit) + WornAt(recruit, "HatPoint"), "Neutral");

    recruit->SetCharacterTeam(CharacterTeam::Player);
    // Read straight after the team changes, so the dressing has to be complete within
    // SetCharacterTeam. The paint is green and not the set's purple, because the colour was chosen
    // last.
    EXPECT_EQ(WornAt(recruit, "HatPoint"), "Crown(Clone)");
    EXPECT_EQ(WornAt(recruit, "CloakPoint"), "Royal(Clone)");
    EXPECT_TRUE(recruit->Object().FindDescendant("Costume")->IsActive());
    EXPECT_EQ(PaintOf(recruit), "Green");
}

TEST_F(Looks, GlovesGoOnBothHandsAndReplaceTheOldPair) {
    const auto member = Add("Member");
    member->VisualController()->SetGloves();
    Use("Gloves/Spiked");
    // The first call put on the default pair. This one must remove it, or the hand would hold two
    // objects and their joined names would not match.
    member->VisualController()->SetGloves();
    EXPECT_EQ(WornAt(member, "LeftHand"), "Spiked(Clone)");
    EXPECT_EQ(WornAt(member, "RightHand"), "Spiked(Clone)");
}

TEST_F(Looks, EverySkinOnOfferHasItsOwnIconAndShowsWhenWorn) {
    const auto member = Add("Member");
    CharacterAnimatorController& animator = *member->GetCharacterAnimatorController();
    bool hasHit = false;
    animator.OnAttackEvent += Unowned([&] { hasHit = true; });

    // A hidden costume gives an empty look, so at most one skin may go without a costume before
    // the set reports a duplicate.
    const auto body = [&] {
        const Ref<SceneObject> costume = member->Object().FindDescendant("Costume");
        return costume->IsActive() ? costume->GetComponent<SkinnedMeshRenderer>()->GetMesh()->Name() : "";
    };
    const auto gloves = [&] {
        member->VisualController()->SetGloves();
        return WornAt(member, "RightHand");
    };
    // Plays the attack and waits for its hit event, because a clip without one would leave a fight
    // waiting. The returned name comes from the skin in use, after time for the attack to end.
    const auto fatality = [&] {
        hasHit = false;
        animator.SpecialAttack();
        EXPECT_TRUE(RunUntil([&] { return hasHit; }, 2)) << "a fight would never end";
        RunSeconds(1.5f);
        return LookOf<FatalitySkinInfo>(FatalitySkinResourceHandler::Instance().UsedSkinReward())
            ->AnimationClip->Name();
    };
    // Pairs each skin handler with a way to read what is worn. The functions capture local
    // variables by reference and are valid only inside this test.
    const struct {
        SkinsHandlerBase& Handler;
        std::function<std::string()> Worn;
    } kinds[] = {
        {DefaultSkinResourceHandler::Instance(), body},
        {ColorSkinResourceHandler::Instance(), [&] { return PaintOf(member); }},
        {HatsSkinResourceHandler::Instance(), [&] { return WornAt(member, "HatPoint"); }},
        {CloaksSkinResourceHandler::Instance(), [&] { return WornAt(member, "CloakPoint"); }},
        {GlovesSkinResourceHandler::Instance(), gloves},
        {FatalitySkinResourceHandler::Instance(), fatality},
    };

    for (const auto& [handler, worn] : kinds) {
        EXPECT_EQ(handler.ValidateSkins(), "");
        // Both sets start empty for each kind, so icons and looks must differ within a kind but
        // may repeat between kinds.
        std::set<std::string> icons;
        std::set<std::string> looks;
        for (const Ref<RewardSO>& reward : handler.AvailableSkins()) {
            const auto skin = reward.As<ISkinReward>();
            SCOPED_TRACE(skin->Id());
            skin->Collect();
            skin->Use();
            RunFrames();
            // Stops the test here because the next line reads the sprite's name.
            ASSERT_TRUE(skin->GetSprite());
            EXPECT_TRUE(icons.insert(skin->GetSprite()->Name()).second) << "has another skin's icon";
            // The insertion reports false for a name already present, which is how a duplicate is
            // found.
            EXPECT_TRUE(looks.insert(worn()).second) << "looks like another skin";
        }
        // Goes back to the default so that the last skin tried does not affect how the next kind
        // looks.
        handler.UseDefault();
    }
}

TEST_F(Looks, EveryColourHasItsMaterialAndEffects) {
    for (const EnumEntry& entry : EnumEntries<CharacterColorType>()) {
        const auto type = static_cast<CharacterColorType>(entry.Value);
        const CharacterColorInfo& color = CharacterColorSettings::Current().ColorByType(type);
        const bool isComplete = color.MainMaterial && color.LandingParticle && color.SliceParticle &&
                                color.GateSpawnParticle && color.StepParticle && color.JoinParticle &&
                                color.HitParticles.size() == 2 && color.GetHitParticles.size() == 2;
        // Storage is the one colour that must be incomplete. The comparison works both ways, so a
        // full set of assets for Storage would fail as well.
        EXPECT_EQ(isComplete, type != CharacterColorType::Storage) << entry.Name;
    }
}

TEST_F(Looks, TheBossStandsApartFromEveryCrowdItFights) {
    const CharacterColorSettings& colours = CharacterColorSettings::Current();
    for (const Ref<RewardSO>& reward : ColorSkinResourceHandler::Instance().AvailableSkins()) {
        const CharacterColorType crowd = LookOf<ColorSkinInfo>(reward.As<ISkinReward>())->CharacterColorType;
        // The boss's colour is drawn at random.
        for (int draw = 0; draw < 20; ++draw) {
            // If no colour were found, value() would throw and the test would fail. Repeating the
            // draw 20 times makes a bad candidate likely to turn up.
            const CharacterColorType boss = colours.BossColorAgainst(crowd).value();
            // DeltaE measures how different two colours look, so similar names or values in the
            // settings do not matter, only the visible distance.
            EXPECT_GE(DeltaE(colours.ColorByType(boss).Color, colours.ColorByType(crowd).Color), 30)
                << EnumName(boss) << " against " << reward->Name();
        }
    }
}

TEST_F(Looks, ABossWithNoColourApartFromTheCrowdsTakesTheFarthestOtherOrKeepsItsOwn) {
    // Orange and PurpleOrange stand less than bossLeastDifference apart.
    const std::string colours = "colorInfos: [{type: Orange, color: '#ff8a1e'}, {type: PurpleOrange, color: "
                                "'#ff9a2e'}, {type: Blue, color: '#1e96ff'}]\n";
    // The crowd is Orange in all three cases. With Orange alone there is no other colour and the
    // result is empty; with PurpleOrange added, that is taken although it is close; with Blue in
    // the list, Blue wins although it stands last.
    const struct {
        std::string_view BossColors;
        std::optional<CharacterColorType> Boss;
    } cases[] = {
        {"[Orange]", std::nullopt},
        {"[Orange, PurpleOrange]", CharacterColorType::PurpleOrange},
        {"[PurpleOrange, Orange, Blue]", CharacterColorType::Blue},
    };
    for (const auto& [bossColors, boss] : cases) {
        SCOPED_TRACE(bossColors);
        CharacterColorSettings settings;
        ReadContext context;
        // The text sets only the colours and the list of boss colours, so the least difference
        // keeps the value of a freshly made settings object.
        ReadRecord(settings, ParseYaml(colours + "bossColors: " + std::string(bossColors), "Colors.asset"), context);
        EXPECT_EQ(settings.BossColorAgainst(CharacterColorType::Orange), boss);
    }
}

}  // namespace

}  // namespace throng
