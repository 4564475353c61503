/*
 * Checks the runner that performs an early and then a late start-up routine, one coroutine after
 * the other. It waits until it is enabled and reports the end through one of two signals. Success
 * takes it out of the services, while failure leaves it there with the reason kept.
 */
#include "Game/Startup/InitializationBehaviour.h"

#include "Support/GameTest.h"

namespace Tandwick {
namespace {

using InitializationBehaviourTest = GameTest;

// Suspends for a frame before it throws, so the error comes out of a resumed coroutine and not out
// of the first call.
Task<> FailingEarly() {
    co_await NextFrame();
    throw std::runtime_error("configs/Broken.json: no config");
}

Task<> SlowLate() {
    co_await Frames(3);
}

TEST_F(InitializationBehaviourTest, WaitsToBeEnabledRunsBothRoutinesAndLeaves) {
    const Ref runner = InitializationBehaviour::Init(SlowLate, SlowLate);
    std::vector<bool> registeredAtCompletion;
    const Subscription onComplete = runner->onInitComplete.Connect(
        [&] { registeredAtCompletion.push_back(Services::Has<InitializationBehaviour>()); });
    RunFrames(10);
    EXPECT_FALSE(runner->isEarlyInitialized());

    runner->SetEnabled(true);
    // Four frames cover the early routine's three, but not the late one's as well.
    RunFrames(4);
    EXPECT_TRUE(runner->isEarlyInitialized());
    EXPECT_TRUE(registeredAtCompletion.empty());

    RunFrames(3);
    // One entry means a single completion, and false means that the runner had already left the
    // services when it gave the signal.
    EXPECT_THAT(registeredAtCompletion, testing::ElementsAre(false));
    EXPECT_FALSE(runner);
}

TEST_F(InitializationBehaviourTest, AFailedRoutineEndsTheSequenceThereAndSaysWhatFailed) {
    bool lateRan = false;
    const Ref runner = InitializationBehaviour::Init(FailingEarly, [&]() -> Task<> {
        lateRan = true;
        co_return;
    });
    int completed = 0;
    int failed = 0;
    const Subscription onComplete = runner->onInitComplete.Connect([&] { ++completed; });
    const Subscription onFailed = runner->onInitFailed.Connect([&] { ++failed; });
    runner->SetEnabled(true);
    RunFrames(10);

    EXPECT_EQ(failed, 1);
    EXPECT_EQ(completed, 0);
    EXPECT_FALSE(lateRan);
    EXPECT_TRUE(Services::Has<InitializationBehaviour>()) << "so that nothing takes the start-up for finished";
    EXPECT_EQ(runner->failure(), "configs/Broken.json: no config");
    EXPECT_TRUE(Logged("[Preloading] The game cannot start: configs/Broken.json: no config"));
}

}  // namespace
}  // namespace Tandwick
