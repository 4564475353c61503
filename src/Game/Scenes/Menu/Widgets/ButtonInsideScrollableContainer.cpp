/*
 * Recognises taps on a card by following raw touches frame by frame. A finger that comes down on
 * the card is remembered by its id and starting point, and forgotten when it strays, lifts or is
 * cancelled. Only a finger still remembered when it lifts can click. The press and release effects
 * follow whether any finger is remembered, not the single fingers.
 */
#include "Game/Scenes/Menu/Widgets/ButtonInsideScrollableContainer.h"

#include "Engine/Input/Input.h"
#include "Engine/Ui/Controls/ScrollView.h"
#include "Engine/Ui/EventSystem.h"
#include "Engine/Ui/ScreenSpace.h"

namespace Tandwick {

REGISTER_COMPONENT(ButtonInsideScrollableContainer);

namespace {

constexpr double kClickCooldownSeconds = 0.5;

void PlayIfSet(Ref<FeedbackPlayer> feedback) {
    if (feedback) {
        feedback->Play();
    }
}

}  // namespace

void ButtonInsideScrollableContainer::OnStart() {
    m_scrollableContainer = GetScrollableContainer();
}

Ref<RectTransform> ButtonInsideScrollableContainer::GetScrollableContainer() const {
    const Ref<ScrollView> scrollView = Object().GetInParents<ScrollView>();
    // Without a scroll view above it, movement is measured in the card's own rectangle.
    return scrollView ? scrollView->UiRect() : UiRect();
}

void ButtonInsideScrollableContainer::OnUpdate() {
    for (const Touch& touch : Input::Touches()) {
        if (touch.isScrollGesture) {
            continue;
        }
        // Compared around each touch, so a second finger on a pressed card does not replay the
        // press effect, and the release effect waits until the last one is gone.
        const bool wasPressed = !m_touches.empty();
        Process(touch);
        if (const bool isPressed = !m_touches.empty(); isPressed != wasPressed) {
            PlayIfSet(isPressed ? m_onPressedFeedback : m_onReleasedFeedback);
        }
    }
}

void ButtonInsideScrollableContainer::OnDisable() {
    // It will not see these fingers lift, and a later tap elsewhere would pass for their release.
    m_touches.clear();
}

void ButtonInsideScrollableContainer::Process(const Touch& touch) {
    // Inside a scroll view, the card moves with the dragged list, while the view's own rectangle
    // does not, so a drag still counts as distance.
    const std::optional<Vec2> point = ScreenToLocal(m_scrollableContainer->Object(), touch.position);
    if (touch.phase == TouchPhase::Began && point && IsOnCard(touch.position)) {
        m_touches[touch.fingerId] = *point;
    }
    const auto start = m_touches.find(touch.fingerId);
    if (start == m_touches.end() || touch.phase == TouchPhase::Stationary) {
        return;
    }
    // With a limit of 40, a finger 30 units away can still click, and one 41 units away is
    // dropped. Coming back does not restore it.
    const bool hasStrayed = !point || Distance(*point, start->second) > m_maxDistance;
    if (hasStrayed || touch.IsOver()) {
        m_touches.erase(start);
    }
    if (!hasStrayed && touch.phase == TouchPhase::Ended) {
        TryClick();
    }
}

bool ButtonInsideScrollableContainer::IsOnCard(Vec2 screenPoint) const {
    // The raycast must hit this very object, so anything lying over the card keeps the press from
    // it.
    return ContainsScreenPoint(m_selfTransform ? m_selfTransform->Object() : Object(), screenPoint) &&
           EventSystem::Get().Raycast(screenPoint) == Ref(Object());
}

void ButtonInsideScrollableContainer::TryClick() {
    const double now = Time::RealtimeSinceStartup();
    // After a click at 10.0 s, one at 10.3 s is ignored without extending the wait, and one at
    // 10.5 s goes through.
    if (m_lastClickTime && now - *m_lastClickTime < kClickCooldownSeconds) {
        return;
    }
    m_lastClickTime = now;
    m_onClickedEvent.Emit();
    // Other fingers still on the card are forgotten too, so lifting them adds no second click.
    m_touches.clear();
}

}  // namespace Tandwick
