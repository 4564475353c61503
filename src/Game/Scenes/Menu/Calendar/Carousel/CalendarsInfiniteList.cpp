/*
 * Keeps views only for the pages around the list's position and drives them frame by frame. Page
 * indices run through the old years first, then the months, then one last page for what is still
 * to come, so a month's pack sits at the index minus the number of years. Initialize stores the
 * data and starts the list; from then on OnUpdate returns views that left the window to their
 * pools, creates the ones that entered it, hands out focus once the list rests, and places the
 * views. Presses on a page travel through the subscriptions kept beside its view and leave by this
 * component's own signals.
 */
#include "Game/Scenes/Menu/Calendar/Carousel/CalendarsInfiniteList.h"

#include <cmath>

#include "Engine/Animation/Tweens.h"
#include "Engine/Core/Screen.h"
#include "Engine/Core/Time.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Ui/CanvasGroup.h"
#include "Game/GameProgress/GameProgressExtensions.h"
#include "Game/GameProgress/PlayerProgress.h"
#include "Game/Scenes/Menu/Calendar/Month/CalendarHeader.h"
#include "Game/Scenes/Menu/Calendar/Month/CalendarItem.h"
#include "Game/Scenes/Menu/Calendar/Previews/CalendarOldYearItem.h"
#include "Game/Scenes/Menu/Carousel/InfiniteList.h"
#include "Game/Scenes/Shared/Tooltips/TooltipBoard.h"
#include "Modules/ObjectTracker/ObjectTracker.h"
#include "Modules/ProtectedTime/ProtectedTime.h"
#include "Modules/ServiceLocator/Services.h"

namespace Tandwick {

REGISTER_COMPONENT(CalendarsInfiniteList);

namespace {

constexpr float kRestingVelocity = 0.0001f;
constexpr float kFocusTolerance = 0.01f;
constexpr float kCanvasHeight = 2340;

/// Out of sight below the screen, where idle pages wait.
void PutAway(SceneObject& view) {
    view.SetLocalPosition(Vec3(0, -kCanvasHeight, 0));
}

}  // namespace

void CalendarsInfiniteList::OnCreate() {
    ObjectTracker::Track(*this);
    const Ref<SceneObject> viewport = m_infiniteList->viewRect()->Object();
    // The pools are built here because their callbacks need the list's viewport as parent. They
    // are given nothing but a way to create, so ReturnViewsOutside has to clean up and move pages
    // away itself.
    m_calendarsPool.emplace(ObjectPool<Ref<CalendarItem>>::Callbacks{
        .create = [this, viewport] { return Ref<CalendarItem>(m_itemTemplate.Instantiate(viewport)); },
    });
    m_oldYearsPool.emplace(ObjectPool<Ref<CalendarOldYearItem>>::Callbacks{
        .create = [this, viewport] { return Ref<CalendarOldYearItem>(m_oldYearTemplate.Instantiate(viewport)); },
    });
    m_infiniteList->onSelectedIndexChanged.Connect(*this, [this](int index) { onSelectedIndexChanged.Emit(index); });
}

// The player is kept as a pointer and used whenever a month page is created later, so it must
// outlive this component's updates. The clock is used only during the call.
void CalendarsInfiniteList::Initialize(std::vector<OldYearInfo> oldYears, std::vector<LevelPackDescription> packs,
                                       int initialFocusedElement, PlayerProgress& player, const ProtectedTime& clock) {
    m_player = &player;
    m_oldYears = std::move(oldYears);
    m_packs = std::move(packs);
    m_alwaysLoadedIndices.clear();
    const int years = static_cast<int>(m_oldYears.size());
    // With 2 old years, a focused element of 5 is pack 3. An old year gives a negative number and
    // the last page gives the number of packs, so neither passes the range check.
    const int monthIndex = initialFocusedElement - years;
    if (monthIndex >= 0 && monthIndex < static_cast<int>(m_packs.size())) {
        const LevelPackDescription& pack = m_packs[monthIndex];
        if (GameProgressExtensions::HasCompletedAtLeastOneLevelInMonth(player.GetProgress(), pack.packDate()) ||
            pack.IsToday(clock)) {
            // Only the page focused at the start can enter this set, and only if its month has a
            // completed level or is the current one. CreateView passes the membership on to the
            // page.
            m_alwaysLoadedIndices.insert(initialFocusedElement);
        }
    }
    // A fade still running from an earlier call would go on writing alpha, so it ends before alpha
    // is set to 0.
    Tweens::Kill(m_canvasGroup);
    m_canvasGroup->alpha = 0;
    Tweens::Fade(m_canvasGroup, 1, m_inAnimationTime).SetDelay(m_inAnimationDelay);
    m_infiniteList->Initialize(pagesCount(), initialFocusedElement);
    m_initialized = true;
}

void CalendarsInfiniteList::SnapTo(int index) {
    m_infiniteList->SnapTo(index);
}

void CalendarsInfiniteList::SetPosition(float position) {
    m_infiniteList->SetPosition(position);
}

CalendarItem* CalendarsInfiniteList::GetViewAtPosition(int index) const {
    const auto found = m_calendarViews.find(index);
    // The page of months to come also lives in m_calendarViews, so finding a view is not enough.
    // With 2 years and 12 packs the months are 2 to 13, and index 14 gives null even while its
    // view exists.
    const bool isMonth =
        index >= static_cast<int>(m_oldYears.size()) && index < static_cast<int>(m_oldYears.size() + m_packs.size());
    return found != m_calendarViews.end() && isMonth ? found->second.item.Get() : nullptr;
}

void CalendarsInfiniteList::SetLevelPressedHandler(std::function<void(const LevelDescription&)> handler) {
    onLevelPressed.DisconnectAll();
    Keep(onLevelPressed.Connect(std::move(handler)));
}

bool CalendarsInfiniteList::autoSnap() const {
    return m_infiniteList->autoSnap;
}

void CalendarsInfiniteList::SetAutoSnap(bool value) {
    m_infiniteList->autoSnap = value;
}

bool CalendarsInfiniteList::inertia() const {
    return m_infiniteList->inertia;
}

void CalendarsInfiniteList::SetInertia(bool value) {
    m_infiniteList->inertia = value;
}

float CalendarsInfiniteList::position() const {
    return m_infiniteList->position();
}

int CalendarsInfiniteList::selectedIndex() const {
    return m_infiniteList->selectedIndex();
}

void CalendarsInfiniteList::OnUpdate() {
    // Until Initialize has run there is no player and there are no packs to build pages from.
    if (!m_initialized) {
        return;
    }
    const float at = position();
    const int radius = m_infiniteList->visibleItemsRadius();
    // At position 5.2 with a radius of 1 the window is pages 4 to 6. Near the ends it can reach
    // past the list, which the loop below cuts back to existing indices.
    const int start = RoundToInt(at - radius);
    const int end = RoundToInt(at + radius);
    // Returning comes before creating, so that a page that has just left can serve for one that
    // enters in the same frame.
    ReturnViewsOutside(start, end);
    const ProtectedTime& clock = Services::Get<ProtectedTime>();
    for (int index = std::max(start, 0); index <= std::min(end, pagesCount() - 1); ++index) {
        if (!m_calendarViews.contains(index) && !m_oldYearsViews.contains(index)) {
            CreateView(index, clock);
        }
    }
    // Focus changes only at rest. During a swipe the pages keep the focus they had, and once the
    // list stops, a month within 0.01 of the position gets it while the others lose it.
    if (std::abs(m_infiniteList->velocity()) < kRestingVelocity && m_infiniteList->IsResting()) {
        for (auto& [index, view] : m_calendarViews) {
            view.item->SetFocused(std::abs(index - at) < kFocusTolerance, clock);
        }
    }
    // Runs after creation because a page from the pool may still lie below the screen and needs
    // its place in this same frame.
    LayOut();
}

void CalendarsInfiniteList::ReturnViewsOutside(int start, int end) {
    for (auto view = m_calendarViews.begin(); view != m_calendarViews.end();) {
        if (view->first >= start && view->first <= end) {
            ++view;
            continue;
        }
        // The reference is copied out first, since erasing destroys the entry. Its subscriptions
        // go with it, before Deinit runs and the page returns to the pool.
        Ref<CalendarItem> item = view->second.item;
        view = m_calendarViews.erase(view);
        item->Deinit();
        PutAway(item->Object());
        m_calendarsPool->Release(item);
    }
    for (auto view = m_oldYearsViews.begin(); view != m_oldYearsViews.end();) {
        if (view->first >= start && view->first <= end) {
            ++view;
            continue;
        }
        PutAway(view->second->Object());
        m_oldYearsPool->Release(view->second);
        view = m_oldYearsViews.erase(view);
    }
}

void CalendarsInfiniteList::CreateView(int index, const ProtectedTime& clock) {
    const int years = static_cast<int>(m_oldYears.size());
    const int packs = static_cast<int>(m_packs.size());
    if (index < years) {
        Ref<CalendarOldYearItem> year = m_oldYearsPool->Get();
        year->Object().SetName("OldYear_" + std::to_string(index));
        year->Initialize(m_oldYears[index]);
        m_oldYearsViews.emplace(index, year);
        return;
    }
    Ref<CalendarItem> item = m_calendarsPool->Get();
    item->Object().SetName("Calendar_" + std::to_string(index));
    // With 2 years and 12 packs, index 5 shows pack 3 and index 14 is the page to come. That page
    // is set up from the last pack, so the list of packs must not be empty.
    if (index - years < packs) {
        item->Init(m_packs[index - years], 0, index > 0, index < packs + years - 1,
                   m_alwaysLoadedIndices.contains(index), *m_player, clock);
    } else {
        item->InitAsComingSoon(m_packs.back(), *m_player);
    }
    MonthView view{.item = item};
    view.subscriptions.push_back(item->header().OnNavigation.Connect([this](int step) { OnNavigation(step); }));
    view.subscriptions.push_back(
        item->OnLevelPressedEvent.Connect([this](const LevelDescription& level) { onLevelPressed.Emit(level); }));
    view.subscriptions.push_back(item->OnCollectionItemPressedEvent.Connect(
        [this](const LevelPackDescription& pack) { onCollectionItemPressed.Emit(pack); }));
    m_calendarViews.emplace(index, std::move(view));
}

// Does not move the list itself; whoever listens to onMonthChangePressed decides what the step
// does.
void CalendarsInfiniteList::OnNavigation(int step) {
    TooltipBoard::HideTooltipsOfAllBoards();
    onMonthChangePressed.Emit(step);
}

void CalendarsInfiniteList::LayOut() {
    const float target = m_infiniteList->velocity() * m_rotationAnimationVelocitySensitivity;
    m_smoothedVelocity =
        SmoothDamp(m_smoothedVelocity, target, m_velocityOfSmoothing, m_rotationSmoothTime, Time::Delta());
    m_smoothedVelocity = std::clamp(m_smoothedVelocity, -1.0f, 1.0f);
    // Small remainders of the smoothing are cut to zero, so a resting list lies exactly level.
    if (std::abs(m_smoothedVelocity) < kRestingVelocity) {
        m_smoothedVelocity = 0;
    }
    // Maps -1..1 onto the full range of angles. With the default settings a velocity of 5 settles
    // at 0.5, which gives 0.75 of the way from -30 to 30, or 15 degrees; from a velocity of 10 on
    // the tilt stays at 30.
    const float tilt = LerpAngle(-m_maxRotationAngle, m_maxRotationAngle, (m_smoothedVelocity + 1) / 2);
    const auto place = [&](SceneObject& view, int index) {
        const float distance = std::abs(index - position());
        view.SetLocalPosition(Vec3(m_infiniteList->ArrayPositionToViewPosition(index), 0, 0));
        // With a minimum scale of 0.75 the centred page has factor 1, a page half a step away
        // 0.875, and pages one step or more away 0.75.
        view.SetLocalScale(customItemScale * (1 + (m_minScale - 1) * std::min(distance, 1.0f)));
        view.SetLocalAngle(tilt);
    };
    for (auto& [index, view] : m_calendarViews) {
        place(view.item->Object(), index);
    }
    for (auto& [index, year] : m_oldYearsViews) {
        place(year->Object(), index);
    }
}

}  // namespace Tandwick
