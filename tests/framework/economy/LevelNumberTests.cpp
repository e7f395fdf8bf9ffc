#include "../levels/LevelsFixture.h"
#include "framework/core/pools/PoolUtils.h"
#include "framework/economy/numbers/AnimatedNumberInfoUiElement.h"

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
    Levels().DestroyCurrentLevel();
    EXPECT_FALSE(number->IsActive());

    Levels().CreateLevel();
    EXPECT_EQ(show("2"), number);
    RunSeconds(1.5f);
    EXPECT_EQ(PoolUtils::GetFromPool(number), number);
    Levels().DestroyCurrentLevel();
    EXPECT_TRUE(number->IsActive());
}

}  // namespace

}  // namespace throng
