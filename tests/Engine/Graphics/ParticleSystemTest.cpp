#include "Engine/Graphics/ParticleSystem.h"

#include "Support/EngineTest.h"

namespace Tandwick {
namespace {

class ParticleSystemTest : public EngineTest {
protected:
    static Ref<ParticleSystem> SpawnSystem(std::string_view json) { return Spawn(json).Get<ParticleSystem>(); }
};

TEST_F(ParticleSystemTest, CountsFollowRatesBurstsDelayAndLimit) {
    const std::pair<std::string, int> afterTwoAndAHalfSeconds[] = {
        {R"("rateOverTime": 5)", 12},
        {R"("rateOverTime": 5, "startDelay": 1)", 7},
        {R"("rateOverTime": 5, "looping": false, "duration": 1.1)", 5},
        {R"("rateOverTime": 5, "maxParticles": 4)", 4},
        {R"("bursts": [{"count": 3}, {"time": 0.9, "count": 10}])", 29},
        {R"("bursts": [{"count": 3}], "looping": false)", 3},
        {R"("bursts": [{"count": 3}], "playOnEnable": false)", 0},
    };
    for (const auto& [fields, count] : afterTwoAndAHalfSeconds) {
        const auto system = SpawnSystem(R"({"ParticleSystem": {"startLifetime": 9, )" + fields + "}}");
        RunFrames(150);
        EXPECT_EQ(system->ParticleCount(), count) << fields;
    }
}

TEST_F(ParticleSystemTest, APrewarmedEffectIsFullInItsFirstFrame) {
    const auto system = SpawnSystem(R"({"ParticleSystem": {"prewarm": true, "rateOverTime": 10, "startLifetime": 5}})");
    RunFrame();
    EXPECT_NEAR(system->ParticleCount(), 50, 1);
}

TEST_F(ParticleSystemTest, CommandsReachChildrenAndTheStopActionWaitsForThem) {
    const auto system = SpawnSystem(R"({
        "ParticleSystem": {"rateOverTime": 20, "startLifetime": 0.2, "stopAction": "Destroy"},
        "children": [{"name": "Smoke", "ParticleSystem": {"rateOverTime": 20, "startLifetime": 2}}]})");
    const auto smoke = system->Object().Child(0).Get<ParticleSystem>();
    int stops = 0;
    const Subscription counting = system->onStopped.Connect([&] { ++stops; });
    RunSeconds(1);

    system->Pause();
    const float age = smoke->Particles().front().age;
    RunSeconds(5);
    system->Play();
    RunFrame();
    EXPECT_NEAR(smoke->Particles().front().age, age + kFrameSeconds, 1e-4f);

    system->Stop();
    RunSeconds(1.5f);
    EXPECT_TRUE(system);
    RunSeconds(1);
    EXPECT_FALSE(system);
    EXPECT_EQ(stops, 1);
}

TEST_F(ParticleSystemTest, WorldParticlesAreLeftAlongTheEmittersWay) {
    const auto system = SpawnSystem(R"({"scale": 2, "ParticleSystem": {"worldSpace": true, "rateOverDistance": 1}})");
    RunFrame();
    system->Object().SetLocalPosition(Vec2(8, 0));
    RunFrame();
    std::vector<float> places;
    for (const Particle& particle : system->Particles()) {
        places.push_back(particle.position.x);
        EXPECT_EQ(particle.size, 2);
    }
    EXPECT_THAT(places, testing::ElementsAre(2, 4, 6, 8));
}

TEST_F(ParticleSystemTest, GravityPullsDownTheScreenHoweverTheEmitterIsTurned) {
    const auto system =
        SpawnSystem(R"({"rotation": 90, "ParticleSystem": {"bursts": [{}], "startLifetime": 2, "gravity": [0, -10]}})");
    RunFrames(61);
    const Vec3 place = system->Object().TransformPoint(system->Particles().front().position);
    EXPECT_NEAR(place.x, 0, 0.01f);
    EXPECT_NEAR(place.y, -5, 0.1f);
}

TEST_F(ParticleSystemTest, ASeedRepeatsAndTheGamesGeneratorIsLeftAlone) {
    RandomGenerator untouched = Random::Generator();
    std::vector<Ref<ParticleSystem>> systems;
    for (const int seed : {7, 7, 0, 0}) {
        systems.push_back(SpawnSystem(R"({"ParticleSystem": {"bursts": [{}], "area": 10}})"));
        systems.back()->seed = seed;
    }
    RunFrame();
    EXPECT_EQ(systems[0]->Particles().front().position, systems[1]->Particles().front().position);
    EXPECT_NE(systems[2]->Particles().front().position, systems[3]->Particles().front().position);
    EXPECT_EQ(Random::Generator().Next(), untouched.Next());
}

}  // namespace
}  // namespace Tandwick
