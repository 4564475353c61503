/*
 * Opens the rating popup, answers its dialog and checks the result of the task, the stored review
 * and the step named in the log.
 */
#include "Modules/RateMe/AndroidSystemPopup.h"
#include "Platform/Dialogs/SystemDialog.h"
#include "Platform/ServiceConditions.h"
#include "Support/EngineTest.h"

namespace Tandwick {
namespace {

class SystemPopupTest : public EngineTest {
protected:
    AndroidSystemPopup m_popup;
};

TEST_F(SystemPopupTest, SucceedsWithOrWithoutARatingAndKeepsOnlyARating) {
    // No rating goes first, because the file written for 4 stars would still be there afterwards.
    for (const int stars : {0, 4}) {
        Task<bool> opening = m_popup.OpenAsync();
        ASSERT_TRUE(RunUntil([] { return static_cast<bool>(SceneManager::Get().FindFirst<SystemDialog>()); }));
        SceneManager::Get().FindFirst<SystemDialog>()->Answer(stars);
        EXPECT_TRUE(Finish(std::move(opening)));
        EXPECT_EQ(std::filesystem::exists(DataFolder() / "reviews.jsonl"), stars > 0);
    }
}

TEST_F(SystemPopupTest, AnErrorOfEitherStepIsAWarningAndFalse) {
    // One failure stops the popup at its first step, so no launch is tried.
    ServiceConditions::Get().Fail(PlatformService::Review, -8, 1);
    EXPECT_FALSE(Finish(m_popup.OpenAsync()));
    EXPECT_TRUE(Logged("REQUESTING"));
    EXPECT_FALSE(Logged("LAUNCHING"));

    Task<bool> opening = m_popup.OpenAsync();
    // Set after OpenAsync has started, the failure misses the request and strikes the launch.
    ServiceConditions::Get().Fail(PlatformService::Review, -8, 1);
    EXPECT_FALSE(Finish(std::move(opening)));
    EXPECT_TRUE(Logged("LAUNCHING"));
}

}  // namespace
}  // namespace Tandwick
