#include "Game/Startup/InitializationBehaviour.h"

#include "Support/GameTest.h"

namespace Tandwick {
namespace {

using InitializationBehaviourTest = GameTest;

Task<> FailingEarly() {
    co_await NextFrame();
    throw std::runtime_error("no config");
}

Task<> SlowLate() {
    co_await Frames(3);
}

TEST_F(InitializationBehaviourTest, WaitsToBeEnabledOutlivesAFailedRoutineAndLeaves) {
    const Ref runner = InitializationBehaviour::Init(FailingEarly, SlowLate);
    std::vector<bool> registeredAtCompletion;
    const Subscription onComplete = runner->onInitComplete.Connect(
        [&] { registeredAtCompletion.push_back(Services::Has<InitializationBehaviour>()); });
    RunFrames(10);
    EXPECT_FALSE(runner->isEarlyInitialized());

    runner->SetEnabled(true);
    RunFrames(2);
    EXPECT_TRUE(runner->isEarlyInitialized());
    EXPECT_EQ(TakeExceptions().size(), 1u);

    RunFrames(3);
    EXPECT_THAT(registeredAtCompletion, testing::ElementsAre(false));
    EXPECT_FALSE(runner);
}

}  // namespace
}  // namespace Tandwick
