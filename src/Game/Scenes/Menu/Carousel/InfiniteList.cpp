#include "Game/Scenes/Menu/Carousel/InfiniteList.h"

#include <stdexcept>

#include "Engine/Core/Time.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Ui/ScreenSpace.h"
#include "Game/Scenes/Menu/Tooltips/TooltipBoard.h"

namespace Tandwick {

REGISTER_COMPONENT(InfiniteList);

namespace {

/// How quickly, in shares a second, the velocity takes on the finger's.
constexpr float kVelocityTracking = 10.0f;
constexpr float kSlowestVelocity = 0.01f;
constexpr float kSnapArrival = 0.01f;
constexpr float kOnPageTolerance = 0.0001f;
constexpr double kSecondsBetweenWheelTurns = 0.15;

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

void InfiniteList::OnBeginDrag(const PointerEvent& event) {
    if (!m_running) {
        return;
    }
    m_dragStartLocalPointerPosition = ScreenToLocal(m_viewRect->Object(), event.position).value_or(Vec2(0));
    m_dragStartPosition = m_position;
    m_isDragging = true;
    m_isSnapping = false;
    TooltipBoard::HideTooltipsOfAllBoards();
}

void InfiniteList::OnDrag(const PointerEvent& event) {
    if (const auto pointer = ScreenToLocal(m_viewRect->Object(), event.position); pointer && m_isDragging) {
        m_prevPosition = m_position;
        m_position = m_dragStartPosition - (pointer->x - m_dragStartLocalPointerPosition.x) / m_viewRect->Size().x;
    }
}

void InfiniteList::OnEndDrag(const PointerEvent&) {
    if (std::exchange(m_isDragging, false)) {
        m_velocity = CalculateStartVelocity(m_position, std::nearbyint(GetStopPosition(m_position, m_velocity)));
    }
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
