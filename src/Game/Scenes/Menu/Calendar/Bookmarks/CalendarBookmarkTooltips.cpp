/*
 * Chooses the text and the bubble for a tapped ribbon and hands both to a tooltip board. The text
 * depends on the ribbon's type and on whether it has been earned, the bubble on the type alone.
 * The component registers itself with ObjectTracker on creation.
 */
#include "Game/Scenes/Menu/Calendar/Bookmarks/CalendarBookmarkTooltips.h"

#include <stdexcept>

#include "Game/Scenes/Menu/Calendar/Bookmarks/CalendarBookmark.h"
#include "Game/Scenes/Shared/Tooltips/Tooltip.h"
#include "Game/Scenes/Shared/Tooltips/TooltipBoard.h"
#include "Game/Scenes/Shared/Tooltips/TooltipMessages.h"
#include "Modules/ObjectTracker/ObjectTracker.h"

namespace Tandwick {

REGISTER_COMPONENT(CalendarBookmarkTooltips);

void CalendarBookmarkTooltips::OnCreate() {
    ObjectTracker::Track(*this);
}

TextId CalendarBookmarkTooltips::TooltipIdentifier(const CalendarBookmark& bookmark, bool received) {
    switch (bookmark.type()) {
        case CalendarBookmark::Type::DailyPlay:
            return received ? "CALENDAR_TOOLTIP_DAILY_PLAY_RECEIVED" : "CALENDAR_TOOLTIP_DAILY_PLAY_FUTURE";
        case CalendarBookmark::Type::MonthComplete:
            return received ? "CALENDAR_TOOLTIP_MONTH_COMPLETED_RECEIVED" : "CALENDAR_TOOLTIP_MONTH_COMPLETED_FUTURE";
        case CalendarBookmark::Type::PerfectMonth:
            return received ? "CALENDAR_TOOLTIP_PERFECT_MONTH_RECEIVED" : "CALENDAR_TOOLTIP_PERFECT_MONTH_FUTURE";
    }
    // Each enumerator returns above, so only a value outside the enum gets here.
    throw std::out_of_range("bookmarkType");
}

void CalendarBookmarkTooltips::Show(const CalendarBookmark& bookmark, bool received) {
    // The right bubble is the fallback for whatever is neither of the first two types. An invalid
    // type still shows nothing, because TooltipIdentifier throws before ShowTooltip is entered.
    const Template<Tooltip>& bubble = bookmark.type() == CalendarBookmark::Type::DailyPlay       ? m_leftTemplate
                                      : bookmark.type() == CalendarBookmark::Type::MonthComplete ? m_centerTemplate
                                                                                                 : m_rightTemplate;
    m_tooltipBoard->ShowTooltip(
        TooltipDynamicLocalizedMessage::FromTranslationIdentifier(TooltipIdentifier(bookmark, received)),
        bookmark.tooltipMarker(), bubble);
}

// Without a board the answer is false, so this can be asked before one is assigned. Show and
// HideAllTooltips use the board unchecked and need it set.
bool CalendarBookmarkTooltips::hasActiveTooltips() const {
    return m_tooltipBoard && m_tooltipBoard->hasActiveTooltips();
}

void CalendarBookmarkTooltips::HideAllTooltips() {
    m_tooltipBoard->HideAllTooltips();
}

}  // namespace Tandwick
