#include "Modules/SessionTracker/SessionTracker.h"

#include "Engine/Core/Application.h"
#include "Support/GameTest.h"

namespace Tandwick {
namespace {

using SessionTrackerTest = GameTest;

TEST_F(SessionTrackerTest, EachPauseIsAnnouncedAndAResumeIsNot) {
    const auto& pauses = Collect<OnApplicationPaused>();
    for (int i = 0; i < 2; ++i) {
        Application::SetPaused(true);
        Clocks().Advance(300.0);
        Application::SetPaused(false);
    }
    EXPECT_EQ(pauses.size(), 2u);
}

}  // namespace
}  // namespace Tandwick
