/*
 * Fits the tutorial's frame to the days of the month that are already over. AdaptMask counts the
 * rows with past days, sizes the frame to them, and cuts its first and last row at the columns
 * where those days begin and end. A single row needs its own set of parts, because both cuts fall
 * in it.
 */
#include "Game/Scenes/Menu/Calendar/Indicators/CalendarTutorialDynamicMask.h"

#include "Engine/Scene/RectTransform.h"
#include "Game/Scenes/Menu/Calendar/Days/CalendarDay.h"
#include "Game/Scenes/Menu/Calendar/Month/CalendarMonthContent.h"
#include "Modules/ProtectedTime/ProtectedTime.h"
#include "Modules/ServiceLocator/Services.h"

namespace Tandwick {

REGISTER_COMPONENT(CalendarTutorialDynamicMask);

namespace {

constexpr float kRaise = 120;
constexpr float kExtraHeight = 60;

// Validity is tested first, since blank cells have no real day. Today is open but not yet over, so
// it doesn't count.
bool IsPast(const CalendarDay& day, const ProtectedTime& clock) {
    const LevelDescription& level = day.level();
    return level.isValid() && level.IsUnlocked(clock) && !level.IsToday(clock);
}

/// Stretches a part horizontally over a share of its parent, from `from` to `to`.
void Span(const Ref<SceneObject>& part, float from, float to) {
    if (!part) {
        return;
    }
    RectTransform& rect = part->RequireRect();
    rect.SetAnchors({from, rect.AnchorMin().y}, {to, rect.AnchorMax().y});
    // Zero horizontal offsets put the edges exactly on the anchors; the vertical layout is kept.
    rect.SetOffsets({0, rect.OffsetMin().y}, {0, rect.OffsetMax().y});
}

}  // namespace

void CalendarTutorialDynamicMask::HeaderFooter::Set(bool isFull, float fraction) const {
    full->SetActive(isFull);
    partial->SetActive(!isFull);
    Span(partialLeft, 0, fraction);
    Span(partialRight, fraction, 1);
}

void CalendarTutorialDynamicMask::AdaptMask(const std::vector<Ref<CalendarRow>>& rows, const ProtectedTime& clock) {
    int pastRows = 0;
    for (const auto& row : rows) {
        const auto& days = row->days();
        // Rows run in date order, so the first one without a past day ends the count.
        if (std::none_of(days.begin(), days.end(), [&](const Ref<CalendarDay>& day) { return IsPast(*day, clock); })) {
            break;
        }
        ++pastRows;
    }
    if (pastRows == 0) {
        return;
    }

    const auto& firstDays = rows.front()->days();
    const auto firstValid = std::find_if(firstDays.begin(), firstDays.end(),
                                         [](const Ref<CalendarDay>& day) { return day->level().isValid(); });
    // The number of blank cells before the 1st: 3 when the month starts in column 3.
    const int first = firstValid == firstDays.end() ? 0 : static_cast<int>(firstValid - firstDays.begin());
    const auto& lastDays = rows[pastRows - 1]->days();
    int lastPast = 0;
    for (int column = 0; column < CalendarMonthContent::kDaysInWeek; ++column) {
        if (IsPast(*lastDays[column], clock)) {
            lastPast = column;
        }
    }
    const int trailing = CalendarMonthContent::kDaysInWeek - 1 - lastPast;

    SceneObject& firstRow = rows.front()->Object();
    RectTransform& frame = m_tutorial->RequireRect();
    Vec3 position = m_tutorial->Position();
    // Only the height is taken from the row; the frame keeps its horizontal place.
    position.y = firstRow.TransformPoint(Vec2(0, kRaise)).y;
    m_tutorial->SetPosition(position);
    frame.SetHeight(pastRows * firstRow.RequireRect().Size().y + kExtraHeight);

    // A float, so that the divisions below give shares instead of whole numbers.
    constexpr float kWeek = CalendarMonthContent::kDaysInWeek;
    const bool singleRow = pastRows == 1;
    m_customMask->SetActive(!singleRow);
    m_specialCaseSingleRow->SetActive(singleRow);
    // With 3 blanks before the 1st and the last past day in column 4, the top is cut at 3/7 and
    // the bottom at 5/7.
    if (!singleRow) {
        m_top.Set(first == 0, first / kWeek);
        m_bottom.Set(trailing == 0, 1 - trailing / kWeek);
        return;
    }
    Span(m_specialCaseSingleRowLeft, 0, first / kWeek);
    Span(m_specialCaseSingleRowCenter, first / kWeek, 1 - trailing / kWeek);
    Span(m_specialCaseSingleRowRight, 1 - trailing / kWeek, 1);
}

}  // namespace Tandwick
