/*
 * Drives coroutine tasks frame by frame and checks when they run, how results and errors travel,
 * and what cancels them. Tasks append numbers to a shared trace, which shows who ran, in what
 * order, and who was cut off. A failure that nobody awaits is looked for in the log instead.
 */
#include <thread>

#include "Engine/Tasks/Worker.h"
#include "Support/EngineTest.h"

namespace Tandwick {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class TaskTest : public EngineTest {
protected:
    Task<int> After(float seconds, int value) {
        co_await Seconds(seconds);
        trace.push_back(value);
        co_return value;
    }

    static Task<> Fail() {
        co_await NextFrame();
        throw std::runtime_error("out of twine");
    }

    std::vector<int> trace;
    // Declared after the trace, so it is destroyed before the vector its tasks write to.
    Scope scope;
};

TEST_F(TaskTest, RunsAtOnceAndCarriesResultsUpAChain) {
    scope.Run([&]() -> Task<> {
        trace.push_back(0);
        const int result = co_await After(0.1f, 1);
        trace.push_back(result + 1);
    });
    RunFrames(5);
    EXPECT_THAT(trace, ElementsAre(0));
    // The 0.1 seconds are over on the sixth frame, and the awaiting task goes on within that same
    // frame, so 1 and 2 appear together.
    RunFrame();
    EXPECT_THAT(trace, ElementsAre(0, 1, 2));
}

TEST_F(TaskTest, WorkOnAnotherThreadArrivesOnTheNextFrameWithItsResultOrItsError) {
    std::function<int()> slowWork = [] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        return 7;
    };
    std::function<int()> failingWork = []() -> int { throw std::runtime_error("tangled"); };
    scope.Run([&]() -> Task<> {
        Task<int> slow = OnWorkerThread(std::move(slowWork));
        trace.push_back(co_await slow);
        Task<int> failing = OnWorkerThread(std::move(failingWork));
        try {
            co_await failing;
        } catch (const std::runtime_error&) {
            trace.push_back(-1);
        }
    });
    EXPECT_TRUE(trace.empty());
    // One frame must do, though the work sleeps for 20 ms. The failing work starts only after this
    // result, so its error takes a second frame.
    RunFrame();
    EXPECT_THAT(trace, ElementsAre(7));
    RunFrame();
    EXPECT_THAT(trace, ElementsAre(7, -1));
}

TEST_F(TaskTest, AssigningAHandleCancelsButDroppingOneDoesNot) {
    TaskHandle handle = scope.Run(After(0.1f, 1));
    handle = scope.Run(After(0.1f, 2));
    scope.Run(After(0.1f, 3));
    RunSeconds(1);
    EXPECT_THAT(trace, ElementsAre(2, 3));
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(TaskTest, ATaskThatEndsItsOwnOwnerRunsToItsNextWaitOnly) {
    const auto inner = [&]() -> Task<> {
        co_await NextFrame();
        // Ends the scope that runs this very task: the inner one still goes on to add 1, but the
        // outer one never resumes to add 2.
        scope.End();
        trace.push_back(1);
    };
    scope.Run([&]() -> Task<> {
        co_await inner();
        trace.push_back(2);
    });
    RunFrames(3);
    EXPECT_THAT(trace, ElementsAre(1));
}

TEST_F(TaskTest, AFailureReachesTheAwaiterOrElseTheLog) {
    EXPECT_THROW(Finish(WhenAll(After(0, 1), Fail())), std::runtime_error);
    EXPECT_THAT(TakeExceptions(), ElementsAre());
    scope.Run(Fail());
    RunFrame();
    EXPECT_THAT(TakeExceptions(), ElementsAre(HasSubstr("out of twine")));
}

TEST_F(TaskTest, ADetachedTaskRunsOnByItselfUntilItEndsOrTheRuntimeDoes) {
    const auto hold = [](std::shared_ptr<int>) -> Task<> { co_await Seconds(100); };
    auto held = std::make_shared<int>();
    const std::weak_ptr<int> alive = held;
    // Moved, so that the coroutine's parameter is the sole owner and the weak pointer tells
    // whether the task still exists.
    hold(std::move(held)).Detach();
    WhenAll(After(0.1f, 1)).Detach();
    Fail().Detach();
    RunSeconds(1);
    EXPECT_THAT(trace, ElementsAre(1));
    EXPECT_THAT(TakeExceptions(), ElementsAre(HasSubstr("out of twine")));
    EXPECT_FALSE(alive.expired());
    Relaunch();
    EXPECT_TRUE(alive.expired());
}

TEST_F(TaskTest, ASharedTaskWakesEveryWaiterThatIsStillThere) {
    const Completion<int> shared = scope.Share(After(0.1f, 7));
    const auto waiter = [&](int offset) -> Task<> {
        const int value = co_await shared;
        trace.push_back(value + offset);
    };
    Task<> first = waiter(10);
    Task<> cancelled = waiter(20);
    Task<> last = waiter(30);
    cancelled.Cancel();
    RunSeconds(1);
    // The 7 appears once, for the shared task ran a single time; 27 is missing because its waiter
    // was cancelled.
    EXPECT_THAT(trace, ElementsAre(7, 17, 37));
}

TEST_F(TaskTest, TimeOutsCountRealTimeAndCancel) {
    EXPECT_EQ(Finish(WithTimeout(After(0.1f, 1), 1.0f)), 1);
    // At this scale 0.1 seconds of game time last 10 real ones, well past the time-out of 1.
    Time::SetScale(0.01f);
    EXPECT_EQ(Finish(WithTimeout(After(0.1f, 2), 1.0f)), std::nullopt);
    RunSeconds(20);
    EXPECT_THAT(trace, ElementsAre(1));
}

}  // namespace
}  // namespace Tandwick
