/*
 * Checks how long a floating number belongs to its level or screen. The first test follows one
 * pooled number through two levels. The second feeds a money handler with show options, where an
 * Earnings object supplies the event that the handler listens to, and then counts the Text
 * components below the handler.
 */
#include "../levels/LevelsFixture.h"
#include "engine/canvas/graphics/Text.h"
#include "framework/core/pools/PoolUtils.h"
#include "framework/economy/numbers/AnimatedNumberInfoUiElement.h"
#include "framework/economy/numbers/CommonAddMoneyUiHandler.h"

namespace throng {

namespace {

using LevelNumber = LevelsFixture;

TEST_F(LevelNumber, GoesBackToItsPoolWithItsLevelAndOnlyWhileShown) {
    UseShippedAssets();
    AddFile("Prefabs/CommonLevelsManager.prefab", "components: {CommonLevelsManager: {}}");
    Boot();
    const auto show = [](std::string_view text) {
        const auto object = PoolUtils::GetFromPool(Assets().Load<SceneObject>("Economy/LevelFloatingNumber"));
        object->GetComponent<AnimatedNumberInfoUiElement>()->Initialize(text, Color{1, 1, 1, 1});
        return object;
    };

    Levels().CreateLevel();
    const Ref<SceneObject> number = show("1");
    // The test never gives the number back itself. Destroying the level does, which is why the
    // next show returns the same object.
    Levels().DestroyCurrentLevel();
    EXPECT_FALSE(number->IsActive());

    Levels().CreateLevel();
    EXPECT_EQ(show("2"), number);
    // After 1.5 seconds the number has finished and gone back by itself. It is then taken again
    // without Initialize, so destroying the second level must leave it active: the tie to the
    // level ends with the showing.
    RunSeconds(1.5f);
    EXPECT_EQ(PoolUtils::GetFromPool(number), number);
    Levels().DestroyCurrentLevel();
    EXPECT_TRUE(number->IsActive());
}

/// Show options that bring a source of earnings.
struct Earnings : ScreenBaseShowInfo, ICommonAddMoneyUiShowInfo {
    struct Source : Tracked, ICommonAddMoneyController {};
    std::unique_ptr<Source> Till = std::make_unique<Source>();

    Ref<ICommonAddMoneyController> AddMoneyController() const override { return Till ? Ref(*Till) : nullptr; }
};

using AddedMoney = LevelsFixture;

TEST_F(AddedMoney, FloatsOneNumberForEachSumWhileItsScreenShows) {
    UseShippedAssets();
    AddFile("Income.prefab", R"(
        components:
          RectTransform:
          CommonAddMoneyUiHandler: {animatedNumberPrefab: {template: Economy/FloatingNumber}, spawnIncomePoint: .})");
    Boot();
    const auto handler = Spawn<CommonAddMoneyUiHandler>("Income");
    const auto earnings = std::make_shared<Earnings>();
    handler->Initialize(nullptr);
    handler->Initialize(earnings);
    // A second Initialize with the same source must not subscribe twice, or the sum of 7 would
    // float two numbers.
    handler->Initialize(earnings);
    earnings->Till->OnMoneyAdd.Raise("7", Color{1, 1, 1, 1});
    // A hidden handler no longer listens, so raising 8 must not add a second Text.
    handler->Hide();
    earnings->Till->OnMoneyAdd.Raise("8", Color{1, 1, 1, 1});

    const std::vector<Ref<Text>> numbers = handler->Object().GetComponentsInChildren<Text>();
    ASSERT_EQ(numbers.size(), 1u);
    EXPECT_EQ(numbers.front()->GetText(), "+7");

    const auto nothing = std::make_shared<Earnings>();
    // Without Till the show info returns a null controller, which is reported. The null show info
    // passed at the start is not, since the list holds this one error.
    nothing->Till.reset();
    handler->Initialize(nothing);
    EXPECT_THAT(TakeErrors(),
                testing::ElementsAre("The money handler Income(Clone) has no money controller in its show info"));
}

}  // namespace

}  // namespace throng
