/*
 * Lays a pack's levels out as a month grid, in rows of seven cells borrowed from the shared pool.
 * Init returns the old rows, places the levels from the first one's weekday on, and moves the
 * today marker to its cell. InitDay decides whether a cell is open or locked and what a press
 * does: both kinds report the press, and a locked one also explains itself in a tooltip. Init
 * needs a tracked pool and the registered bonus and pack services.
 */
#include "Game/Scenes/Menu/Calendar/Month/CalendarMonthContent.h"

#include <stdexcept>

#include "Engine/Animation/FeedbackPlayer.h"
#include "Engine/Core/Log.h"
#include "Engine/Data/JsonReader.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Ui/Image.h"
#include "Game/GameProgress/PlayerProgress.h"
#include "Game/Levels/DailyBonuses/DailyBonuses.h"
#include "Game/Levels/DailyBonuses/DailyBonusesConfig.h"
#include "Game/Levels/LevelDescription.h"
#include "Game/Levels/LevelPack.h"
#include "Game/Levels/LevelPackRegistry.h"
#include "Game/Levels/LevelSeasonalVisuals.h"
#include "Game/MoreLocalization/LocalizedDateComponent.h"
#include "Game/Scenes/Menu/Calendar/Days/CalendarDay.h"
#include "Game/Scenes/Menu/Calendar/Days/CalendarTodayMarker.h"
#include "Game/Scenes/Menu/Calendar/Indicators/CalendarGlumphSkinIndicator.h"
#include "Game/Scenes/Menu/Calendar/Month/BonusStarsVisual.h"
#include "Game/Scenes/Menu/Calendar/Month/CalendarComponentsPool.h"
#include "Game/Scenes/Shared/Tooltips/Tooltip.h"
#include "Game/Scenes/Shared/Tooltips/TooltipBoard.h"
#include "Game/Skins/CollectionUnlockStatus.h"
#include "Modules/Localization/Localization.h"
#include "Modules/ObjectTracker/ObjectTracker.h"
#include "Modules/ProtectedTime/ProtectedTime.h"
#include "Modules/ServiceLocator/Services.h"

namespace Tandwick {

REGISTER_COMPONENT(CalendarRow);
REGISTER_COMPONENT(CalendarMonthContent);

void CalendarRow::Validate() const {
    // The grid indexes the cells of a row from 0 to 6 without checking, so another size is refused
    // here.
    if (m_days.size() != CalendarMonthContent::kDaysInWeek) {
        throw DataError("A calendar row holds exactly seven days");
    }
}

namespace {

/// The text of a locked day's tooltip, made again whenever it is shown or the language changes.
std::string LockedDayText(DateTime day, bool isOffline, DailyBonuses& bonuses) {
    // Being offline outranks any bonus, and the text then names neither date nor reward.
    if (isOffline) {
        return Localization::GetTranslation("CALENDAR_TOOLTIP_OFFLINE");
    }
    const std::string unlockInfo =
        Localization::Format("CALENDAR_TOOLTIP_UNLOCK_INFO", LocalizedDateComponent::ToMonthDayString(day));
    const DailyBonusValue* bonus = bonuses.GetBonusInfo(day);
    if (!bonus) {
        return unlockInfo;
    }
    const auto line = [&](TextId identifier, int value) {
        return Localization::Format(identifier, Localization::GetTranslation(bonus->titleIdentifier), value) + "\n" +
               unlockInfo;
    };
    // One line is chosen even if a bonus has several parts: value 3 with 1 shield mentions only
    // the 3. A value of 1 does not count and falls through to shields and hints.
    if (bonus->value >= 2) {
        return line("CALENDAR_TOOLTIP_BONUS_INFO", bonus->value);
    }
    if (bonus->shieldsValue > 0) {
        return line("CALENDAR_TOOLTIP_BONUS_SHIELDS", bonus->shieldsValue);
    }
    if (bonus->hintsValue > 0) {
        return line("CALENDAR_TOOLTIP_BONUS_HINTS", bonus->hintsValue);
    }
    return unlockInfo;
}

}  // namespace

int CalendarMonthContent::ConvertDayOfWeekToIndex(int dayOfWeek) {
    // The number is used as the column unchanged, so this check keeps the cell index within the
    // row.
    if (dayOfWeek < 0 || dayOfWeek >= kDaysInWeek) {
        throw std::out_of_range("dayOfWeek");
    }
    return dayOfWeek;
}

void CalendarMonthContent::Init(const LevelPackDescription& levelPack, int bonusStars, const GameProgress& progress,
                                const ProtectedTime& clock) {
    m_levelPackDisplayed = levelPack;
    m_validDays.clear();
    m_holidayCount = 0;
    // Rows go back before new ones are taken, so the pool can hand the same ones out again.
    ReleaseAllRows();
    m_tooltipBoard->Object().DestroyChildren();

    // Set before the cells are filled, because InitDay and the locked tooltips read the bonuses
    // through this pointer.
    m_bonuses = &Services::Get<DailyBonuses>();
    const bool begun = levelPack.IsUnlocked(clock);
    m_glumphSkinIndicator->Object().SetActive(begun);
    const auto& registry = Services::Get<LevelPackRegistry>();
    m_glumphSkinIndicator->Init(levelPack,
                                CollectionUnlockStatus::Create(levelPack, progress, registry, clock.UtcNow()));
    m_lockedSkinsIndicatorContainer->SetActive(!begun);
    m_lockedSkinsIndicatorSprite->color = levelPack.levelPack().seasonalVisuals->collectionMenuColor;

    m_bonusStarsText->Init(bonusStars);
    m_bonusStarsText->Object().SetActive(bonusStars > 0);

    const std::vector<LevelDescription> levels = levelPack.GetLevels();
    // One row is taken even for a pack without levels; all seven of its cells then end up
    // invisible.
    CalendarRow* row = &SpawnRow();
    // Only the first level's date sets a column, and the rest follow one by one, so the levels
    // must be consecutive days. With 31 levels starting at column 3, cells 0 to 2 are blank, five
    // rows are used and one cell is left over.
    int column = levels.empty() ? 0 : ConvertDayOfWeekToIndex(static_cast<int>(levels.front().levelDate().DayOfWeek()));
    const bool isOffline = !clock.isProtected();
    for (int blank = 0; blank < column; ++blank) {
        row->days()[blank]->InitAsInvisible();
    }

    std::optional<LevelDescription> today;
    Ref<CalendarDay> todayCell;
    for (const LevelDescription& level : levels) {
        // A row is taken only when another level needs it, so 28 levels starting at column 0 use
        // four rows and leave no empty fifth.
        if (!row) {
            row = &SpawnRow();
        }
        CalendarDay& cell = *row->days()[column];
        cell.SetDayNumber(level.levelDate().Day());
        InitDay(cell, level, column, isOffline, progress, clock);
        // Without a protected clock no day qualifies, and the marker stays hidden.
        if (level.isValid() && level.IsUnlocked(clock) && !(isOffline && level.IsToday(clock)) &&
            level.IsToday(clock)) {
            today = level;
            todayCell = cell;
        }
        // An invalid level still takes up its column, but GetDay will not find it.
        if (level.isValid()) {
            m_validDays.push_back(cell);
        }
        column = (column + 1) % kDaysInWeek;
        if (column == 0) {
            row = nullptr;
        }
    }
    // The row is null if the last level filled it, and then there is nothing to blank out.
    for (; row && column < kDaysInWeek; ++column) {
        row->days()[column]->InitAsInvisible();
    }

    m_todayMarker->Object().SetActive(today.has_value());
    if (today) {
        m_todayMarker->Init(*today, m_bonuses->GetBonusInfo(today->levelDate()), progress);
        m_todayMarker->Follow(todayCell->Object());
    }
}

void CalendarMonthContent::InitDay(CalendarDay& cell, const LevelDescription& level, int column, bool isOffline,
                                   const GameProgress& progress, const ProtectedTime& clock) {
    // Today's level stays locked while the clock is unprotected, though earlier unlocked ones
    // remain open.
    const bool open = level.IsUnlocked(clock) && !(isOffline && level.IsToday(clock));
    Ref<CalendarDay> cellRef = cell;
    if (open) {
        cell.onLevelPressed = [this](const LevelDescription& pressed) { OnLevelPressed.Emit(pressed); };
    } else {
        cell.onLevelPressed = [this, cellRef, column, isOffline](const LevelDescription& pressed) {
            OnLevelPressed.Emit(pressed);
            // The cell is tested after the signal, since a listener may have removed it in the
            // meantime.
            if (cellRef) {
                ShowLockedDayTooltip(*cellRef, column, isOffline);
            }
        };
    }

    if (!level.isValid()) {
        cell.InitAsInvalid();
        return;
    }
    if (open) {
        cell.InitFromProgress(level, column, progress);
        return;
    }
    const DailyBonusValue* bonus = m_bonuses->GetBonusInfo(level.levelDate());
    if (!bonus) {
        cell.InitAsUnavailable(level);
        return;
    }
    const bool isHoliday = bonus->isHoliday();
    // Open and invalid days have returned by now, so only locked holidays are counted.
    m_holidayCount += isHoliday ? 1 : 0;
    // Stars come before shields and shields before hints, the same order as in LockedDayText, so a
    // cell and its tooltip name the same reward.
    if (bonus->value > 1) {
        cell.InitAsUnavailableWithBonusStars(level, bonus->value, isHoliday);
    } else if (bonus->shieldsValue > 0) {
        cell.InitAsUnavailableWithBonusShields(level, bonus->shieldsValue, isHoliday);
    } else if (bonus->hintsValue > 0) {
        cell.InitAsUnavailableWithBonusHints(level, bonus->hintsValue, isHoliday);
    } else {
        cell.InitAsUnavailable(level);
    }
}

void CalendarMonthContent::ShowLockedDayTooltip(const CalendarDay& day, int column, bool isOffline) {
    const DateTime date = day.level().levelDate();
    // Columns 0 and 1 use the left bubble, 2 to 4 the middle one, and 5 and 6 the right one.
    const Template<Tooltip>& bubble = column <= 1   ? m_tooltipTemplateLeft
                                      : column >= 5 ? m_tooltipTemplateRight
                                                    : m_tooltipTemplateMiddle;
    // The message outlives this call, so it captures the date by value and not the cell, which may
    // later show another day.
    m_tooltipBoard->ShowTooltip(TooltipDynamicLocalizedMessage([date, isOffline, bonuses = m_bonuses] {
                                    return LockedDayText(date, isOffline, *bonuses);
                                }),
                                day.tooltipOriginMarker(), bubble);
}

// Searches the valid days one by one and returns null if none matches, so callers have to check.
// The next Init may give the cell to another day.
CalendarDay* CalendarMonthContent::GetDay(const LevelDescription& levelDescription) const {
    for (const auto& day : m_validDays) {
        if (day->level().IsSame(levelDescription)) {
            return day.Get();
        }
    }
    Log::Error("No calendar day found.");
    return nullptr;
}

void CalendarMonthContent::ShowBonusStars(int amount) {
    // The object is made active before the animation starts on its visual.
    m_bonusStarsText->Object().SetActive(amount > 0);
    m_bonusStarsText->Init(amount);
    m_bonusStarsText->PlayShowAnimation();
}

CalendarRow& CalendarMonthContent::SpawnRow() {
    Ref<CalendarRow> row = ObjectTracker::GetAny<CalendarComponentsPool>()->rows().Get();
    row->Object().SetParent(m_rowsContainer);
    row->Object().SetLocalScale(1.0f);
    row->Object().SetLocalAngle(0);
    // A pooled row still has the cells of the month that last used it, so each is reset before
    // Init fills it or blanks it out.
    for (const auto& day : row->days()) {
        day->ResetToDefault();
    }
    m_rows.push_back(row);
    return *row;
}

void CalendarMonthContent::ReleaseAllRows() {
    const Ref<CalendarComponentsPool> pool = ObjectTracker::GetAny<CalendarComponentsPool>();
    if (!pool) {
        return;
    }
    for (auto& row : m_rows) {
        // A row that no longer exists is skipped, not handed to the pool.
        if (row) {
            pool->rows().Release(row);
        }
    }
    // Emptying the list keeps a later call from releasing the same rows twice.
    m_rows.clear();
}

}  // namespace Tandwick
