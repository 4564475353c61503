/*
 * Steps tweens through frames of chosen length and compares positions, angles, scales and callback
 * marks with values worked out by hand. Slides made by the fixture are linear, so a position
 * partway through follows directly from the elapsed time. Callbacks append letters to one shared
 * string, whose final text shows both which of them ran and in what order. The easing functions
 * and the stretched curves are checked first, without the fixture or its scene object.
 */
#include "Engine/Animation/AnimationCurveExtensions.h"
#include "Engine/Animation/Tweens.h"
#include "Engine/Data/EnumNames.h"
#include "Support/EngineTest.h"

namespace Tandwick {
namespace {

class TweenTest : public EngineTest {
protected:
    float X() const { return m_object->LocalPosition().x; }
    Tween Slide(float x, float seconds) { return Tweens::MoveX(m_object, x, seconds).SetEase(Ease::Linear); }

    // The returned callback holds a pointer to the fixture, so it must not run once the fixture is
    // gone.
    Tween::Callback Note(char mark) {
        return [this, mark] { m_notes += mark; };
    }

    Ref<SceneObject> m_object = SceneObject::Create("Object");
    std::string m_notes;
};

TEST(EaseTest, MatchesKnownValuesAndMeetsItsEnds) {
    const std::tuple<Ease, float, float> cases[] = {
        {Ease::InQuad, 0.5f, 0.25f},          {Ease::OutCubic, 0.5f, 0.875f},     {Ease::InOutSine, 0.25f, 0.1464f},
        {Ease::OutBack, 0.5f, 1.0877f},       {Ease::InOutBack, 0.25f, -0.0997f}, {Ease::OutBounce, 0.5f, 0.7656f},
        {Ease::OutElastic, 0.1f, 1.8461f},    {Ease::InElastic, 0.9f, 0.3461f},   {Ease::InOutElastic, 0.25f, 0.0258f},
        {Ease::InOutElastic, 0.75f, 1.0019f}, {Ease::InOutQuint, 0.75f, 0.9844f}, {Ease::Step, 0.99f, 0}};
    for (const auto& [ease, progress, expected] : cases) {
        EXPECT_NEAR(Eased(ease, progress), expected, 1e-4f) << EnumName(ease);
    }
    // A millionth from either end an ease must be near 0 or 1. Step is the exception: it holds 0
    // until progress reaches 1.
    for (const auto& [name, ease] : Enumerators<Ease>()) {
        EXPECT_NEAR(Eased(ease, 1e-6f), 0, 0.005f) << name;
        EXPECT_NEAR(Eased(ease, 1 - 1e-6f), ease == Ease::Step ? 0 : 1, 0.005f) << name;
    }
}

TEST(EaseTest, StretchesACurveOverAnyTime) {
    // The curve spans 2 seconds. Time 1 of 4 is a quarter of the way, so the curve is read at 0.5
    // and gives 2.5; in reverse it is read at 1.5 and gives 7.5. A total time of 0 counts as
    // finished and gives the end value.
    const Curve curve = Curve::Linear(0, 0, 2, 10);
    EXPECT_FLOAT_EQ(AnimationCurveExtensions::EvaluateCustom(curve, 1, 4), 2.5f);
    EXPECT_FLOAT_EQ(AnimationCurveExtensions::EvaluateCustomReverse(curve, 1, 4), 7.5f);
    EXPECT_FLOAT_EQ(AnimationCurveExtensions::EvaluateCustom(curve, 0, 0), 10);
}

TEST_F(TweenTest, StartsFromWhatItFindsAfterItsDelayAndKeepsToItsAxis) {
    const Tween tween = Slide(10, 0.5f).SetDelay(0.25f).OnStart(Note('s')).OnComplete(Note('c'));
    RunFrame(0.125f);
    // The move happens during the delay, so the tween must read its start afterwards. The next
    // frame ends at 0.375 s, a quarter into the slide: from 2 towards 10 that is 4, while y stays
    // 7.
    m_object->SetLocalPosition(Vec2(2, 7));
    RunFrame(0.25f);
    EXPECT_EQ(m_object->LocalPosition2D(), Vec2(4, 7));
    RunSeconds(1);
    EXPECT_EQ(X(), 10);
    EXPECT_EQ(m_notes, "sc");
    // A tween that finished without KeepAlive cannot be brought back by Restart.
    EXPECT_FALSE(tween.Restart().IsActive());
}

TEST_F(TweenTest, OneLongFrameRunsEveryCallbackOfEveryLoopInOrder) {
    Tweens::Sequence(m_object)
        .AppendCallback(Note('a'))
        .Append(Slide(1, 0.03f).OnComplete(Note('b')))
        .AppendInterval(0.01f)
        .Append(Slide(5, 0.03f))
        .AppendCallback(Note('c'))
        .SetLoops(3)
        .OnComplete(Note('!'));
    // One loop lasts 0.03 + 0.01 + 0.03 = 0.07 s and three last 0.21 s, so this single frame
    // passes the end of the last loop.
    RunFrame(0.3f);
    EXPECT_EQ(m_notes, "abcabcabc!");
    EXPECT_EQ(X(), 5);
}

TEST_F(TweenTest, SequencesJoinYoyoAndRestart) {
    const Tween sequence = Tweens::Sequence(m_object)
                               .Append(Slide(4, 0.25f))
                               .Append(Slide(8, 0.25f))
                               .Join(Tweens::MoveY(m_object, 2, 0.25f).SetEase(Ease::Linear))
                               .SetLoops(2, LoopType::Yoyo)
                               .KeepAlive();
    // The duration counts both loops of half a second. Join starts the vertical move together with
    // the second slide, so y stays 0 for the first quarter second.
    EXPECT_EQ(sequence.Duration(), 1);
    // The ninth frame falls after the end, and the position must stay where the backward loop left
    // it.
    for (const Vec2& expected : {Vec2(2, 0), {4, 0}, {6, 1}, {8, 2}, {6, 1}, {4, 0}, {2, 0}, {0, 0}, {0, 0}}) {
        RunFrame(0.125f);
        EXPECT_EQ(m_object->LocalPosition2D(), expected);
    }
    sequence.Restart();
    RunFrame(0.25f);
    EXPECT_EQ(X(), 4);
    sequence.PlayBackwards();
    RunFrame(0.125f);
    EXPECT_EQ(X(), 2);
}

TEST_F(TweenTest, KillingFromACallbackStopsTheRest) {
    // The kill arrives while the sequence is being advanced. The slide after it must not move the
    // object in that same frame, and OnComplete must stay silent.
    Tweens::Sequence(m_object)
        .AppendCallback([&] { Tweens::Kill(m_object); })
        .Append(Slide(1, 0.1f))
        .OnComplete(Note('c'));
    RunFrame(0.3f);
    EXPECT_EQ(X(), 0);
    EXPECT_EQ(m_notes, "");
}

TEST_F(TweenTest, CompletesByTargetAndEndsWithItsOwner) {
    Slide(3, 9).OnComplete(Note('c'));
    Tweens::Complete(m_object);
    EXPECT_EQ(X(), 3);

    SceneObject& owner = SceneObject::Create("Owner");
    // The owner is a different object from the one that moves. Destroying it ends the tween with
    // no last step to 0 and no completion mark.
    Slide(0, 0.1f).SetOwner(owner).OnComplete(Note('x'));
    owner.Destroy();
    RunSeconds(1);
    EXPECT_EQ(X(), 3);
    EXPECT_EQ(m_notes, "c");
}

TEST_F(TweenTest, FollowsTheTimeScalesUnlessUnscaled) {
    Time::SetScale(0);
    Slide(1, 1);
    // Only this tween ignores the stopped clock. Its own scale still applies: 0.25 s at twice the
    // speed is half of the way to 1.
    Tweens::MoveY(m_object, 1, 1).SetEase(Ease::Linear).UseUnscaledTime().SetTimeScale(2);
    RunFrame(0.25f);
    EXPECT_EQ(m_object->LocalPosition2D(), Vec2(0, 0.5f));
}

TEST_F(TweenTest, FromShowsAtOnceAndRotateTakesTheShortWay) {
    // From swaps the ends, so the slide runs from 6 back to the 0 found now. The 6 is applied at
    // once, although the delay lasts a second.
    Slide(6, 1).SetDelay(1).From();
    EXPECT_EQ(X(), 6);
    m_object->SetLocalAngle(350);
    // From 350 to 10 the short way is 20 degrees upwards, so half the time gives 360, which reads
    // as 0.
    Tweens::Rotate(m_object, 10, 0.5f).SetEase(Ease::Linear);
    RunFrame(0.25f);
    EXPECT_NEAR(m_object->LocalAngle(), 0, 1e-3f);
    RunSeconds(2);
    EXPECT_EQ(X(), 0);
}

TEST_F(TweenTest, PunchesAndShakesComeBackExactly) {
    m_object->SetLocalScale(2);
    Tweens::PunchScale(m_object, 0.5f, 0.5f, 0, 0);
    Tweens::ShakePosition(m_object, {3, 0}, 0.5f);
    RunFrame(0.25f);
    EXPECT_EQ(m_object->LocalScale(), Vec3(2.5f));
    EXPECT_NE(X(), 0);
    RunSeconds(1);
    // The equality is exact on purpose: offsets that were added and removed with rounding would
    // let the object drift after repeated effects.
    EXPECT_EQ(m_object->LocalScale(), Vec3(2));
    EXPECT_EQ(m_object->LocalPosition(), Vec3(0));
}

TEST_F(TweenTest, AWaiterGoesOnInTheFrameItsTweenEndsOrIsKilled) {
    // The coroutine reads its captures through this closure, so the closure has to be a named
    // variable that outlives the task.
    const auto routine = [&]() -> Task<> {
        co_await Slide(1, 0.25f);
        m_notes += 'a';
        co_await Slide(2, 9);
        m_notes += 'b';
    };
    const Task<> task = routine();
    RunFrame(0.25f);
    EXPECT_EQ(m_notes, "a");
    // The second slide would need 9 seconds, so only the kill can wake the waiter here.
    m_object->Destroy();
    RunFrame();
    EXPECT_EQ(m_notes, "ab");
}

}  // namespace
}  // namespace Tandwick
