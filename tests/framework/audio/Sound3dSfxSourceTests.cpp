/*
 * Checks a sound whose volume follows its distance from the centre of the playable area. The
 * fixture puts that centre at the origin, spawns a saw with a radius of 10 and starts it, then
 * keeps hold of the pooled source it plays through. Tests move the saw and read the volume from
 * that source, because the pool may fade it or give it to another sound while the saw still
 * exists.
 */
#include "engine/audio/AudioSource.h"
#include "framework/audio/AudioSystemPool.h"
#include "framework/audio/SfxAudioSystem.h"
#include "framework/levels/GameContainer.h"
#include "framework/levels/Sound3dSfxSource.h"
#include "support/FrameworkTest.h"

namespace throng {

namespace {

// Names its own object as the centre, so distances are measured from wherever that object stands.
struct CenteredContainer : GameContainer {
    void Initialize() override {}
    Ref<SceneObject> PlayableGameCenterPoint() const override { return Object(); }
};

class Sound3dTest : public FrameworkTest {
protected:
    void SetUp() override {
        UseShippedAssets();
        AddFile("Saw.prefab", "components: {SphereCollider: {radius: 10}, Sound3dSfxSource: {sound: Audio/Wind}}");
        Boot();
        CreateObject("Center")->AddComponent<CenteredContainer>()->CreateInitializeEntity();
        Saw = Spawn<Sound3dSfxSource>("Saw");
        RunFrames(1);
        Saw->Play();
        // The saw is the first to play in a fresh channel, so its source is the first in the pool.
        Pooled = SfxAudioSystem::Instance()->GetComponent<AudioSystemPool>()->Sources().front();
    }

    // The volume is worked out during a frame, so one has to pass after the move before it can be
    // read.
    float HeardAt(float distance) {
        Saw->Object().SetPosition({0, 0, distance});
        RunFrames(1);
        return Pooled->GetAudioSource()->Volume();
    }

    Ref<Sound3dSfxSource> Saw;
    Ref<AudioSystemAudioSource> Pooled;
};

TEST_F(Sound3dTest, TheVolumeFallsWithDistanceAndAStopFadesFromThere) {
    // The volume is 1 - distance / 10 and stops at 0 beyond the radius. The last case is 8 on
    // purpose: it leaves the volume at 0.2 for the fade below.
    for (const auto [distance, volume] : {std::pair{0.0f, 1.0f}, {10.0f, 0.0f}, {25.0f, 0.0f}, {8.0f, 0.2f}})
        EXPECT_NEAR(HeardAt(distance), volume, 0.001f) << distance;

    Saw->Stop();
    // At the centre a live sound would be back at 1. A stopping one has to go down from 0.2
    // instead.
    EXPECT_LE(HeardAt(0), 0.2f);
    EXPECT_TRUE(RunUntil([&] { return Pooled->IsFree(); }, 1));
}

TEST_F(Sound3dTest, DisablingLetsTheSoundPlayOnAsItWas) {
    HeardAt(5);
    Saw->SetEnabled(false);
    EXPECT_NEAR(HeardAt(0), 0.5f, 0.001f);
    EXPECT_TRUE(Pooled->IsPlaying());
    EXPECT_FALSE(Saw->IsPlaying());
}

TEST_F(Sound3dTest, ItDoesNotFightTheChannelsFade) {
    // The saw is still enabled and updates every frame, which would keep the source from falling
    // silent if it went on setting the volume.
    SfxAudioSystem::Instance()->StopAll();
    EXPECT_TRUE(RunUntil([&] { return Pooled->IsFree(); }, 1));
}

TEST_F(Sound3dTest, ItLeavesAloneASourceThatMovedOnToAnotherSound) {
    // Stopping the engine source frees the pooled one behind the saw's back, and the next play
    // takes it over.
    Pooled->GetAudioSource()->Stop();
    ASSERT_EQ(SfxAudioSystem::Instance()->Play(Assets().Load<AudioSystemUnit>("Audio/Win")), Pooled);

    // At 50 the saw would set the volume to 0, so a 1 shows that it no longer touches the source.
    EXPECT_EQ(HeardAt(50), 1);
    Saw->Stop();
    EXPECT_FALSE(Pooled->IsStopping());
}

}  // namespace

}  // namespace throng
