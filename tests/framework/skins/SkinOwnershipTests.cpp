/*
 * Exercises ownership, progress, events and validation of skins through a handler and a reward
 * type made for these tests. Rewards are loaded by id, and collecting or using one changes state
 * that the handler also exposes, so a test can act through one and check through the other.
 * Several tests restart midway to see what was saved.
 */
#include "../levels/LevelsFixture.h"
#include "framework/economy/rewards/GroupRewardSO.h"
#include "framework/skins/SkinRewardSO.h"
#include "framework/skins/SkinsResourcesHandler.h"

namespace throng {

namespace {

class MaskHandler : public SkinsResourcesHandler<MaskHandler> {
public:
    std::string_view Prefix() const override { return "mask"; }
};

class MaskLook : public SkinInfo {};
class MaskReward : public SkinRewardSOBase<MaskHandler, MaskLook> {};

class Skins : public LevelsFixture {
protected:
    Skins() {
        for (const std::string id : {"Basic", "Spare", "Fox", "Owl", "Cat"}) {
            AddFile(id + ".asset", fmt::format(R"(
                type: MaskReward
                skin: {{skinId: {}}}
                skinType: Mask
                skinGetInfos: [{{type: PercentProgress, value: 100}}, {{type: Ads, value: 3}}])",
                                               id));
        }
        // Cat is available but in neither progress list, so it can be collected directly but is
        // not offered as the progress skin.
        AddConfig("masks", R"(
            type: SkinsResourcesConfig
            defaultSkins: [Basic, Spare]
            availableSkins: [Basic, Spare, Fox, Owl, Cat]
            firstPriorityProgressSkins: [Fox]
            availableProgressSkins: [Owl])");
    }

    void RegisterTypes(TypeRegistry& types) override {
        LevelsFixture::RegisterTypes(types);
        types.Add<MaskReward>();
    }

    static MaskHandler& Masks() { return MaskHandler::Instance(); }
    static Ref<MaskReward> Mask(std::string_view id) { return Assets().Load<MaskReward>(id); }
    // Adds to the percentage gathered so far instead of setting it. The text in the third argument
    // comes back as unlock_type in the unlock report.
    static void Fill(std::string_view id, int percent) {
        Mask(id)->Collect(SkinValue(percent, SkinGetType::PercentProgress, "percent_progress"), true);
    }
};

TEST_F(Skins, OwnershipProgressAndTheWornSkinSurviveARestart) {
    Boot();
    EXPECT_TRUE(Mask("Spare")->IsDefault());
    // Both defaults are owned from the start and the first one listed is worn, which leaves Fox,
    // Owl and Cat as the 3 not purchased.
    EXPECT_EQ(Mask("Basic")->CurrentSkinState(), SkinState::Used);
    EXPECT_EQ(Masks().NotPurchasedSkins().size(), 3u);
    Mask("Cat")->Collect();
    Mask("Cat")->Use();
    Fill(Masks().GetProgressSkin()->Id(), 40);
    QuitAndRestart();

    EXPECT_EQ(Mask("Cat")->CurrentSkinState(), SkinState::Used);
    EXPECT_EQ(Mask("Basic")->CurrentSkinState(), SkinState::Unlocked);
    EXPECT_EQ(Masks().LastProgressRewardId(), "Fox");
    EXPECT_EQ(Mask("Fox")->GetSkinProgressInfo(SkinGetType::PercentProgress).Value, 40);
    // Progress is kept apart for each way of getting a skin, so 40 percent leaves the Ads count at
    // 0.
    EXPECT_EQ(Mask("Fox")->GetSkinProgressInfo(SkinGetType::Ads).Value, 0);

    // The reset clears partial progress too, and the second restart shows that the cleared state
    // was saved.
    Masks().ReturnSkinsToDefault();
    QuitAndRestart();
    EXPECT_TRUE(Masks().IsUseDefaultSkin());
    EXPECT_EQ(Mask("Fox")->GetSkinProgressInfo(SkinGetType::PercentProgress).Value, 0);
}

TEST_F(Skins, FullProgressUnlocksTheSkinAndMovesOnToTheNext) {
    Boot();
    EXPECT_EQ(Masks().GetProgressSkin()->Id(), "Fox");
    Fill("Fox", 40);
    // 40 + 35 = 75 is still below the 100 that the asset asks for. The later 25 reaches it exactly
    // and unlocks the skin.
    Fill("Fox", 35);
    EXPECT_EQ(Mask("Fox")->CurrentSkinState(), SkinState::Locked);
    Fill("Fox", 25);
    EXPECT_EQ(Mask("Fox")->CurrentSkinState(), SkinState::Unlocked);
    // The counter returns to 0 on unlocking, so completion has to be read from the state and not
    // from the value.
    EXPECT_EQ(Mask("Fox")->GetSkinProgressInfo(SkinGetType::PercentProgress).Value, 0);
    EXPECT_EQ(Masks().GetProgressSkin()->Id(), "Owl");
    EXPECT_EQ(Masks().RefreshProgressSkin()->Id(), "Owl");
    Fill("Owl", 100);
    // Cat is still locked, yet with Fox and Owl owned there is no progress skin left and the
    // result is null.
    EXPECT_FALSE(Masks().GetProgressSkin());
}

TEST_F(Skins, EachUnlockIsReportedOnceAndDefaultSkinsNever) {
    Boot();
    Fill("Fox", 100);
    // Fox is already owned, so this Collect reports nothing more. Cat, collected without a
    // SkinValue, is reported as debug.
    Mask("Fox")->Collect();
    Mask("Cat")->Collect();
    QuitAndRestart();
    EXPECT_THAT(Reported("skin_unlock"),
                testing::ElementsAre(
                    R"({"skin_type":"mask","skin_name":"fox","skin_rarity":"common","unlock_type":"percent_progress"})",
                    R"({"skin_type":"mask","skin_name":"cat","skin_rarity":"common","unlock_type":"debug"})"));
}

TEST_F(Skins, UsingTheWornSkinAnnouncesNoChange) {
    Boot();
    std::string events;
    Masks().OnPreChangeUsedSkin += Unowned([&] { events += "leave " + Masks().UsedSkin() + ","; });
    Masks().OnChangeUsedSkin += Unowned([&](Ref<ISkinReward> skin) { events += "wear " + skin->Id() + ","; });
    // Using the worn skin skips the pre-change event but still raises OnChangeUsedSkin. For Spare,
    // the pre-change event comes while UsedSkin is still Basic, so a listener can read the
    // outgoing skin there.
    Mask("Basic")->Use();
    Mask("Spare")->Use();
    EXPECT_EQ(events, "wear Basic,leave Basic,wear Spare,");
}

TEST_F(Skins, AnUnknownSkinIsLoggedSavedAndNotWorn) {
    Boot();
    // An id without a skin behind it logs one error, but its ownership is stored. Use then leaves
    // Basic worn.
    Masks().AddResource(SkinValue("Gone"));
    EXPECT_EQ(TakeErrors().size(), 1u);
    Masks().Use("Gone");
    QuitAndRestart();
    EXPECT_TRUE(Masks().HasResource("Gone"));
    EXPECT_EQ(Masks().UsedSkin(), "Basic");
}

TEST_F(Skins, ARememberingGroupKeepsItsOfferUntilItIsOwned) {
    AddFile("Offer.asset", "{type: GroupRewardSO, shouldRememberReward: true, groupId: a, rewards: [Fox, Owl]}");
    const auto offer = [] { return Assets().Load<GroupRewardSO>("Offer")->Reward(); };
    Boot();
    offer()->Collect();
    EXPECT_EQ(offer()->Id(), "Owl");
    // Fox is first in the list and free again, but the remembered Owl stays on offer, even across
    // the restart.
    Mask("Fox")->UnCollect();
    QuitAndRestart();
    EXPECT_EQ(offer()->Id(), "Owl");
    Masks().Config()->UnlockAll();
    EXPECT_FALSE(offer());
}

TEST_F(Skins, ValidationNamesEachProblem) {
    AddFile("Coins.asset", "type: MainCurrencyRewardSO");
    AddFile("Twin.asset", "{type: MaskReward, skin: {skinId: Fox}}");
    // The index in the message counts from zero. Twin repeats the id Fox and has no skinGetInfos,
    // which accounts for the other two lines.
    AddFile("Bad.asset",
            "{type: SkinsResourcesConfig, availableSkins: [Fox, Coins, Twin], availableProgressSkins: [Twin]}");
    Boot();
    EXPECT_EQ(Masks().ValidateSkins(), "");
    EXPECT_EQ(Assets().Load<SkinsResourcesConfig>("Bad")->ValidateSkinsListWithResult(),
              "Coins in index 1 in not SkinRewardSO\n"
              "Duplicate id: Fox in 'Fox' and 'Twin'\n"
              "No setup progress info in progress skin Twin\n");
}

}  // namespace

}  // namespace throng
