/*
 * Moves the content of a scroll view so that a chosen card ends in the centre. A drag drops the
 * choice and gives the scroll view its inertia back; once the glide is slow enough, an update
 * picks a card, and GoToPanel takes the inertia away and sets the speed for SnapToPanel to use up.
 * Each update with cards in the row also tells them their distance from the centre, and measures
 * the real velocity last, for the next update and for the release of a drag.
 */
#include "Game/Scenes/Menu/Carousel/SnapScroll.h"

#include "Engine/Scene/RectTransform.h"
#include "Engine/Ui/Controls/ScrollView.h"

namespace Tandwick {

REGISTER_COMPONENT(SnapScrollPanel);
REGISTER_COMPONENT(SnapScroll);

namespace {

/// Cards further than this from the one in the centre are switched off.
constexpr int kActiveReach = 2;
constexpr float kStillSpeed = 0.01f;

}  // namespace

ScrollView& SnapScroll::scrollRect() const {
    return *m_scrollRect;
}

float SnapScroll::ContentX() const {
    return m_scrollRect->content->AnchoredPosition().x;
}

float SnapScroll::ViewWidth() const {
    return m_scrollRect->Viewport().Size().x;
}

bool SnapScroll::IsStayingStill() const {
    return !m_isDragging && !m_isPressing && m_isPanelSelected && std::abs(m_snappingSpeed) <= kStillSpeed &&
           std::abs(m_velocity) <= kStillSpeed;
}

void SnapScroll::AddPanel(SceneObject& panel, bool layout) {
    panel.SetParent(m_scrollRect->content->Object());
    m_panels.emplace_back(panel.RequireRect());
    // Several cards can be added without a layout, as long as DoLayout follows the last one.
    if (layout) {
        DoLayout();
    }
}

void SnapScroll::DoLayout() {
    m_laidOutWidth = ViewWidth();
    float centre = m_laidOutWidth / 2;
    for (int i = 0; i < panelsCount(); ++i) {
        // The first centre is half a view in, so that the first card is in the middle when the
        // content is at 0. In a view of 800, two cards 300 wide with a spacing of 20 have their
        // centres at 400 and 720.
        centre += i == 0 ? 0.0f : (m_panels[i - 1]->Size().x + m_panels[i]->Size().x) / 2 + m_spacing;
        m_panels[i]->SetAnchors({0.0f, 0.5f}, {0.0f, 0.5f});
        m_panels[i]->SetAnchoredPosition({centre, 0.0f});
    }
    // Half a view is left after the last centre too, so that the last card can reach the middle:
    // 720 + 400 = 1120 in the same example.
    m_scrollRect->content->SetSize({centre + m_laidOutWidth / 2, UiRect().Size().y});
    Cull();
}

void SnapScroll::RemoveLastPanel() {
    if (m_panels.empty()) {
        return;
    }
    const int last = panelsCount() - 1;
    if (m_selectedPanel == last) {
        // The card has to hear this before it is destroyed below.
        ReportFocus(last, false);
        m_selectedPanel = std::max(last - 1, 0);
    }
    m_panels.back()->Object().Destroy();
    m_panels.pop_back();
    DoLayout();
    if (m_isPanelSelected && !m_panels.empty()) {
        // The row is shorter now, so it heads for its card again; that card is told that it has
        // the focus even if it had it before.
        GoToPanel(m_selectedPanel);
    }
}

float SnapScroll::GetDisplacementFromCenter(int index) const {
    // Negative is left of the centre. With a view of 800, a card at 720 and the content at -320,
    // it is 720 - 320 - 400 = 0.
    return m_panels[index]->AnchoredPosition().x + ContentX() - m_laidOutWidth / 2;
}

int SnapScroll::GetNearestPanel() const {
    int nearest = 0;
    for (int i = 1; i < panelsCount(); ++i) {
        // Of two cards equally near, the later one wins. An empty row gives 0, which is then no
        // valid index.
        if (std::abs(GetDisplacementFromCenter(i)) <= std::abs(GetDisplacementFromCenter(nearest))) {
            nearest = i;
        }
    }
    return nearest;
}

void SnapScroll::JumpToElement(int index, bool focus) {
    GoToPanel(index, kUsualSpeed, focus);
    if (m_isPanelSelected) {
        SnapToPanel(true);
        // Without this the next update would take the jump for a very fast movement.
        m_previousContentPosition = ContentX();
        Cull();
    }
}

void SnapScroll::GoToPanel(int index, float speed, bool focus) {
    if (index < 0 || index >= panelsCount()) {
        return;
    }
    // The selected index outlives a drag, so the card that had the focus hears of its loss only
    // when another one takes over.
    if (index != m_selectedPanel) {
        ReportFocus(m_selectedPanel, false);
    }
    if (focus) {
        ReportFocus(index, true);
    }
    m_selectedPanel = index;
    m_isPanelSelected = true;
    // The scroll view's own glide would otherwise pull against the snapping.
    m_scrollRect->inertia = false;
    // A speed that falls evenly to zero averages half its start, hence the 2: 400 units in 0.5
    // seconds start at 1600.
    m_snappingSpeed = speed > 0.0f ? speed : 2 * std::abs(GetDisplacementFromCenter(index)) / m_snapTime;
}

void SnapScroll::OnBeginDrag(const PointerEvent&) {
    m_scrollRect->inertia = true;
    m_isPanelSelected = false;
    m_isDragging = true;
}

void SnapScroll::OnEndDrag(const PointerEvent&) {
    m_isDragging = false;
    // This is the velocity that the last update measured; SelectPanel needs it later, when the
    // glide has slowed down.
    m_releaseSpeed = m_velocity;
}

void SnapScroll::OnScroll(const PointerEvent& event) {
    constexpr double kSecondsBetweenTurns = 0.15;
    const float push = event.delta.x + event.delta.y;
    // One notch arrives as a run of ever smaller pushes, of which only the first counts.
    const float previous = std::exchange(m_lastWheelPush, push);
    // Pushes of 5, 3 and 2 turn one card. Sizes of 1 or less never count, and each push is
    // remembered even when it is ignored.
    const bool isNewNotch = std::abs(push) > std::max(std::abs(previous), 1.0f);
    if (isNewNotch && !m_isDragging && Time::UnscaledNow() >= m_nextWheelTime) {
        m_nextWheelTime = Time::UnscaledNow() + kSecondsBetweenTurns;
        // A positive push goes back a card. At either end GoToPanel ignores the index outside the
        // row.
        GoToPanel(m_selectedPanel + (push > 0.0f ? -1 : 1));
    }
}

void SnapScroll::OnUpdate() {
    if (m_panels.empty()) {
        return;
    }
    // A new width moves every centre, so the row is laid out again, which culls as well.
    if (ViewWidth() != m_laidOutWidth) {
        DoLayout();
    } else if (m_velocity != 0.0f) {
        Cull();
    }

    // A finger that is down holds the row still, even before it becomes a drag.
    if (m_isPanelSelected && !m_isDragging && !m_isPressing) {
        SnapToPanel(false);
    } else if (!m_isPanelSelected && !m_isDragging &&
               (m_speedThresholdToSnap < 0.0f || Length(m_scrollRect->velocity) <= m_speedThresholdToSnap)) {
        SelectPanel();
    }
    ReportDistances();

    // While time stands still there is nothing to divide by, and the old position is kept for the
    // next frame that has a length.
    if (Time::Delta() > 0.0f) {
        m_velocity = (ContentX() - m_previousContentPosition) / Time::Delta();
        m_previousContentPosition = ContentX();
    }
}

void SnapScroll::Cull() {
    const int nearest = GetNearestPanel();
    for (int i = 0; i < panelsCount(); ++i) {
        m_panels[i]->Object().SetActive(std::abs(i - nearest) <= kActiveReach);
    }
}

void SnapScroll::SelectPanel() {
    const int nearest = GetNearestPanel();
    // The flick counts only if the nearest card is already moving away from the centre, which is
    // when both signs agree. At -50 with a release speed of -500 the row goes on to the next card;
    // at 50 the nearest card is still arriving and is chosen itself.
    const bool isFlickedOn = !m_snapToNearest && std::abs(m_releaseSpeed) > m_minimumSwipeSpeed &&
                             GetDisplacementFromCenter(nearest) * m_releaseSpeed > 0.0f;
    const int step = !isFlickedOn ? 0 : m_releaseSpeed > 0.0f ? -1 : 1;
    GoToPanel(Clamp(nearest + step, 0, panelsCount() - 1));
}

void SnapScroll::SnapToPanel(bool immediately) {
    constexpr float kSlowestSpeed = 0.1f;
    const float displacement = GetDisplacementFromCenter(m_selectedPanel);
    float travel = displacement;
    // It slows down evenly, so it covers what is left at half of its present speed.
    const float secondsLeft = m_snappingSpeed < kSlowestSpeed ? 0.0f : 2 * std::abs(displacement) / m_snappingSpeed;
    // The last frame covers all that is left, so the card lands exactly. A speed below 0.1 also
    // lands at once, which keeps the divisions away from zero.
    if (immediately || Time::Delta() >= secondsLeft) {
        m_snappingSpeed = 0.0f;
    } else {
        travel = MoveTowards(0.0f, displacement, m_snappingSpeed * Time::Delta());
        // With 400 units left at 1600, 0.5 seconds remain; a frame of 0.1 seconds moves 160 and
        // lowers the speed to 1280.
        m_snappingSpeed *= (secondsLeft - Time::Delta()) / secondsLeft;
    }
    m_scrollRect->content->SetAnchoredPosition({ContentX() - travel, 0.0f});
}

void SnapScroll::ReportDistances() const {
    const int nearest = GetNearestPanel();
    const float displacement = GetDisplacementFromCenter(nearest);
    // A single card has no neighbour to measure a place by, so a third of the view's width serves
    // instead.
    if (panelsCount() == 1) {
        ReportDistance(nearest, std::min(std::abs(displacement) / (m_laidOutWidth / 3), 1.0f));
        return;
    }
    const int towards = displacement <= 0.0f ? 1 : -1;
    const int approaching = nearest + towards;
    // At the ends there is no card on the approaching side, so the gap to the one on the other
    // side is the measure.
    const int neighbour = approaching >= 0 && approaching < panelsCount() ? approaching : nearest - towards;
    // With the nearest card at -100 and the next at 300, the shares are 100 / 400 = 0.25 and 0.75;
    // the other cards in reach get 1.
    const float share = std::abs(displacement / (displacement - GetDisplacementFromCenter(neighbour)));
    for (int i = std::max(nearest - kActiveReach, 0); i <= std::min(nearest + kActiveReach, panelsCount() - 1); ++i) {
        ReportDistance(i, i == nearest ? share : i == approaching ? 1.0f - share : 1.0f);
    }
}

void SnapScroll::ReportDistance(int index, float distance) const {
    // A card without a SnapScrollPanel is passed over.
    if (const auto panel = m_panels[index]->Object().Get<SnapScrollPanel>()) {
        panel->onDistanceToCenterChanged.Emit(distance);
    }
}

void SnapScroll::ReportFocus(int index, bool focused) const {
    if (const auto panel = m_panels[index]->Object().Get<SnapScrollPanel>()) {
        panel->onFocused.Emit(focused);
    }
}

}  // namespace Tandwick
