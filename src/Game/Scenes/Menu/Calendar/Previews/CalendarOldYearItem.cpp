/*
 * Writes the figures of one year's record into the labels of a page as plain decimal numbers.
 */
#include "Game/Scenes/Menu/Calendar/Previews/CalendarOldYearItem.h"

#include "Engine/Text/Text.h"
#include "Game/Scenes/Menu/Calendar/Previews/OldYearInfo.h"

namespace Tandwick {

REGISTER_COMPONENT(CalendarOldYearItem);

void CalendarOldYearItem::Initialize(const OldYearInfo& info) {
    // Each label sits beside its figure, so a new one needs a single further row. The loop uses
    // the labels without a null check, so they must all be assigned.
    const std::pair<Ref<Text>, int> labels[] = {
        {m_yearLabel, info.year},
        {m_starsCollectedLabel, info.starsCollected},
        {m_medalsEarnedLabel, info.medalsEarned},
        {m_crownsEarnedLabel, info.crownsEarned},
        {m_dailyPlayLabel, info.dailyPlayBookmarksCount},
        {m_monthCompletedLabel, info.monthCompletedBookmarksCount},
        {m_monthPerfectLabel, info.monthPerfectBookmarksCount},
    };
    for (const auto& [label, value] : labels) {
        label->text = std::to_string(value);
    }
}

}  // namespace Tandwick
