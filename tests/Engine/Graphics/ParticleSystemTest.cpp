/*
 * Spawns particle systems from JSON text, steps an engine runtime by a known number of frames and
 * compares the live particles with numbers worked out by hand. The fixture's tests command or move
 * an emitter between frames and then read its particles. ParticleEffectTest needs no runtime and
 * compares random draws alone. Playthrough is a fixture built as a plain object, so that one test
 * can play the same scene in two runtimes with different settings and compare what each recorded.
 */
#include "Engine/Graphics/ParticleSystem.h"

#include "Support/EngineTest.h"

namespace Tandwick {
namespace {

class ParticleSystemTest : public EngineTest {
protected:
    static Ref<ParticleSystem> SpawnSystem(std::string_view json) { return Spawn(json).Get<ParticleSystem>(); }
};

TEST_F(ParticleSystemTest, CountsFollowRatesBurstsDelayAndLimit) {
    // The 150 frames last 2.5 seconds and counts are cut to whole particles: 5 * 2.5 = 12.5 gives
    // 12, a delay of one second leaves 5 * 1.5 = 7.5 and so 7, and a single run of 1.1 seconds
    // gives 5.5 and so 5. The 29 is 3 at each of three cycle starts plus 10 in each of the two
    // cycles that got as far as 0.9 seconds.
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
        // A lifetime of 9 seconds outlasts the run, so no particle dies and the count equals what
        // was emitted.
        const auto system = SpawnSystem(R"({"ParticleSystem": {"startLifetime": 9, )" + fields + "}}");
        RunFrames(150);
        EXPECT_EQ(system->ParticleCount(), count) << fields;
    }
}

TEST_F(ParticleSystemTest, APrewarmedEffectIsFullInItsFirstFrame) {
    const auto system = SpawnSystem(R"({"ParticleSystem": {"prewarm": true, "rateOverTime": 10, "startLifetime": 5}})");
    RunFrame();
    // 10 a second, each living 5 seconds, makes 10 * 5 = 50 alive at once.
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
    // Only the parent is commanded, so an age that stands still for the next 5 seconds shows that
    // Pause reached the child. After Play, one frame adds one frame's time.
    const float age = smoke->Particles().front().age;
    RunSeconds(5);
    system->Play();
    RunFrame();
    EXPECT_NEAR(smoke->Particles().front().age, age + kFrameSeconds, 1e-4f);

    system->Stop();
    // The parent's own particles are gone 0.2 seconds after Stop, but Smoke's live up to 2
    // seconds. So the object must still exist at 1.5 seconds and be destroyed by 2.5.
    RunSeconds(1.5f);
    EXPECT_TRUE(system);
    RunSeconds(1);
    EXPECT_FALSE(system);
    EXPECT_EQ(stops, 1);

    // A second system on the same object counts as part of the tree too.
    const auto pair =
        SpawnSystem(R"({"ParticleSystem": {"rateOverTime": 20, "startLifetime": 0.2, "stopAction": "Destroy"},
                                      "ParticleSystem#2": {"rateOverTime": 20, "startLifetime": 2}})");
    RunSeconds(1);
    pair->Stop();
    RunSeconds(1.5f);
    EXPECT_TRUE(pair);
    RunSeconds(1);
    EXPECT_FALSE(pair);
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
    // The scale of 2 stretches the spacing as it does the size: a way of 8 holds 8 / 2 = 4
    // particles, 2 apart, with the last at the emitter's new place.
    EXPECT_THAT(places, testing::ElementsAre(2, 4, 6, 8));
}

TEST_F(ParticleSystemTest, GravityPullsDownTheScreenHoweverTheEmitterIsTurned) {
    const auto system =
        SpawnSystem(R"({"rotation": 90, "ParticleSystem": {"bursts": [{}], "startLifetime": 2, "gravity": [0, -10]}})");
    // The burst comes in the first frame, which leaves 60 frames, or one second, of falling: 10 *
    // 1 * 1 / 2 = 5. Particle positions are local here, so they go through the turned object
    // before they are compared.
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
        // Set before the first frame, since that is when the burst draws its places. Equal seeds
        // must agree, while two systems with seed 0 must differ.
        systems.back()->seed = seed;
    }
    RunFrame();
    EXPECT_EQ(systems[0]->Particles().front().position, systems[1]->Particles().front().position);
    EXPECT_NE(systems[2]->Particles().front().position, systems[3]->Particles().front().position);
    EXPECT_EQ(Random::Generator().Next(), untouched.Next());
}

TEST(ParticleEffectTest, ALifetimeAloneIsDrawnAsAllTheDrawsWouldDrawIt) {
    const std::pair<ParticleShape, std::vector<Color>> effects[] = {
        {ParticleShape::Box, {}},
        {ParticleShape::Box, {Color::White()}},
        {ParticleShape::Circle, {}},
        {ParticleShape::Circle, {Color::White(), Color::White()}},
    };
    for (const auto& [shape, palette] : effects) {
        const ParticleEffect effect{.shape = shape, .startLifetime = {0.5f, 3}, .palette = palette};
        RandomGenerator drawn(11);
        RandomGenerator lifetimeOnly(11);
        for (int particle = 0; particle < 3; ++particle) {
            EXPECT_EQ(effect.DrawLifetime(lifetimeOnly), effect.Draw(drawn).lifetime) << palette.size();
            // The whole generator state must match, not just the lifetime: one draw too few or too
            // many for a shape or palette would shift the particles that follow.
            EXPECT_EQ(lifetimeOnly, drawn) << palette.size();
        }
    }
}

/// Plays one scene in a runtime that draws every frame or in one that draws only when asked, as the level tool's,
/// and notes what a play can read each frame and the particles' looks whenever someone looks.
class Playthrough final : public EngineTest {
public:
    explicit Playthrough(bool drawsEveryFrame) : EngineTest({.drawsEveryFrame = drawsEveryFrame}) {}

    std::vector<int> counts;
    std::vector<float> looks;

    void Play() {
        SceneObject& root = Spawn(R"({"rotation": 30, "children": [{"name": "Emitter", "ParticleSystem": {
            "worldSpace": true, "rateOverTime": 40, "rateOverDistance": 2, "bursts": [{"time": 0.5, "count": [2, 9]}],
            "startLifetime": [0.2, 1.5], "startSpeed": [1, 4], "gravity": [0, -6], "drag": 0.5, "sway": [0.3, 0.2],
            "orbit": 40, "spin": [-90, 90], "duration": 1.2, "looping": false, "stopAction": "Destroy"},
            "children": [{"ParticleSystem": {"rateOverTime": 25, "startLifetime": [0.1, 0.9], "gravity": [2, -3],
                                             "startSpeed": 2, "seed": 5, "looping": false, "shape": "Circle",
                                             "area": [1, 2], "thickness": 0.5, "palette": ["#ff8000", "#2080ff"]}}]}]})");
        const Ref<ParticleSystem> emitter = root.Child(0).Get<ParticleSystem>();
        const Ref<ParticleSystem> inner = emitter->Object().Child(0).Get<ParticleSystem>();
        for (int frame = 0; frame < 300; ++frame) {
            const auto time = static_cast<float>(frame);
            emitter->Object().SetLocalPosition(Vec2(std::sin(0.1f * time), 0.02f * time));
            emitter->Object().SetLocalAngle(3.0f * time);
            // The drag and the gravity as each step found them, even when a picture comes later.
            if (frame == 40 || frame == 62) {
                emitter->drag = frame == 40 ? 3.0f : 0.0f;
                inner->gravity = frame == 40 ? Vec2(-1, -4) : Vec2(2, -3);
            }
            if (frame == 20) {
                emitter->Emit(6);
            } else if (frame == 30) {
                emitter->Pause();
            } else if (frame == 36) {
                emitter->Play();
            }
            RunFrame();
            if (!emitter) {
                break;
            }
            // Packs both counts into one number: 12 and 5 give 12005. The inner count stays far
            // below 1000, at 25 a second with lives under a second.
            counts.push_back(emitter->ParticleCount() * 1000 + inner->ParticleCount());
            // Looks at frames 7, 32, 57, 82 and so on, which fall between the changes. An undrawn
            // runtime that catches up at frame 57 has to use the old drag up to frame 39 and the
            // new one from frame 40.
            if (frame % 25 == 7) {
                Look(*emitter);
                Look(*inner);
            }
        }
        // Ends the list with the number of frames the emitter lived, or -1 if it outlived the
        // loop.
        counts.push_back(emitter ? -1 : static_cast<int>(counts.size()));
    }

private:
    // testing::Test declares this pure virtual, so it must exist before a Playthrough can be built
    // directly.
    void TestBody() override {}

    void Look(ParticleSystem& system) {
        for (const Particle& particle : system.Particles()) {
            looks.insert(looks.end(), {particle.position.x, particle.position.y, particle.velocity.x,
                                       particle.velocity.y, particle.age, particle.lifetime, particle.size,
                                       particle.rotation, particle.color.r, particle.character});
        }
    }
};

TEST(UndrawnParticleSystemTest, PlaysAndLooksAsInARuntimeThatDrawsEveryFrame) {
    const auto play = [](bool drawsEveryFrame) {
        Playthrough playthrough(drawsEveryFrame);
        playthrough.Play();
        return std::pair(playthrough.counts, playthrough.looks);
    };
    const auto drawn = play(true);
    const auto undrawn = play(false);
    // Rules out agreement on nothing: the emitter must have destroyed itself after more than 100
    // frames, and at ten floats a particle more than ten particles must have been seen.
    EXPECT_GT(drawn.first.back(), 100);
    EXPECT_GT(drawn.second.size(), 100u);
    EXPECT_EQ(undrawn.first, drawn.first);
    EXPECT_EQ(undrawn.second, drawn.second);
}

}  // namespace
}  // namespace Tandwick
