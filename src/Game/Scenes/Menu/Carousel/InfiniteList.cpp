#include "Game/Scenes/Menu/Carousel/InfiniteList.h"

#include <stdexcept>

#include "Engine/Core/Time.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Ui/ScreenSpace.h"
#include "Game/Scenes/Shared/Tooltips/TooltipBoard.h"

namespace Tandwick {

REGISTER_COMPONENT(InfiniteList);

namespace {

/// How quickly, in shares a second, the velocity takes on the finger's.
constexpr float kVelocityTracking = 10.0f;
constexpr float kSlowestVelocity = 0.01f;
constexpr float kSnapArrival = 0.01f;
constexpr float kOnPageTolerance = 0.0001f;
constexpr double kSecondsBetweenWheelTurns = 0.15;
/// The finger's speed at a release is read over its last stretch of this many seconds.
constexpr double kFlickSeconds = 0.1;
/// In pages a second: a release at least this fast is a flick, which pages even when it travelled little, and a
/// slower one settles on the nearest page.
constexpr float kFlickVelocity = 0.4f;
/// A fling this fast over this share of the page may carry on past the next page, to at most kFlingPages.
constexpr float kFlingVelocity = 4.0f;
constexpr float kFlingShareOfPage = 0.7f;
constexpr int kFlingPages = 2;

}  // namespace

void InfiniteList::Initialize(int elementsCount, int startElementIndex) {
    if (elementsCount < 0) {
        throw std::out_of_range("Elements count must be greater than 0");
    }
    if (startElementIndex < 0 || startElementIndex >= elementsCount) {
        throw std::out_of_range("Start element index is out of range");
    }
    m_itemsCount = elementsCount;
    m_selectedIndex = startElementIndex;
    m_position = m_prevPosition = static_cast<float>(startElementIndex);
    m_running = true;
}

void InfiniteList::SnapTo(int index) {
    index = Clamp(index, 0, m_itemsCount - 1);
    const auto target = static_cast<float>(index);
    if (!m_snapToNearest) {
        m_position = target;
        m_selectedIndex = index;
    } else if (target != m_position) {
        m_isSnapping = true;
        m_velocity = (target - m_position) * 2.0f / m_snapTime;
        m_snapTargetPosition = target;
    }
}

void InfiniteList::SetPosition(float position) {
    m_isSnapping = m_isDragging = false;
    m_prevPosition = std::exchange(m_position, position);
    TrackVelocity(Time::Delta());
}

void InfiniteList::SelectIndex(int index) {
    if (std::exchange(m_selectedIndex, index) != index) {
        onSelectedIndexChanged.Emit(index);
    }
}

float InfiniteList::GetStopPosition(float start, float initialVelocity) const {
    if (Approximately(m_decelerationRate, 0.0f) || Approximately(initialVelocity, 0.0f)) {
        return start;
    }
    return start - initialVelocity / std::log(m_decelerationRate);
}

float InfiniteList::CalculateStartVelocity(float startPosition, float stopPosition) const {
    return (stopPosition - startPosition) * -std::log(m_decelerationRate);
}

void InfiniteList::OnPotentialDrag(const PointerEvent& event) {
    m_headingPage = RoundToInt(m_isSnapping ? m_snapTargetPosition : GetStopPosition(m_position, m_velocity));
    m_velocity = 0.0f;
    m_finger.clear();
    RememberFinger(event);
}

void InfiniteList::OnBeginDrag(const PointerEvent& event) {
    if (!m_running) {
        return;
    }
    if (m_finger.empty()) {
        m_headingPage = RoundToInt(m_isSnapping ? m_snapTargetPosition : m_position);
        RememberFinger(event);
    }
    // From where the finger came down, so that a drag recognised late, as in a frame that saw the whole flick, still
    // moves the page all the way.
    m_dragStartLocalPointerPosition = ScreenToLocal(m_viewRect->Object(), event.pressPosition).value_or(Vec2(0));
    m_dragStartPosition = m_position;
    m_isDragging = true;
    m_isSnapping = false;
    TooltipBoard::HideTooltipsOfAllBoards();
}

void InfiniteList::OnDrag(const PointerEvent& event) {
    if (const auto pointer = ScreenToLocal(m_viewRect->Object(), event.position); pointer && m_isDragging) {
        m_prevPosition = m_position;
        m_position = m_dragStartPosition - (pointer->x - m_dragStartLocalPointerPosition.x) / m_viewRect->Size().x;
        RememberFinger(event);
    }
}

void InfiniteList::OnEndDrag(const PointerEvent& event) {
    if (!std::exchange(m_isDragging, false)) {
        return;
    }
    RememberFinger(event);
    const auto page = static_cast<float>(PageToSettleOn(FlickVelocity()));
    m_velocity = CalculateStartVelocity(m_position, page);
    m_finger.clear();
}

void InfiniteList::RememberFinger(const PointerEvent& event) {
    const std::optional<Vec2> pointer = ScreenToLocal(m_viewRect->Object(), event.position);
    if (!pointer || m_viewRect->Size().x <= 0.0f) {
        return;
    }
    const FingerSample sample{Time::UnscaledNow(), pointer->x / m_viewRect->Size().x};
    // Events of one frame share its time, and only the last of them says where the finger got to.
    if (!m_finger.empty() && m_finger.back().time >= sample.time) {
        m_finger.back().page = sample.page;
    } else {
        m_finger.push_back(sample);
    }
    while (m_finger.size() > 2 && sample.time - m_finger[1].time >= kFlickSeconds) {
        m_finger.pop_front();
    }
}

float InfiniteList::FlickVelocity() const {
    if (m_finger.size() < 2) {
        return 0.0f;
    }
    const FingerSample& last = m_finger.back();
    // The newest sample from before the stretch, or, for a gesture shorter than that, where the finger came down.
    const auto before = std::find_if(m_finger.rbegin() + 1, m_finger.rend(),
                                     [&](const FingerSample& each) { return last.time - each.time >= kFlickSeconds; });
    const FingerSample& first = before == m_finger.rend() ? m_finger.front() : *before;
    const auto seconds = static_cast<float>(last.time - first.time);
    // Moving the finger left shows later pages.
    return seconds > 0.0f ? (first.page - last.page) / seconds : 0.0f;
}

int InfiniteList::PageToSettleOn(float velocity) const {
    const bool isFling =
        std::abs(velocity) >= kFlingVelocity && std::abs(m_position - m_dragStartPosition) >= kFlingShareOfPage;
    const int reach = isFling ? kFlingPages : 1;
    int page = Clamp(RoundToInt(GetStopPosition(m_position, velocity)), m_headingPage - reach, m_headingPage + reach);
    if (page == m_headingPage && std::abs(velocity) >= kFlickVelocity) {
        page += velocity > 0.0f ? 1 : -1;
    }
    return Clamp(page, 0, m_itemsCount - 1);
}

void InfiniteList::OnScroll(const PointerEvent& event) {
    const float push = event.delta.x + event.delta.y;
    if (m_running && push != 0.0f && !m_isDragging && Time::UnscaledNow() >= m_nextWheelTime) {
        m_nextWheelTime = Time::UnscaledNow() + kSecondsBetweenWheelTurns;
        SnapTo(RoundToInt(m_isSnapping ? m_snapTargetPosition : m_position) + (push > 0.0f ? -1 : 1));
    }
}

void InfiniteList::OnUpdate() {
    if (!m_running) {
        return;
    }
    const float seconds = Time::UnscaledDelta();
    if (m_isDragging && inertia && !m_isSnapping) {
        TrackVelocity(seconds);
    } else if (!m_isDragging && seconds > 0.0f) {
        AnimatePosition(seconds);
        AdvanceSnap();
    }
    SelectPageAtRest();
    m_prevPosition = m_position;
}

void InfiniteList::TrackVelocity(float seconds) {
    if (seconds > 0.0f) {
        m_velocity = Lerp(m_velocity, (m_position - m_prevPosition) / seconds, seconds * kVelocityTracking);
    }
}

void InfiniteList::AnimatePosition(float seconds) {
    const float inside = Clamp(m_position, 0.0f, static_cast<float>(m_itemsCount - 1));
    if (!Approximately(inside - m_position, 0.0f)) {
        m_position = SmoothDamp(m_position, inside, m_velocity, m_elasticity, Time::Delta());
    } else if (inertia && !m_isSnapping) {
        m_velocity *= std::pow(m_decelerationRate, seconds);
        m_position += m_velocity * seconds;
    } else if (!m_isSnapping) {
        // Without inertia nothing else would ever slow it down enough to snap.
        m_velocity = 0.0f;
    }
    if (std::abs(m_velocity) < kSlowestVelocity) {
        m_velocity = 0.0f;
    }
}

void InfiniteList::AdvanceSnap() {
    if (!m_snapToNearest || !autoSnap) {
        m_isSnapping = false;
    } else if (m_isSnapping) {
        m_position = SmoothDamp(m_position, m_snapTargetPosition, m_velocity, m_snapTime, Time::Delta());
        if (std::abs(m_position - m_snapTargetPosition) < kSnapArrival) {
            m_position = m_snapTargetPosition;
            m_velocity = 0.0f;
            m_isSnapping = false;
        }
    } else if (std::abs(m_velocity) < m_velocityThresholdToSnap) {
        const int page = RoundToInt(GetStopPosition(m_position, m_velocity * 0.5f));
        if (page >= 0 && page < m_itemsCount) {
            SnapTo(page);
        }
    }
}

void InfiniteList::SelectPageAtRest() {
    const int page = RoundToInt(m_position);
    if (IsResting() && page >= 0 && page < m_itemsCount && std::abs(page - m_position) < kOnPageTolerance) {
        SelectIndex(page);
    }
}

}  // namespace Tandwick
