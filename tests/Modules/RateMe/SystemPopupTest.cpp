#include "Modules/RateMe/AndroidSystemPopup.h"
#include "Modules/RateMe/FakeSystemPopup.h"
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
    for (const int stars : {0, 4}) {
        Task<bool> opening = m_popup.OpenAsync();
        ASSERT_TRUE(RunUntil([] { return static_cast<bool>(SceneManager::Get().FindFirst<SystemDialog>()); }));
        SceneManager::Get().FindFirst<SystemDialog>()->Answer(stars);
        EXPECT_TRUE(Finish(std::move(opening)));
        EXPECT_EQ(std::filesystem::exists(DataFolder() / "reviews.jsonl"), stars > 0);
    }
}

TEST_F(SystemPopupTest, AnErrorOfEitherStepIsAWarningAndFalse) {
    ServiceConditions::Get().Fail(PlatformService::Review, -8, 1);
    EXPECT_FALSE(Finish(m_popup.OpenAsync()));
    EXPECT_TRUE(Logged("REQUESTING"));
    EXPECT_FALSE(Logged("LAUNCHING"));

    Task<bool> opening = m_popup.OpenAsync();
    ServiceConditions::Get().Fail(PlatformService::Review, -8, 1);
    EXPECT_FALSE(Finish(std::move(opening)));
    EXPECT_TRUE(Logged("LAUNCHING"));
}

TEST_F(SystemPopupTest, TheSubstituteStaysUntilItIsClosed) {
    FakeSystemPopup fake(Template<RateMe::InGamePopup>("ReviewSubstitute"));
    Task<bool> opening = fake.OpenAsync();
    RunSeconds(1.0f);
    EXPECT_FALSE(opening.IsDone());
    const Ref<RateMe::InGamePopup> popup = SceneManager::Get().FindFirst<RateMe::InGamePopup>();
    popup->Close();
    EXPECT_TRUE(Finish(std::move(opening)));
    EXPECT_FALSE(popup);
}

}  // namespace
}  // namespace Tandwick
