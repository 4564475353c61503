#include "Game/GameProgress/CalendarBookmarkState.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>

#include "Engine/Data/Resources.h"
#include "Game/GameProgress/GameProgress.h"
#include "Game/Levels/LevelPackRegistry.h"
#include "Support/EngineTest.h"

namespace Tandwick {
namespace {

// A month's achievements follow from a progress, a calendar and a date alone: nothing here is a service.
class CalendarBookmarkStateTest : public EngineTest {
protected:
    /// A character for each day of the month from its first: 'M' won on its day with every star, 'd' on its day with
    /// fewer, 'l' later with every star, '.' not won. The days left out are not won either.
    void Play(GameProgress& progress, std::string_view days) const {
        const std::vector<LevelDescription> levels = m_month.GetLevels();
        for (std::size_t day = 0; day < days.size(); ++day) {
            if (days[day] != '.') {
                const int stars = days[day] == 'd' ? 6 : 10;
                const bool onItsDay = days[day] != 'l';
                progress.GetLevelProgress(levels[day].levelDate()).OnLevelCompletedDebug(stars, 10, onItsDay, 1);
            }
        }
    }

    /// Noon of a day of the month, counted from 0.
    DateTime Day(int day) const { return m_month.packDate().AddDays(day).AddHours(12); }
    int DaysInMonth() const { return static_cast<int>(m_month.GetLevels().size()); }

    std::shared_ptr<LevelPackRegistry> m_registry = Resources::Load<LevelPackRegistry>();
    LevelPackDescription m_month = m_registry->GetLevelPackDescription(1);
};

TEST_F(CalendarBookmarkStateTest, EachAchievementIsEarnedByTheWholeMonthAndSpoiledByADayThatIsOver) {
    using State = CalendarBookmarkState;
    struct Case {
        std::string_view name;
        char every;              // what every day got
        std::string_view first;  // what the first days got instead
        int today;
        State earned;
        State reachable;
    };
    const State none{};
    const State all{true, true, true};
    for (const Case& each : {
             Case{"every day with its medal", 'M', "", 40, all, all},
             Case{"one day short of its stars", 'M', "d", 40, {.dailyPlayAcquired = true}, {true, true, false}},
             Case{"one day won late", 'M', "l", 40, {.monthCompleteAcquired = true}, {false, true, false}},
             Case{"one day not won", 'M', ".", 40, none, {false, true, false}},
             Case{"a day missed yesterday spoils", '.', "MM.", 3, none, {false, true, false}},
             Case{"today may still be won", '.', "MM", 2, none, all},
         }) {
        SCOPED_TRACE(each.name);
        std::string days(std::min(each.today, DaysInMonth()), each.every);
        days.replace(0, each.first.size(), each.first);
        GameProgress progress;
        Play(progress, days);
        const DateTime now = Day(std::min(each.today, DaysInMonth() + 1));
        EXPECT_EQ(CalendarBookmarkHelpers::GetBookmarksState(progress, m_month), each.earned);
        EXPECT_EQ(CalendarBookmarkHelpers::GetBookmarksReachable(progress, m_month, now), each.reachable);
    }
}

}  // namespace
}  // namespace Tandwick
