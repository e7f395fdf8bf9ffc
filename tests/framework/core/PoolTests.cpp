/*
 * Checks two kinds of object pool. The ordinary one deactivates returned instances and keeps them
 * under a holder of its own; the optimized one leaves them active, moves them to a resting
 * position and tells them to switch themselves. Tests take an instance, return it and take again,
 * and recognise reuse by getting the same reference back.
 */
#include "framework/core/pools/OptimizedPoolManager.h"
#include "framework/core/pools/PoolManager.h"
#include "framework/core/pools/PoolUtils.h"
#include "support/FrameworkTest.h"

namespace throng {

namespace {

// Placed ahead of Spark on the original below, so the pool cannot simply take the first component
// it meets.
struct Trail : Component {};

struct Spark : Component, IOptimizedPoolEntity {
    bool IsLit = false;

    void SwitchPoolObjectActivity(bool isActive) override { IsLit = isActive; }
};

class Pools : public FrameworkTest {
protected:
    // The scale of 2 differs from the usual 1, so a reset to the template can be told from a reset
    // to the default.
    void SetUp() override {
        AddFile("Coin.prefab", "scale: 2");
        Boot();
        _coin = Assets().Load<SceneObject>("Coin");
    }

    // Counts the coins lying in the pool. Those handed out are not included.
    int RestingCoins() { return PoolManager::Instance()->PoolForObject(_coin)->AvailableObjectsCount(); }

    Ref<SceneObject> _coin;
};

TEST_F(Pools, AnInstanceComesBackAtTheAskedPoseWithTheTemplatesScale) {
    const Ref<SceneObject> first = PoolUtils::GetFromPool(_coin);
    // Spoils the scale, so that the 2 expected at the end must have been restored by the pool.
    first->SetLocalScale(Vector3(0));
    PoolUtils::ReturnToPool(first);
    EXPECT_FALSE(first->IsActive());
    EXPECT_EQ(first->Parent()->Name(), "CoinPool");

    const Ref<SceneObject> holder = CreateObject("Holder");
    holder->SetPosition({5, 0, 0});
    EXPECT_EQ(PoolManager::Instance()->GetFromPool(_coin, {1, 2, 3}, Quaternion(), holder), first);
    EXPECT_TRUE(first->IsActive());
    EXPECT_EQ(first->Path(), "Holder/Coin");
    // The asked position is in world space. Taken as local it would be at x = 6 under this holder.
    EXPECT_EQ(first->Position(), Vector3(1, 2, 3));
    EXPECT_EQ(first->LocalScale(), Vector3(2));
}

TEST_F(Pools, ASecondReturnAndDestroyedEntriesAreIgnored) {
    const Ref<SceneObject> doomed = PoolUtils::GetFromPool(_coin);
    const Ref<SceneObject> kept = PoolUtils::GetFromPool(_coin);
    // One coin comes back twice. Stored twice, it could be handed to two owners at once.
    for (const Ref<SceneObject>& coin : {doomed, kept, kept})
        PoolUtils::ReturnToPool(coin);
    // Destroyed while it rests in the pool, so its entry is dead and must be neither counted nor
    // handed out.
    DestroyImmediate(doomed);
    EXPECT_EQ(RestingCoins(), 1);
    EXPECT_EQ(PoolUtils::GetFromPool(_coin), kept);
    EXPECT_NE(PoolUtils::GetFromPool(_coin), kept);
}

TEST_F(Pools, PreloadingFollowsItsRecord) {
    PoolInitializeInfo info{.PoolInitializeCount = 3, .PoolObject = _coin};
    PoolUtils::Initialize(info);
    // The record asks for no early preloading, so without the second argument nothing is made.
    EXPECT_EQ(RestingCoins(), 0);
    PoolUtils::Initialize(info, true);
    // The pool is no longer empty, so the repeated call adds nothing. With InitializeWhenEmpty
    // off, the call below adds three more, which makes 6.
    PoolUtils::Initialize(info, true);
    EXPECT_EQ(RestingCoins(), 3);
    info.InitializeWhenEmpty = false;
    PoolUtils::Initialize(info, true);
    EXPECT_EQ(RestingCoins(), 6);
}

TEST_F(Pools, AStrangerIsReportedAndTakenIn) {
    // Made without the pool, so no pool exists for it when it comes back. The error is reported,
    // but the coin is kept for reuse.
    const Ref<SceneObject> stranger = Instantiate(_coin);
    PoolUtils::ReturnToPool(stranger);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::StartsWith("No pool for object Coin when")));
    EXPECT_EQ(PoolUtils::GetFromPool(_coin), stranger);
}

TEST_F(Pools, OptimizedInstancesRestInPlaceAndSwitchThemselves) {
    constexpr auto group = OptimizedPoolTargetType::InGameUi;
    const Ref<SceneObject> root = CreateObject("Root");
    // Instances of this group rest under the root at y = -9, and that is where the returned spark
    // is expected.
    OptimizedPoolUtils::SetCurrentPool(
        std::make_shared<OptimizedPoolManager>(OptimizedPoolConfig({{group, root, {0, -9, 0}}})));
    const Ref<Spark> original = CreateObject("Spark")->AddComponent<Trail>()->Object().AddComponent<Spark>();

    const Ref<Spark> spark = OptimizedPoolUtils::GetFromOptimizedPool(original, group);
    EXPECT_TRUE(spark->IsLit);
    OptimizedPoolUtils::ReturnToOptimizedPool(spark);
    EXPECT_FALSE(spark->IsLit);
    EXPECT_TRUE(spark->Object().IsActive());
    EXPECT_EQ(spark->Object().Path(), "Root/Spark");
    EXPECT_EQ(spark->Object().LocalPosition().y, -9);
    EXPECT_EQ(OptimizedPoolUtils::GetFromOptimizedPool(original, group), spark);

    OptimizedPoolUtils::ReturnToOptimizedPool(spark);
    OptimizedPoolUtils::CurrentPool()->ClearContainer(group, true);
    // Destruction takes effect as a frame ends, so the reference is still good until one has run.
    RunFrames();
    EXPECT_FALSE(spark);
}

}  // namespace

}  // namespace throng
