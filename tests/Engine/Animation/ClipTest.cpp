/*
 * Plays clips through the animation components and checks the poses, events and endings that come
 * of it. Most tests spawn a Puppet with Make, advance time by hand with RunFrame or RunSeconds,
 * and compare exact values. Events call the puppet's Note methods, so the order of the letters in
 * its notes is the order of the calls. The undrawn fixture skips the pictures, and PrepareDraw
 * then stands for one. Make points m_puppet and m_arm at the newest object, so a test that
 * compares two components must keep a Ref to the first puppet before it makes the second.
 */
#include "Engine/Animation/Animator.h"
#include "Engine/Animation/ClipPlayer.h"
#include "Engine/Animation/FeedbackPlayer.h"
#include "Engine/Animation/ProgressBar.h"
#include "Engine/Animation/Skeleton.h"
#include "Engine/Animation/SpriteSlot.h"
#include "Support/EngineTest.h"

namespace Tandwick {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

/// Something to animate, which writes down the events that reach it.
class Puppet final : public Component {
public:
    void Note(std::string text) { notes += text; }
    // The {:g} format writes a whole level without decimals, 4 as "4", so a level recorded at an
    // exact key adds a single digit to the notes.
    void NoteLevel() { notes += fmt::format("{:g}", level); }

    float level = 0;
    Color color;
    Ease mood = Ease::Linear;
    // This and the next field serve the validation test, which has the puppet refer to a player
    // and hold a clip beside it.
    Ref<ClipPlayer> player;
    Asset<Clip> extra;
    std::string notes;

    // The lists name the fields that tracks can drive and the methods that events can call. The
    // notes stay out of them, since only the tests read them.
    COMPONENT(Puppet, Component, (level, color, mood, player, extra), (Note, NoteLevel))
};
REGISTER_COMPONENT(Puppet);

// The inherited constructors let a derived fixture hand its own runtime options through to
// EngineTest.
class AnimationTest : public EngineTest {
protected:
    using EngineTest::EngineTest;

    /// A puppet with a child "Arm" at (1, 2), and a component of type T with these fields.
    template <class T>
    T& Make(std::string_view fields) {
        // Doubled braces come out of fmt as single ones, while the braces inside the fields
        // argument are copied as they are. The arm's position is not zero, so a shift that
        // replaced the position instead of adding to it would show.
        SceneObject& object =
            Spawn(fmt::format(R"({{"Puppet": {{}}, "{}": {}, "children": [{{"name": "Arm", "position": [1, 2]}}]}})",
                              TypeName<T>(), fields));
        m_puppet = object.Get<Puppet>();
        m_arm = object.Find("Arm");
        return *object.Get<T>();
    }

    static Asset<Clip> ClipOf(std::string_view json) { return FromJson<Asset<Clip>>(json, JsonStyle::Authored); }

    Ref<Puppet> m_puppet;
    Ref<SceneObject> m_arm;
};

using ClipTest = AnimationTest;

// Sampled at 0.5: the shift is halfway to 4, so x is 1 + 2 = 3, and InQuad gives 720 * 0.25 = 180
// degrees. The arm turns active only at 0.6, and the mood's key at exactly 0.5 already counts. The
// lanes that are not keyed, such as y and the colour's red, green and blue, keep their values.
TEST_F(ClipTest, DrivesEveryKindOfPropertyAndOnlyItsLanes) {
    ClipPlayer& player = Make<ClipPlayer>("{}");
    player.Sample(ClipOf(R"({"ease": "Linear", "tracks": {
        "Arm.shift.x": [[0, 0], [1, 4]], "Arm.rotation": [[0, 0], [1, 720, "InQuad"]], "Arm.scale": [2, 3],
        "Arm.active": [[0, false], [0.6, true]], "alpha": [[0, 0], [1, 1]], ".:Puppet.level": 1,
        "mood": [[0, "InSine"], [0.5, "OutSine"], [1, "Step"]]}})"),
                  0.5f);
    EXPECT_EQ(m_arm->LocalPosition(), Vec3(3, 2, 0));
    EXPECT_EQ(m_arm->LocalEulerAngles(), Vec3(0, 0, 180));
    EXPECT_EQ(m_arm->LocalScale(), Vec3(2, 3, 1));
    EXPECT_FALSE(m_arm->IsActive());
    EXPECT_EQ(m_puppet->color, Color::White().WithAlpha(0.5f));
    EXPECT_EQ(m_puppet->mood, Ease::OutSine);
    // Sample poses the object without starting to play.
    EXPECT_FALSE(player.IsPlaying());
}

// The last key makes the clip 0.125 s long, and its events fall at levels 0, 1 and 4, although
// they are listed out of order. In 0.3 s a loop makes two full rounds and 0.05 s of a third, just
// past the event at 0.03125: "014", "014", "01". Backwards, the third round has passed only its
// first event, a 4. PingPong calls the events at its turning points once each: "014", "10", "1".
TEST_F(ClipTest, EventsSeeTheirOwnPoseWhateverTheFrameLength) {
    const std::tuple<const char*, float, const char*> cases[] = {{"Once", 1, "014"},
                                                                 {"Once", -1, "410"},
                                                                 {"Loop", 1, "01401401"},
                                                                 {"Loop", -1, "4104104"},
                                                                 {"PingPong", 1, "014101"}};
    for (const auto& [wrap, speed, expected] : cases) {
        // The same 0.3 s is run as one long frame and as many short ones. With a single frame,
        // several rounds pass inside it, and each event must still find the level of its own
        // moment.
        for (const int frames : {1, 7, 60}) {
            Make<ClipPlayer>("{}").Play(ClipOf(fmt::format(R"({{"wrap": "{}", "ease": "Linear",
                "tracks": {{"level": [[0, 0], [0.125, 4]]}},
                "events": [[0, "NoteLevel"], [0.125, "NoteLevel"], [0.03125, "NoteLevel"]]}})",
                                                           wrap)),
                                        speed);
            for (int i = 0; i < frames; ++i) {
                RunFrame(0.3f / frames);
            }
            EXPECT_EQ(m_puppet->notes, expected) << wrap << " at " << speed << " in " << frames;
        }
    }
}

// One frame of 0.3 s covers both clips. The first ends at 0.1 with "a", and the queued one begins
// there with the time left over. Its Stop at 0.05 does not hold back "b", which has the same time,
// but "c" at 0.1 is never reached.
TEST_F(ClipTest, QueuesAndAnEventMayStopIt) {
    ClipPlayer& player = Make<ClipPlayer>("{}");
    const Ending first = player.Play(ClipOf(R"j({"events": [[0.1, "Note(a)"]]})j"));
    player.Queue(ClipOf(R"j({"events": [[0.05, "Stop"], [0.05, "Note(b)"], [0.1, "Note(c)"]]})j"));
    EXPECT_FALSE(first.HasCome());
    RunFrame(0.3f);
    EXPECT_EQ(m_puppet->notes, "ab");
    EXPECT_TRUE(first.HasCome());
}

TEST_F(ClipTest, AutoPlayRepeatsOnWakingUntilItIsCleared) {
    ClipPlayer& player = Make<ClipPlayer>("{}");
    // Switching the object off and on restarts the clip set to play by itself. The second that
    // follows passes its event at 0.7 once; a second call would need 1.4 s.
    const auto wakeAgain = [&] {
        player.Object().SetActive(false);
        player.Object().SetActive(true);
        RunSeconds(1);
    };
    // With no clip there is nothing to wait for, and the result is false. The looping clip below
    // never ends by itself, yet its wait finishes.
    EXPECT_FALSE(Finish(player.SetAndPlayAndWaitAsync({})));
    EXPECT_TRUE(Finish(player.SetAndPlayAndWaitAsync(ClipOf(R"j({"wrap": "Loop", "events": [[0.7, "Note(a)"]]})j"))));
    wakeAgain();
    player.ClearAutoPlay();
    wakeAgain();
    // One "a" comes from the awaited round and one from the first waking; the waking after
    // ClearAutoPlay adds none.
    EXPECT_EQ(m_puppet->notes, "aa");
}

/// A clip set playing before the animation phase is advanced by that whole frame, so it shows its last pose a frame
/// before its length has passed. Awaiting its ending resumes with that pose; Elapsed resumes with a wait of its length
/// at its speed on its player's clock, begun with it, also when the game hurries meanwhile or a step begins early.
TEST_F(ClipTest, AnEndingComesWithTheLastPoseAndElapsesWithTheClipsLengthOnItsClock) {
    struct Case {
        const char* name;
        std::function<Ending()> play;
        // The expected wait is the length over the speed, less the early part: 0.5 / 2 = 0.25, 0.6
        // / 2 = 0.3 on the skeleton, and 0.5 - 0.2 = 0.3 for the early step.
        float seconds;
        bool unscaled = false;
        float early = 0;
    };
    ClipPlayer& player = Make<ClipPlayer>("{}");
    ClipPlayer& unscaled = Make<ClipPlayer>(R"({"unscaledTime": true})");
    Skeleton& skeleton = Make<Skeleton>(R"({"animations": {"Turn": {"length": 0.6}}, "timeScale": 2})");
    const Asset<Clip> clip = ClipOf(R"({"length": 0.5})");
    const Case cases[] = {
        {"at speed 1", [&] { return player.Play(clip); }, 0.5f},
        {"at speed 2", [&] { return player.Play(clip, 2); }, 0.25f},
        {"backwards", [&] { return player.Play(clip, -1); }, 0.5f},
        {"in unscaled time", [&] { return unscaled.Play(clip); }, 0.5f, true},
        {"on a skeleton at its time scale", [&] { return skeleton.SetAnimation(0, "Turn", false); }, 0.3f},
        {"a fifth of a second early", [&] { return player.SetAndAutoPlay(clip); }, 0.3f, false, 0.2f},
    };
    for (const bool hurried : {false, true}) {
        for (const Case& test : cases) {
            // These are the frame numbers at which each wait resumed, with 0 for not yet. They are
            // declared before the scope, so the scope, whose tasks write to them, is destroyed
            // first.
            std::int64_t shown = 0;
            std::int64_t elapsed = 0;
            std::int64_t waited = 0;
            std::optional<Ending> ending;
            Scope scope;
            // Set playing by a step that goes on after the updates, as the game's steps do.
            scope.Run([&]() -> Task<> {
                co_await NextFrame();
                // The clip and the plain wait below must begin in the same frame. Any co_await
                // between them would shift one against the other and spoil the comparison.
                ending = test.play();
                scope.Run([&]() -> Task<> {
                    co_await *ending;
                    shown = Time::FrameCount();
                });
                scope.Run([&]() -> Task<> {
                    co_await ending->Elapsed(test.early);
                    elapsed = Time::FrameCount();
                });
                if (test.unscaled) {
                    // The unscaled player keeps real time, so its yardstick must ignore the time
                    // scale as well.
                    co_await RealSeconds(test.seconds);
                } else {
                    co_await Seconds(test.seconds);
                }
                waited = Time::FrameCount();
            });
            // Five frames at normal pace let the clip get under way, so that the change of scale
            // falls in the middle of it.
            RunFrames(5);
            Time::SetScale(hurried ? 3.0f : 1.0f);
            RunFrames(60);
            Time::SetScale(1);
            const std::string name = fmt::format("{}{}", test.name, hurried ? ", hurried" : "");
            // Without this check, two waits that never resumed would both be 0 and pass as equal.
            EXPECT_NE(elapsed, 0) << name;
            EXPECT_EQ(elapsed, waited) << name;
            // The lead of one frame is asked for only at normal pace and without an early step.
            // With 0.2 s early, Elapsed resumes well before the last pose is shown.
            if (!hurried && test.early == 0) {
                EXPECT_EQ(shown, elapsed - 1) << name;
            }
        }
    }
}

/// An empty clip's ending has come at once, yet Elapsed lasts until the next frame, as a wait of no Seconds does; so
/// does a step begun earlier than its clip is long.
TEST_F(ClipTest, AnEndingElapsesNoSoonerThanTheNextFrame) {
    ClipPlayer& player = Make<ClipPlayer>("{}");
    EXPECT_TRUE(player.Play({}).HasCome());
    const std::tuple<const char*, std::function<Ending()>, float> cases[] = {
        {"an empty clip", [&] { return player.Play({}); }, 0.0f},
        {"an empty clip set to play by itself", [&] { return player.SetAndAutoPlay({}); }, 0.0f},
        {"a step begun earlier than its clip is long", [&] { return player.Play(ClipOf(R"({"length": 0.5})")); }, 1.0f},
    };
    // The last case asks for 0.5 - 1.0 = -0.5 s, which must act as a wait of no time: not resumed
    // within the call, but resumed after one frame.
    for (const auto& [name, play, early] : cases) {
        bool resumed = false;
        Scope scope;
        scope.Run([&]() -> Task<> {
            co_await play().Elapsed(early);
            resumed = true;
        });
        EXPECT_FALSE(resumed) << name;
        RunFrame();
        EXPECT_TRUE(resumed) << name;
    }
}

/// However a clip is cut short, both moments of its ending come with the next frame, and nothing waits for ever.
TEST_F(ClipTest, AnEndingComesAsSoonAsItsClipIsCut) {
    // At 5 s the clip far outlasts the few frames run here, so only the cut can bring its ending.
    const Asset<Clip> longClip = ClipOf(R"({"length": 5})");
    const std::pair<const char*, std::function<void(ClipPlayer&)>> clipCuts[] = {
        {"stopped", [](ClipPlayer& player) { player.Stop(); }},
        {"replaced", [&](ClipPlayer& player) { player.Play(longClip); }},
        {"deactivated", [](ClipPlayer& player) { player.Object().SetActive(false); }},
        {"destroyed", [](ClipPlayer& player) { player.Object().Destroy(); }},
    };
    const std::pair<const char*, std::function<void(Skeleton&)>> skeletonCuts[] = {
        {"set again", [](Skeleton& skeleton) { skeleton.SetAnimation(0, "Long", false); }},
        {"cleared", [](Skeleton& skeleton) { skeleton.ClearTrack(0); }},
        {"set to its set-up pose", [](Skeleton& skeleton) { skeleton.SetToSetupPose(); }},
        {"destroyed", [](Skeleton& skeleton) { skeleton.Object().Destroy(); }},
    };
    // Waits for both moments of the ending at once and counts them in one number: 0 while the clip
    // plays, 2 in the frame after the cut. A count of 1 would mean that one of the two was left
    // waiting.
    const auto endsOnCut = [&](const std::string& name, const Ending& ending, const std::function<void()>& cut) {
        int resumed = 0;
        Scope scope;
        scope.Run([&]() -> Task<> {
            co_await ending;
            ++resumed;
        });
        scope.Run([&]() -> Task<> {
            co_await ending.Elapsed();
            ++resumed;
        });
        RunFrames(3);
        EXPECT_EQ(resumed, 0) << name;
        cut();
        RunFrame();
        EXPECT_EQ(resumed, 2) << name;
    };
    for (const auto& [name, cut] : clipCuts) {
        // Each cut gets a fresh player, since some of them deactivate or destroy the object.
        ClipPlayer& player = Make<ClipPlayer>("{}");
        endsOnCut(fmt::format("a clip {}", name), player.Play(longClip), [&] { cut(player); });
    }
    for (const auto& [name, cut] : skeletonCuts) {
        Skeleton& skeleton = Make<Skeleton>(R"({"animations": {"Long": {"length": 5}}})");
        endsOnCut(fmt::format("a skeleton's track {}", name), skeleton.SetAnimation(0, "Long", false),
                  [&] { cut(skeleton); });
    }
}

// Each row holds one mistake and a part of the message expected for it: an unknown object, a
// misspelt field, an axis that a plain number lacks, a value of the wrong shape or kind, an
// unknown call, or times that do not fit.
TEST_F(ClipTest, ValidationFindsWhatBindsToNothing) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"tracks": {"Leg.scale": 1}})", "no object is named \"Leg\""},
        {R"({"tracks": {"lewel": 1}})", "no \"lewel\""},
        {R"({"tracks": {"level.y": 1}})", "no such axis"},
        {R"({"tracks": {"level": "#ff0000"}})", "too many numbers"},
        {R"({"tracks": {"level": "High"}})", "wrong kind"},
        {R"({"tracks": {"mood": "Grumpy"}})", "expected one of"},
        {R"({"events": [[0, "Dance"]]})", "Dance"},
        {R"({"tracks": {"level": [[1, 0], [0, 1]]}})", "in order"},
        {R"({"length": 1, "events": [[2, "NoteLevel"]]})", "beyond the length"}};
    for (const auto& [json, problem] : cases) {
        ClipPlayer& player = Make<ClipPlayer>("{}");
        // The faulty clip is not the player's own. The puppet holds it in a field beside its
        // reference to the player, so Validate has to look through the puppet's fields to find it.
        const auto validate = [&, json = json] {
            m_puppet->player = player;
            m_puppet->extra = ClipOf(json);
            player.Validate();
        };
        EXPECT_THAT(validate, ThrowsMessage<DataError>(HasSubstr(problem)));
    }
}

using AnimatorTest = AnimationTest;

// Idle has no clip, so in it the level is at its rest value of 0. The transition to Hit names no
// state to come from and can be taken from On; the one from Hit to Idle has no condition and is
// taken once Hit has played out.
TEST_F(AnimatorTest, FollowsParametersFadesAndReturnsToRest) {
    Animator& animator = Make<Animator>(R"j({
        "parameters": {"IsOn": false, "Rank": 0}, "triggers": ["Hit"],
        "states": {"Idle": null, "On": {"tracks": {"level": 8}},
                   "Hit": {"tracks": {"Arm.scale": 2}, "events": [[0.25, "Note(h)"]]}},
        "transitions": [{"to": "Hit", "when": "Hit"}, {"from": "Hit", "to": "Idle"},
                        {"from": "Idle", "to": "On", "when": "IsOn, Rank > 2", "fade": 0.5},
                        {"from": "On", "to": "Idle", "when": "!IsOn"}]})j");
    animator.Validate();
    // Terms parted by a comma must all hold: with Rank still 0, IsOn alone does not leave Idle.
    animator.SetBool("IsOn", true);
    RunFrame();
    EXPECT_EQ(animator.CurrentState(), "Idle");

    animator.SetInteger("Rank", 3);
    // Two frames make 0.25 s, half of the 0.5 s fade, so the level is halfway from 0 to 8.
    RunFrame(0.125f);
    RunFrame(0.125f);
    EXPECT_NEAR(m_puppet->level, 4, 1e-3f);

    animator.SetTrigger("Hit");
    // Without a fade the change is complete within the frame. Hit does not key the level, which
    // therefore drops to its rest value instead of keeping what On gave it.
    RunFrame(0.125f);
    EXPECT_EQ(m_puppet->level, 0);
    EXPECT_EQ(m_arm->LocalScale().x, 2);
    // Hit calls its note at 0.25 and goes on to Idle. IsOn and Rank still hold, so Idle leads back
    // to On, and the arm's scale, which On does not key, returns to 1.
    RunSeconds(1);
    EXPECT_EQ(m_puppet->notes, "h");
    EXPECT_EQ(animator.CurrentState(), "On");
    EXPECT_EQ(m_arm->LocalScale().x, 1);
    EXPECT_THROW(animator.SetBool("IsOff", true), DataError);
}

// The exit time counts on through the loops: 1.5 is the middle of the second round. IsOn holds
// from frame 3, but six frames of 0.25 are needed to reach 1.5, so Rest comes in frame 6. In frame
// 7 IsOn is false again and Spin returns at once.
TEST_F(AnimatorTest, TakesATransitionInTheFrameInWhichItsExitTimeAndTermsFirstHold) {
    Animator& animator = Make<Animator>(R"j({"parameters": {"IsOn": false}, "start": "Spin",
        "states": {"Spin": {"wrap": "Loop", "length": 1, "tracks": {"level": [[0, 0], [1, 1]]}}, "Rest": null},
        "transitions": [{"from": "Spin", "to": "Rest", "when": "IsOn", "exitTime": 1.5},
                        {"from": "Rest", "to": "Spin", "when": "!IsOn"}]})j");
    std::string states;
    for (int frame = 1; frame <= 7; ++frame) {
        animator.SetBool("IsOn", frame > 2 && frame < 7);
        RunFrame(0.25f);
        // The first letter is enough to tell Spin from Rest.
        states += animator.CurrentState().front();
    }
    EXPECT_EQ(states, "SSSSSRS");
}

using SkeletonTest = AnimationTest;

// With no mixing, a new animation takes over fully at once, so the values below are exact.
TEST_F(SkeletonTest, QueuesLayersAndReportsEveryCompletion) {
    Skeleton& skeleton = Make<Skeleton>(R"({"mixSeconds": 0, "animations": {
        "Hop": {"length": 0.1, "tracks": {"Arm.shift.y": 5}}, "Idle": {"length": 0.08, "tracks": {"level": 1}},
        "Glow": {"length": 9, "tracks": {"level": 2}}}})");
    skeleton.onComplete.Connect(skeleton, [&](int, std::string_view name) { m_puppet->notes += name; });
    skeleton.SetAnimation(0, "Hop", false);
    skeleton.AddAnimation(0, "Idle", true);
    // Setting an animation poses at once, before any frame: 2 + 5 = 7.
    EXPECT_EQ(m_arm->LocalPosition().y, 7);
    // Hop ends at 0.1 and leaves 0.2 s to Idle, which is two and a half rounds of 0.08: two
    // completions. Hop's shift is gone with it, so the arm is back at 2.
    RunFrame(0.3f);
    EXPECT_EQ(m_puppet->notes, "HopIdleIdle");
    EXPECT_EQ(m_arm->LocalPosition().y, 2);

    // Track 1 lies over track 0, so Glow's level of 2 hides Idle's 1. The set-up pose then empties
    // the tracks as well as resetting the values.
    skeleton.SetAnimation(1, "Glow", false);
    RunFrame();
    EXPECT_EQ(m_puppet->level, 2);
    skeleton.SetToSetupPose();
    EXPECT_EQ(m_puppet->level, 0);
    EXPECT_EQ(skeleton.CurrentAnimation(0), "");
}

TEST_F(SkeletonTest, GlumphChangesOutfitsAndLeavesNoExpressionBehind) {
    Skeleton& glumph = Template<Skeleton>("Glumph/World").Instantiate();
    // Gives the name of the sprite that a slot shows, or an empty text for none. The slot must
    // exist, since the result of the search is used unchecked.
    const auto shown = [&](const char* slot) {
        return glumph.Object().FindInChildren(slot)->Get<SpriteSlot>()->ShownSprite().Name();
    };
    // Two skins are worn together: here the hat comes from Crown and the wing from July. SetSkin
    // then replaces the whole set, not just one of them.
    glumph.SetSkins({"July", "Crown"});
    EXPECT_EQ(shown("Hat"), "Glumph/Outfits/CrownHat");
    EXPECT_EQ(shown("WingL"), "Glumph/Outfits/JulyWing");
    glumph.SetSkin("Default");
    EXPECT_EQ(shown("Hat"), "");

    // Eating is set to loop, but its first completion already starts Idle. The handler does not
    // look at the name, so a completed round of Idle sets Idle again too.
    glumph.onComplete.Connect(glumph, [&](int track, std::string_view) { glumph.SetAnimation(track, "Idle", true); });
    glumph.SetAnimation(0, "Eating", true);
    EXPECT_EQ(shown("Mouth"), "Glumph/Parts/MouthChew");
    RunSeconds(2);
    // Slots that Eating changed must go back to their own sprites once Idle has taken over, or the
    // chewing mouth would stay.
    EXPECT_EQ(shown("Mouth"), "Glumph/Parts/MouthSmile");
    EXPECT_EQ(shown("Fx1"), "");
}

TEST_F(SkeletonTest, SkinsGivenToACopyLeaveTheTemplateAsItWas) {
    const Skeleton& dressed = *Spawn(R"({"template": "Glumph/World",
        "Skeleton": {"skins": {"Default": {}, "Picnic": {"Hat": "Glumph/Outfits/CrownHat"}}}})")
                                   .Get<Skeleton>();
    // The skins given to the copy replace the template's list instead of adding to it, so July is
    // missing here.
    EXPECT_EQ(dressed.SkinNames(), (std::vector<std::string>{"Default", "Picnic"}));

    // This one is made after the dressed copy, so a change that had leaked into the shared
    // template would show in it.
    const Skeleton& plain = Template<Skeleton>("Glumph/World").Instantiate();
    EXPECT_FALSE(plain.HasSkin("Picnic"));
    EXPECT_TRUE(plain.HasSkin("July"));
}

/// A runtime that draws only when asked, as the level tool's does.
class UndrawnAnimationTest : public AnimationTest {
protected:
    UndrawnAnimationTest() : AnimationTest({.drawsEveryFrame = false}) {}
};

TEST_F(UndrawnAnimationTest, PosesOnlyForAPictureButKeepsItsEventsAndEndings) {
    Skeleton& skeleton = Make<Skeleton>(R"j({"mixSeconds": 0, "animations": {
        "Hop": {"length": 0.1, "tracks": {"Arm.shift.y": 5}, "events": [[0.05, "Note(e)"]]},
        "Idle": {"length": 0.08, "tracks": {"level": 1}}}})j");
    skeleton.onComplete.Connect(skeleton, [&](int, std::string_view name) { m_puppet->notes += name; });
    skeleton.SetAnimation(0, "Hop", false);
    skeleton.AddAnimation(0, "Idle", true);
    // Where each frame is drawn, the same call puts the arm at 7; here the pose is held back.
    EXPECT_EQ(m_arm->LocalPosition().y, 2);
    // The event at 0.05, the end of Hop and two rounds of Idle are all reported from one frame,
    // though the level stays 0 until a picture is asked for.
    RunFrame(0.3f);
    EXPECT_EQ(m_puppet->notes, "eHopIdleIdle");
    EXPECT_EQ(m_puppet->level, 0);

    // The picture takes the pose of the present moment alone: Idle's level is set, and Hop,
    // already over, leaves no trace on the arm.
    SceneManager::Get().PrepareDraw();
    EXPECT_EQ(m_puppet->level, 1);
    EXPECT_EQ(m_arm->LocalPosition().y, 2);
    // Returning to the set-up pose acts at once, with no picture needed.
    skeleton.SetToSetupPose();
    EXPECT_EQ(m_puppet->level, 0);
}

TEST_F(UndrawnAnimationTest, OnlyACosmeticAnimatorWaitsForAPicture) {
    const std::string_view states = R"({"parameters": {"IsOn": false},
        "states": {"Idle": null, "On": {"length": 1, "tracks": {"level": [[0, 0], [1, 8]]}}},
        "transitions": [{"from": "Idle", "to": "On", "when": "IsOn"}], "cosmetic": )";
    // The states are an argument, not part of the format, so their braces stay single; only the
    // closing brace of the whole object is doubled.
    Animator& cosmetic = Make<Animator>(fmt::format("{}true}}", states));
    const Ref<Puppet> shown = m_puppet;
    Animator& played = Make<Animator>(fmt::format("{}false}}", states));
    cosmetic.SetBool("IsOn", true);
    played.SetBool("IsOn", true);
    RunFrame(0.25f);
    // Half a second of the 1 s clip takes the level to 4. Both animators change state in time, but
    // the cosmetic one leaves its puppet at 0 until the picture.
    RunFrame(0.25f);
    EXPECT_EQ(cosmetic.CurrentState(), "On");
    EXPECT_EQ(shown->level, 0);
    EXPECT_NEAR(m_puppet->level, 4, 1e-4f);

    SceneManager::Get().PrepareDraw();
    EXPECT_NEAR(shown->level, 4, 1e-4f);
}

/// A cosmetic animator whose clip calls nothing and whose transitions wait for a change rests out of the animation
/// phase. Whatever it is told, and a picture, first has it play the phases it missed as its turns would have, so that
/// it shows, calls and takes the same as one that never rests.
TEST_F(UndrawnAnimationTest, ACosmeticAnimatorAtRestCatchesUpAsItsTurnsWould) {
    const auto make = [&](bool cosmetic) -> Animator& {
        return Make<Animator>(fmt::format(R"j({{"cosmetic": {}, "triggers": ["Poke", "Go"],
            "states": {{"Idle": {{"wrap": "Loop", "length": 0.7, "ease": "Linear", "tracks": {{"level": [[0, 0], [0.7, 7]]}}}},
                        "Go": {{"length": 1, "tracks": {{"Arm.shift.x": 3}}, "events": [[0.5, "Note(g)"]]}}}},
            "transitions": [{{"to": "Go", "when": "Go"}}]}})j",
                                          cosmetic));
    };
    Animator& resting = make(true);
    const Ref<Puppet> rested = m_puppet;
    Animator& played = make(false);
    // Tells both animators the same thing, the resting one first, so that any difference comes
    // from the resting alone.
    const auto both = [&](auto tell) {
        tell(resting);
        tell(played);
    };
    const auto runFrames = [&](int count) {
        for (int frame = 0; frame < count; ++frame) {
            RunFrame(0.3f);
        }
    };
    runFrames(3);
    // The phases already owed belong to the old speed. Three frames at 1 and two at 0.5 make 0.9 +
    // 0.3 = 1.2 s, which is 0.5 s into the second round and a level of 5. Playing all five at the
    // new speed would give only 0.75 s.
    both([](Animator& animator) { animator.SetSpeed(0.5f); });
    runFrames(2);
    EXPECT_EQ(rested->level, 0);
    SceneManager::Get().PrepareDraw();
    EXPECT_EQ(rested->level, m_puppet->level);
    EXPECT_NE(m_puppet->level, 0);

    // No transition asks for Poke, so telling it changes no state, and the time must still agree
    // afterwards.
    both([](Animator& animator) { animator.SetTrigger("Poke"); });
    runFrames(4);
    EXPECT_EQ(resting.NormalizedTime(), played.NormalizedTime());
    both([](Animator& animator) { animator.SetSpeed(1); });
    both([](Animator& animator) { animator.SetTrigger("Go"); });
    // One frame brings Go to 0.3 s and the second to 0.6 s, past its event at 0.5. The note has to
    // come in that very frame without any picture being asked for.
    runFrames(1);
    EXPECT_EQ(rested->notes, "");
    runFrames(1);
    EXPECT_EQ(rested->notes, "g");
    EXPECT_EQ(m_puppet->notes, "g");
    SceneManager::Get().PrepareDraw();
    EXPECT_EQ(rested->level, m_puppet->level);
}

/// Over many short frames of uneven lengths most of the phases that a rested animator is owed glide without a halt, in
/// either direction: its time, its transitions and its picture are the played one's, bit for bit.
TEST_F(UndrawnAnimationTest, ACosmeticAnimatorCatchesUpOverManyShortFramesAsItsTurnsWould) {
    const auto make = [&](bool cosmetic) -> Animator& {
        return Make<Animator>(fmt::format(R"j({{"cosmetic": {}, "triggers": ["Go"],
            "states": {{"Idle": {{"wrap": "PingPong", "length": 0.7, "tracks": {{"level": [[0, 0], [0.7, 7]]}}}},
                        "Go": {{"length": 2, "tracks": {{"level": [[0, 9], [2, 1]]}}}}}},
            "transitions": [{{"to": "Go", "when": "Go"}}]}})j",
                                          cosmetic));
    };
    Animator& resting = make(true);
    const Ref<Puppet> rested = m_puppet;
    Animator& played = make(false);
    // The lengths are uneven and are not round in binary, so adding them up in another order or in
    // one sum could round differently. The comparisons below are exact and would catch that.
    const float frames[] = {1 / 60.0f, 1 / 30.0f, 0.0137f, 1 / 144.0f, 0.021f};
    const auto runFrames = [&](int count) {
        for (int frame = 0; frame < count; ++frame) {
            RunFrame(frames[frame % std::size(frames)]);
        }
    };
    // These frames come to about 5.5 s, which takes the 0.7 s PingPong clip through seven turns.
    runFrames(301);
    EXPECT_EQ(resting.NormalizedTime(), played.NormalizedTime());
    resting.SetTrigger("Go");
    played.SetTrigger("Go");
    runFrames(7);
    SceneManager::Get().PrepareDraw();
    EXPECT_EQ(rested->level, m_puppet->level);
    EXPECT_NE(m_puppet->level, 0);
    // Go is only about 0.14 s in when it is turned round, and the 53 frames at 0.75 are worth
    // about 0.74 s, so it reaches its start on the way.
    for (Animator* animator : {&resting, &played}) {
        animator->SetSpeed(-0.75f);
    }
    runFrames(53);
    EXPECT_EQ(resting.NormalizedTime(), played.NormalizedTime());
    SceneManager::Get().PrepareDraw();
    EXPECT_EQ(rested->level, m_puppet->level);
}

TEST_F(UndrawnAnimationTest, ACosmeticClipPlayerAtRestCatchesUpAsItsTurnsWould) {
    const auto make = [&](bool cosmetic) -> ClipPlayer& {
        return Make<ClipPlayer>(fmt::format(R"j({{"cosmetic": {}, "speed": 1.5, "clip": {{"wrap": "PingPong",
            "length": 0.7, "ease": "Linear", "tracks": {{"level": [[0, 0], [0.7, 7]]}}}}}})j",
                                            cosmetic));
    };
    ClipPlayer& resting = make(true);
    const Ref<Puppet> rested = m_puppet;
    ClipPlayer& played = make(false);
    // Each frame is worth 0.3 * 1.5 = 0.45 s of the clip. After six of them it stands at 2.7 s,
    // 0.6 s into its fourth leg, which runs backwards: position 0.1 and a level of about 1.
    for (int frame = 0; frame < 5; ++frame) {
        RunFrame(0.3f);
    }
    EXPECT_EQ(resting.NormalizedTime(), played.NormalizedTime());
    RunFrame(0.3f);
    SceneManager::Get().PrepareDraw();
    EXPECT_EQ(rested->level, m_puppet->level);
    EXPECT_NE(m_puppet->level, 0);
}

using FeedbackTest = AnimationTest;

TEST_F(UndrawnAnimationTest, ACosmeticClipPlayerPosesForAPictureAndLeavesEachLastPoseStanding) {
    ClipPlayer& player = Make<ClipPlayer>(R"({"cosmetic": true})");
    const Ending ending = player.Play(ClipOf(R"j({"ease": "Linear", "tracks": {"level": [[0, 0], [1, 8]]},
        "events": [[0.5, "NoteLevel"], [1, "Note(!)"]]})j"));
    for (int frame = 0; frame < 3; ++frame) {
        RunFrame(0.25f);
    }
    // The event at 0.5 writes 0 instead of 4, since no picture has been asked for yet. The one
    // that follows is at 0.75 s, a level of 6.
    EXPECT_EQ(m_puppet->notes, "0") << "its events come on time, and see no pose";
    SceneManager::Get().PrepareDraw();
    EXPECT_EQ(m_puppet->level, 6);

    RunFrame(0.125f);
    // The next clip keys only the arm: the level keeps the last pose of the clip before it, as if it had been drawn.
    player.Play(ClipOf(R"({"ease": "Linear", "tracks": {"Arm.shift.x": [[0, 1], [1, 3]]}})"));
    // The first clip was cut at 0.875 s, a level of 7. Starting the next clip puts that pose in
    // place, while the new clip's own first pose waits: the arm is still at 1, not 2.
    EXPECT_EQ(m_puppet->level, 7);
    EXPECT_TRUE(ending.HasCome());
    EXPECT_EQ(m_arm->LocalPosition().x, 1);
    RunFrame(0.25f);
    RunFrame(0.25f);
    // Stopping leaves the pose of 0.5 s standing, a shift of 2, so x is 3. The first clip's note
    // at 1 s was never reached.
    player.Stop();
    EXPECT_EQ(m_arm->LocalPosition().x, 3);
    EXPECT_EQ(m_puppet->notes, "0");
}

TEST_F(FeedbackTest, RunsEffectsByDelayBothWays) {
    FeedbackPlayer& player = Make<FeedbackPlayer>(R"j({"effects": [
        {"type": "Call", "call": "Note(b)", "delay": 0.2}, {"type": "Call", "call": "Note(a)"},
        {"type": "Animate", "property": "level", "from": 1, "to": 3, "seconds": 0.5},
        {"type": "Keyframes", "clip": {"tracks": {"Arm.shift.x": [[0, 0], [0.4, 1]]}}}]})j");
    player.Validate();
    const Ending ending = player.Play();
    EXPECT_EQ(m_puppet->notes, "a");
    // The longest effect lasts 0.5 s, so the ending has not come at 0.45 but has at 0.55.
    RunSeconds(0.45f);
    EXPECT_FALSE(ending.HasCome());
    RunSeconds(0.1f);
    EXPECT_TRUE(ending.HasCome());
    EXPECT_EQ(m_puppet->level, 3);
    EXPECT_EQ(m_arm->LocalPosition().x, 2);

    // Played in reverse, "b", which has the delay, comes before "a", and the level and the arm run
    // back to where they began.
    player.PlayReversed();
    RunSeconds(1);
    EXPECT_EQ(m_puppet->notes, "abba");
    EXPECT_EQ(m_puppet->level, 1);
    EXPECT_EQ(m_arm->LocalPosition().x, 1);
}

TEST_F(FeedbackTest, InterruptedPunchesDoNotDriftAndLoopsLastUntilStopped) {
    FeedbackPlayer& player = Make<FeedbackPlayer>(R"({"effects": [
        {"type": "Punch", "property": "Arm.scale", "by": 0.5}, {"type": "Haptic"},
        {"type": "Sound", "clip": "Ui/Click", "loop": true}]})");
    int knocks = 0;
    Feedback::Haptic::OnKnock().Connect(player, [&](float, float) { ++knocks; });
    // Each round cuts the punch before it after four frames. Were a punch to take the half-punched
    // scale as its rest, the arm would not come back to exactly 1.
    for (int i = 0; i < 3; ++i) {
        player.Play();
        // Switched off only after the first Play, whose knock has already come; the two later
        // plays give none.
        player.SetHapticsActive(false);
        RunFrames(4);
    }
    RunSeconds(3);
    EXPECT_EQ(m_arm->LocalScale(), Vec3(1));
    EXPECT_EQ(knocks, 1);
    // The punch is long over by now; the looping sound alone keeps the player playing.
    EXPECT_TRUE(player.IsPlaying());
    player.Stop();
    EXPECT_FALSE(player.IsPlaying());
}

/// Players that have nothing to do leave the animation phase, and come back to their old turn in it: the order in
/// which they were enabled, from the phase under way if their turn in it is still to come.
TEST_F(FeedbackTest, IdlePlayersWakeToTheTurnTheyWereEnabledIn) {
    SceneObject& pair = Spawn(R"j({"Puppet": {},
        "FeedbackPlayer": {"effects": [{"type": "Call", "call": "Note(a)", "delay": 0.1}]},
        "FeedbackPlayer#2": {"effects": [{"type": "Call", "call": "Note(b)", "delay": 0.1}]}})j");
    const std::vector<Ref<FeedbackPlayer>> players = pair.GetAll<FeedbackPlayer>();
    RunFrames(2);
    // Both have gone to rest and are woken in the opposite order with equal delays, so "ab" shows
    // that the turn follows the enabling and not the call.
    players[1]->Play();
    players[0]->Play();
    RunFrame(0.2f);
    EXPECT_EQ(pair.Get<Puppet>()->notes, "ab");

    // A clip's event plays a resting feedback player: one enabled after the clip's player still advances by that
    // frame, one enabled before it waits for the next; neither has the clip's player advance twice.
    const auto feedback = [](std::string_view toPuppet) {
        return fmt::format(R"j({{"effects": [{{"type": "Call", "call": "{}Note(b)", "delay": 0.1}}]}})j", toPuppet);
    };
    const auto clip = [](std::string_view toFeedback, std::string_view toPuppet) {
        return fmt::format(
            R"j({{"clip": {{"length": 1, "events": [[0.15, "{}FeedbackPlayer.Play"], [0.25, "{}Note(c)"]]}}}})j",
            toFeedback, toPuppet);
    };
    // The parent's component is enabled before the child's, so swapping the two places swaps their
    // turns. The paths change with them: the child reaches up with "..:", and the parent reaches
    // down with "Arm:".
    for (const bool isFeedbackFirst : {false, true}) {
        const std::string_view layout = R"({{"Puppet": {{}}, "{}": {}, "children": [{{"name": "Arm", "{}": {}}}]}})";
        // The layout is chosen as a plain variable, so fmt cannot check it while compiling;
        // fmt::runtime accepts that.
        const std::string json = isFeedbackFirst ? fmt::format(fmt::runtime(layout), "FeedbackPlayer", feedback(""),
                                                               "ClipPlayer", clip("..:", "..:Puppet."))
                                                 : fmt::format(fmt::runtime(layout), "ClipPlayer", clip("Arm:", ""),
                                                               "FeedbackPlayer", feedback("..:Puppet."));
        const Ref<Puppet> puppet = Spawn(json).Get<Puppet>();
        RunFrame(0.1f);
        RunFrame(0.1f);
        // The second frame passes the event at 0.15. A feedback player whose turn is still to come
        // gets that whole frame of 0.1 and uses up its delay; one whose turn has gone by has
        // called nothing yet.
        EXPECT_EQ(puppet->notes, isFeedbackFirst ? "" : "b") << isFeedbackFirst;
        RunFrame(0.1f);
        // The clip reaches its own note at 0.25 only in the third frame. Had its player advanced
        // twice, "c" would have come a frame earlier.
        EXPECT_EQ(puppet->notes, "bc") << isFeedbackFirst;
    }
}

TEST_F(FeedbackTest, AProgressBarThatIsSetGivesUpItsAnimation) {
    SceneObject& object = Spawn(R"({"ProgressBar": {"fill": "Fill"}, "rect": {"size": [200, 20]},
                                    "children": [{"name": "Fill", "rect": "stretch"}]})");
    ProgressBar& bar = *object.Get<ProgressBar>();
    EXPECT_FALSE(object.Find("Fill")->IsActive());
    bar.AnimateTo(1);
    RunFrames(3);
    // The bar must be caught on its way, or the next call would have no animation to give up.
    EXPECT_THAT(bar.Share(), testing::AllOf(testing::Gt(0), testing::Lt(1)));
    bar.SetShare(0.25f);
    RunSeconds(1);
    // A quarter of 200 is 50. An animation still running would have widened the fill past that
    // during the second.
    EXPECT_EQ(object.Find("Fill")->FindRect()->Size().x, 50);
}

}  // namespace
}  // namespace Tandwick
