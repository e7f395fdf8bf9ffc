/*
 * Runs particle systems from small prefabs written in the test and checks the number, place and
 * speed of their particles after a given time. Each test boots once through the fixture's helper,
 * which puts the fields and children of the system into a prefab and spawns it. The expected
 * numbers follow from rates, delays and velocities multiplied by the time run.
 */
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/ParticlesTypes.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/render/RenderTypes.h"
#include "engine/scene/Random.h"
#include "support/EngineTest.h"

namespace throng {

namespace {

class ParticleSystemTest : public EngineTest {
protected:
    void RegisterTypes(TypeRegistry& types) override {
        RegisterPhysicsTypes(types);
        RegisterRenderTypes(types);
        RegisterParticlesTypes(types);
    }

    Ref<ParticleSystem> BootWith(std::string_view fields, std::string_view children = "[]") {
        // Doubled braces come out of fmt as single ones, and fields and children go in unchanged
        // as flow-style text.
        AddFile("Effect.prefab", fmt::format("{{components: {{ParticleSystem: {}}}, children: {}}}", fields, children));
        Boot();
        return Spawn<ParticleSystem>("Effect");
    }
};

TEST_F(ParticleSystemTest, CanBePlacedScaledAndTintedAfterPlay) {
    const auto effect = BootWith("{burst: 3, velocity: [0, 0, 1], lifetime: 0.5}");
    effect->Object().SetPosition({5, 0, 0});
    effect->Object().SetLocalScale(Vector3(2));
    effect->SetStartColor(Color::Black());
    RunFrames();
    ASSERT_EQ(effect->ParticleCount(), 3);
    // Exact, since the particles were born at the moved emitter and have not travelled yet. The
    // emitter's scale of 2 doubles their speed.
    EXPECT_EQ(effect->Particles()[0].Position, Vector3(5, 0, 0));
    EXPECT_EQ(effect->Particles()[0].Velocity, Vector3(0, 0, 2));
    EXPECT_EQ(effect->Particles()[0].Tint, Color::Black());
    RunSeconds(0.6f);
    EXPECT_FALSE(effect->IsPlaying());
}

TEST_F(ParticleSystemTest, EmitsByDelayRateAndLoopUpToItsLimit) {
    const auto effect = BootWith("{delay: 0.5, loop: true, burst: 5, rate: 10, lifetime: 99, maxParticles: 30}");
    RunSeconds(0.45f);
    EXPECT_EQ(effect->ParticleCount(), 0);
    RunSeconds(0.6f);
    // After 1.05 s, 0.55 s have passed since the delay: the burst of 5 and 5 whole particles at 10
    // a second.
    EXPECT_EQ(effect->ParticleCount(), 10);
    RunSeconds(1);
    // 1.55 s give 15 by rate, and the loop has come round once, so two bursts add 10. Two seconds
    // later the sum would pass 30, where the limit holds it.
    EXPECT_EQ(effect->ParticleCount(), 25);
    RunSeconds(2);
    EXPECT_EQ(effect->ParticleCount(), 30);
}

TEST_F(ParticleSystemTest, StopClearAndPlayReachTheChildren) {
    const auto effect =
        BootWith("{}", "[{name: Layer, components: {ParticleSystem: {burst: 2, rate: 60, lifetime: 9}}}]");
    const auto layer = effect->Object().Child(0).GetComponent<ParticleSystem>();
    RunFrames(5);
    effect->Stop();
    const int count = layer->ParticleCount();
    RunFrames(5);
    EXPECT_EQ(layer->ParticleCount(), count);

    effect->Clear();
    // Starts the parent alone, so the cleared layer has to stay empty until the full Play below.
    effect->Play(WithChildren::No);
    RunFrames();
    EXPECT_EQ(layer->ParticleCount(), 0);
    effect->Play();
    RunFrames();
    EXPECT_GE(layer->ParticleCount(), 2);
    effect->Object().SetActive(false);
    EXPECT_FALSE(layer->IsPlaying());
}

TEST_F(ParticleSystemTest, WrittenVelocitiesActOnRealTimeAndLocalParticlesFollowTheirEmitter) {
    const auto effect = BootWith("{burst: 1, space: Local, isUnscaled: true, lifetime: 9}");
    Time::SetScale(0);
    // The burst comes with the first frames, and only then is there a particle to write to.
    RunFrames();
    effect->Particles()[0].Velocity = {4, 0, 0};
    effect->Object().SetPosition({0, 10, 0});
    RunSeconds(0.5f);
    // The velocity gives 4 * 0.5 = 2 in x although game time stands still, and the emitter's move
    // lifts the particle by 10.
    EXPECT_NEAR(glm::distance(effect->WorldBounds().Center(), {2, 10, 0}), 0, 0.01f);
}

TEST_F(ParticleSystemTest, ACollisionCallsBackAndMayKill) {
    const auto effect =
        BootWith("{burst: 4, velocity: [0, 0, 200], lifetime: 9, collision: {layers: Default, kills: true}}",
                 "[{name: Wall, position: [0, 0, 15], components: {BoxCollider: {}}}]");
    int calls = 0;
    effect->OnParticleCollision += Unowned([&] { ++calls; });
    RunSeconds(0.5f);
    // Four particles with the same velocity hit together and make one call, not four. Their
    // lifetime of 9 s leaves the collision as the reason that none remain.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(effect->ParticleCount(), 0);
}

TEST_F(ParticleSystemTest, ComesToRestOnAFloorAndLeavesTheGamesRandomNumbersAlone) {
    const auto effect = BootWith("{burst: 9, speed: [1, 5], gravity: 20, lifetime: 9, collision: {floor: -1}}");
    // A copy in the same state as the game's source. If the random speeds were drawn from that
    // source, the two would differ at the end.
    RandomSource untouched = Random();
    RunSeconds(3);
    for (const Particle& particle : effect->Particles())
        EXPECT_NEAR(particle.Position.y, -1, 0.02f);
    EXPECT_EQ(Random().Next(), untouched.Next());
}

}  // namespace

}  // namespace throng
