/*
 * Builds two object pools, for months and for rows, when the component is created. Objects are
 * instantiated under a common parent and return to it when released.
 */
#include "Game/Scenes/Menu/Calendar/Month/CalendarComponentsPool.h"

#include "Game/Scenes/Menu/Calendar/Month/CalendarMonthContent.h"
#include "Modules/ObjectTracker/ObjectTracker.h"

namespace Tandwick {

REGISTER_COMPONENT(CalendarComponentsPool);

namespace {

// Takes all the items before giving any back. Releasing each one at once would let the next Get
// reuse it, so a count of 3 could make a single object.
template <class T>
void WarmUp(ObjectPool<Ref<T>>& pool, int count) {
    std::vector<Ref<T>> made;
    for (int i = 0; i < count; ++i) {
        made.push_back(pool.Get());
    }
    for (auto& item : made) {
        pool.Release(item);
    }
}

}  // namespace

void CalendarComponentsPool::OnCreate() {
    m_months.emplace(ObjectPool<Ref<CalendarMonthContent>>::Callbacks{
        .create = [this] { return Ref<CalendarMonthContent>(m_calendarMonthTemplate.Instantiate(m_poolParent)); },
        .onRelease =
            [this](Ref<CalendarMonthContent>& month) {
                month->OnRelease();
                month->Object().SetParent(m_poolParent);
            },
    });
    m_rows.emplace(ObjectPool<Ref<CalendarRow>>::Callbacks{
        .create = [this] { return Ref<CalendarRow>(m_calendarRowTemplate.Instantiate(m_poolParent)); },
        .onRelease = [this](Ref<CalendarRow>& row) { row->Object().SetParent(m_poolParent); },
    });
    WarmUp(*m_rows, m_calendarRowsWarmup);
    WarmUp(*m_months, m_calendarMonthWarmup);
    // Tracking comes last, so whoever finds the component through the tracker finds both pools
    // filled in.
    ObjectTracker::Track(*this);
}

}  // namespace Tandwick
