/*
 * Puts mistakes into copies of the shipped game data and checks that the game refuses each one
 * with the file and line to mend and a message that says why. The shipped data is checked first
 * and must give no errors, so what comes later is due to the mistakes. Mistakes that cannot hide
 * or overwrite each other are put in together, and the game is booted once for each such batch.
 * Files stay replaced from one boot to the next, so the fixture remembers them and puts the
 * shipped text back.
 */
#include "engine/base/Files.h"
#include "framework/ui/screens/PopupBase.h"
#include "game/startup/GameDataCheck.h"
#include "support/MainSceneTest.h"
#include "support/TestFolders.h"

#include <algorithm>

namespace throng {

namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

/// A shipped file with one piece of its text replaced.
std::string Shipped(const std::string& path, std::string_view from, std::string_view to) {
    std::string text = ReadFile(ShippedAssetsFolder() / path).value();
    const std::size_t at = text.find(from);
    // If the shipped text has changed and the piece is gone, the test fails here with the path,
    // and the file is returned as it was. Only the first match is replaced, so the piece must be
    // long enough to pick out the right place.
    EXPECT_NE(at, std::string::npos) << path << " has no " << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

/// Beach1 with a finish of its own beside the one that it has from its base.
std::string WithSecondFinish() {
    std::string text = Shipped("Levels/Beach1.prefab", "set:\n  Finish: {position: [0, 0, 260]}\n", "");
    const std::string children = "children:\n";
    // The heading is replaced by itself and the new entry, which makes the second finish the first
    // child.
    return text.replace(text.find(children), children.size(),
                        children +
                            "  - {name: Finish, position: [0, 0, 260], children: [{template: Track/FinishLine}]}\n");
}

/// A popup that the game registers, whose template a test may leave out.
class HelpPopup : public PopupBase {};

// One test calls CheckedErrors many times, and each call boots the game anew.
class GameDataChecks : public MainSceneTest {
protected:
    void RegisterTypes(TypeRegistry& types) override {
        MainSceneTest::RegisterTypes(types);
        types.Add<HelpPopup>();
    }

    /// Of the shipped game with those files in place of its own, and the popup's template.
    std::vector<std::string> CheckedErrors(const std::vector<std::pair<std::string, std::string>>& files = {}) {
        UseShippedAssets();
        // The list is emptied as it is read, because the loop further down fills it again for this
        // call. Without this step the last batch's mistakes would be reported again.
        for (const std::string& path : std::exchange(_replaced, {}))
            AddFile(path, ReadFile(ShippedAssetsFolder() / path).value());
        // Written on each call, since one mistake spoils this very file and it has no shipped text
        // to go back to. It comes before the given files so that they can replace it.
        AddFile("Screens/HelpPopup.prefab", "extends: UI/Popup\ncomponents: {HelpPopup: {replaces: PopupBase}}");
        for (const auto& [path, text] : files) {
            AddFile(path, text);
            // Only a file with a shipped text can be restored. Any other would stay as it is for
            // the later calls.
            if (std::filesystem::exists(ShippedAssetsFolder() / path))
                _replaced.push_back(path);
        }
        Boot();
        const bool isSound = CheckGameData();
        std::vector<std::string> errors = TakeErrors();
        // The check's answer must agree with what it reported: true with no errors, false with at
        // least one.
        EXPECT_EQ(isSound, errors.empty());
        return errors;
    }

private:
    // Paths of shipped files that the last call replaced, to be restored by the next one.
    std::vector<std::string> _replaced;
};

TEST_F(GameDataChecks, APriceSpeedOrNameThatCannotBeIsRefusedWithItsFile) {
    // Shows that the shipped data gives no errors, without which the counts below would mean
    // nothing.
    EXPECT_THAT(CheckedErrors(), ElementsAre());

    struct Mistake {
        std::string Path;
        std::string Text;
        std::string Where;
        std::string Message;
        bool IsAcrossFiles = false;  ///< Weighed only once everything loads.
    };
    // A location added at its end.
    const std::string locations = ReadFile(ShippedAssetsFolder() / "Configs/Locations.asset").value();
    // Line numbers here refer to the file with the mistake in it, so an edit to a shipped file can
    // move them. The added location's line is worked out: it follows the last line break, so it is
    // their number plus one. Values that change by level are followed to the last level: a speed
    // of 440 that loses 50 a level is 440 - 20 × 50 = -560 at level 20, though it starts well
    // above 0.
    const Mistake mistakes[] = {
        // Buying would pay the player.
        {"Skins/Hats/Beanie.asset", Shipped("Skins/Hats/Beanie.asset", "value: 400", "value: -500"),
         "Skins/Hats/Beanie.asset:8:",
         "'value' is -500, but a price or an amount of a currency cannot be below 0: give 0 or more"},
        {"Configs/IdleCards.asset", Shipped("Configs/IdleCards.asset", "priceChangeValue: 50", "priceChangeValue: -10"),
         "Configs/IdleCards.asset:15:", "at level 20 the price is -90, but a price or an amount of a currency cannot"},
        {"Rewards/LevelWin.asset", Shipped("Rewards/LevelWin.asset", "amountToAdd: 40", "amountToAdd: -40"),
         "Rewards/LevelWin.asset:2:", "'amountToAdd' is -40, but a price or an amount of a currency cannot be below 0"},
        // The crowd would run backwards.
        {"Configs/IdleCards.asset",
         Shipped("Configs/IdleCards.asset", "startModificator: 440", "startModificator: -900"),
         "Configs/IdleCards.asset:16:", "'startModificator' is -900, but the crowd's speed must be above 0"},
        {"Configs/IdleCards.asset",
         Shipped("Configs/IdleCards.asset", "modificatorChangeValue: 10", "modificatorChangeValue: -50"),
         "Configs/IdleCards.asset:17:", "at level 20 the crowd's speed is -560, but it must be above 0"},
        {"Levels/Parts/Crowd.prefab",
         Shipped("Levels/Parts/Crowd.prefab", "boostMovingSpeed: 800", "boostMovingSpeed: 0"),
         "Levels/Parts/Crowd.prefab:20:", "boostMovingSpeed must be above 0"},
        // One name for two levels, or one id for two skins.
        {"Configs/Locations.asset", Shipped("Configs/Locations.asset", "{name: Beach2,", "{name: Beach1,"),
         "Configs/Locations.asset:23:", "the level 'Beach1' is listed at ", true},
        // A location that the campaign would pass by.
        {"Configs/Locations.asset", locations + "  - {locationName: Empty, levelInfos: []}\n",
         fmt::format("Configs/Locations.asset:{}:", std::ranges::count(locations, '\n') + 1),
         "this location lists no levels, and the campaign would pass it by", true},
        // A level whose finish the base cannot find, or finds twice.
        {"Levels/Beach1.prefab",
         Shipped("Levels/Beach1.prefab", "set:\n  Finish: {position: [0, 0, 260]}\n", "remove: [Finish]\n"),
         "Levels/Beach1.prefab:4: this removes 'Finish', and with it 'FinishTrigger', which the path 'FinishTrigger' "
         "at ",
         "Levels/Base.prefab:9 leads to: keep it, or put another object named 'FinishTrigger' in its place"},
        {"Levels/Beach1.prefab", WithSecondFinish(),
         "Levels/Beach1.prefab:5: this adds 'Finish', and with it a second 'FinishTrigger', where the path "
         "'FinishTrigger' at ",
         "Levels/Base.prefab:9 can lead to only one: remove one"},
        // One that the base's path does not reach.
        {"Levels/Beach1.prefab",
         Shipped("Levels/Beach1.prefab", "children:\n",
                 "children:\n  - {name: Goal, position: [0, 0, 120], components: {BoxCollider: {isTrigger: true}, "
                 "FinishTrigger: {}}}\n"),
         "Levels/Beach1.prefab:7:",
         "the level has two finishes: 'Goal' holds one, and its finishTriger names the one under 'Finish', but the "
         "crowd stops at whichever it meets first: remove one"},
        {"Skins/Hats/Cap.asset", Shipped("Skins/Hats/Cap.asset", "hat_cap", "hat_beanie"),
         "Skins/Hats/Cap.asset: the skinId 'hat_beanie' is that of ", "Skins/Hats/Beanie.asset too", true},
        {"Screens/HelpPopup.prefab", "extends: UI/Popup", "HelpPopup is a screen that code registers",
         "no template is named after it, so it fails when it is opened: add Screens/HelpPopup.prefab", true},
    };
    // Mistakes in files of their own are made together, each told once.
    std::vector<const Mistake*> batch;
    const auto check = [&] {
        std::vector<std::pair<std::string, std::string>> files;
        for (const Mistake* mistake : batch)
            files.emplace_back(mistake->Path, mistake->Text);
        const std::vector<std::string> errors = CheckedErrors(files);
        // The equal count rules out an error that no mistake accounts for, and a mistake that is
        // told twice. The loop below then ties each mistake to an error, in whatever order they
        // came.
        EXPECT_EQ(errors.size(), batch.size()) << testing::PrintToString(errors);
        for (const Mistake* mistake : batch)
            EXPECT_THAT(errors, Contains(AllOf(HasSubstr(mistake->Where), HasSubstr(mistake->Message))));
        batch.clear();
    };
    // The batch keeps pointers into the table, so this has to be a reference: a copy would be gone
    // by the time the batch is checked.
    for (const Mistake& mistake : mistakes) {
        // Two texts for one path would overwrite each other, and a mistake that stops a file from
        // loading would hide those weighed once everything loads. The hat, the first change to the
        // idle cards and the win reward thus go together, and the second change to the cards
        // starts a new batch.
        const bool isApart = std::ranges::any_of(batch, [&](const Mistake* other) {
            return other->Path == mistake.Path || other->IsAcrossFiles != mistake.IsAcrossFiles;
        });
        if (isApart)
            check();
        batch.push_back(&mistake);
    }
    // The loop checks a batch only when the next mistake does not fit in, so the last one is still
    // waiting here.
    check();
}

}  // namespace

}  // namespace throng
