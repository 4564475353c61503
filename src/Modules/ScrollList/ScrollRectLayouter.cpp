/*
 * Places items in lines along the scrolling axis and moves the content under the viewport. Vectors
 * are indexed with m_along and m_across, so the same code serves both directions. Changes to the
 * items go through ForceRelayout, which places the lines, sizes the content and refreshes culling
 * and distances. OnLateUpdate steps the animations and, once the list comes to rest, Settle snaps
 * to the central item or focuses it.
 */
#include "Modules/ScrollList/ScrollRectLayouter.h"

#include <algorithm>
#include <stdexcept>

namespace Tandwick {

REGISTER_COMPONENT(HorizontalScrollRectLayouter);
REGISTER_COMPONENT(VerticalScrollRectLayouter);

namespace {

/// Turns distances to the right and down into anchored positions, and back.
const Vec2 kRightAndDown{1, -1};
// The shortest moves worth making: this one in anchored units, the next in normalized scroll
// position. The next also scales the inertia stopper's sensitivity.
constexpr float kNearEnoughUnits = 1;
constexpr float kNearEnoughShare = 0.001f;

// With anchors and pivot at the top-left, an anchored position is the offset between the two
// top-left corners, which the sums in PlaceLine and OffsetFromCenter rely on.
void AlignTopLeft(RectTransform& rect) {
    rect.SetAnchors({0, 1}, {0, 1});
    rect.SetPivot({0, 1});
}

Rect WorldBox(const RectTransform& rect) {
    const auto corners = rect.WorldCorners();
    return {corners[0], corners[2]};
}

}  // namespace

ScrollView& AScrollRectLayouter::scrollRect() const {
    return *Object().Get<ScrollView>();
}

void AScrollRectLayouter::Validate() const {
    if (!Object().Get<ScrollView>()) {
        throw DataError("Please set the reference to the ScrollRect in here (click me)");
    }
}

void AScrollRectLayouter::OnCreate() {
    ScrollView& view = scrollRect();
    view.onValueChanged.Connect(*this, &AScrollRectLayouter::OnScrollValueChanged);
    // Kept because scrolling by code and the inertia stopper set the view's rate to 0; OnBeginDrag
    // puts this one back.
    m_scrollRectDecelerationRate = view.decelerationRate;
    AlignTopLeft(*view.content);
}

// The items.

void AScrollRectLayouter::InsertItem(int index, const Items& items) {
    if (index < 0 || index > Count()) {
        throw std::out_of_range(fmt::format("Cannot insert at {} in a list of {}", index, Count()));
    }
    if (m_allItems.empty()) {
        // The emptied list may have been left scrolled.
        scrollRect().content->SetAnchoredPosition(Vec2(0));
    }
    m_allItems.insert(m_allItems.begin() + index, items.begin(), items.end());
    for (const Ref<ScrollLayoutItem>& item : items) {
        item->Object().SetParent(scrollRect().content->Object());
        AlignTopLeft(item->UiRect());
        m_newItemsAdded = true;
        // If nothing has the focus, the first new item takes it and the rest of the batch find it
        // taken. In NEVER mode SetItemFocus does nothing.
        if (m_currentFocus) {
            item->SetFocus(false);
        } else {
            SetItemFocus(item);
        }
    }
    ForceRelayout();
}

bool AScrollRectLayouter::RemoveItemAt(int index) {
    if (index < 0 || index >= Count()) {
        return false;
    }
    if (m_allItems[index] == m_currentFocus) {
        SetItemFocus(nullptr);
    }
    // The list only forgets the item; its object stays a child of the content.
    m_allItems.erase(m_allItems.begin() + index);
    ForceRelayout();
    return true;
}

void AScrollRectLayouter::RemoveAll() {
    SetItemFocus(nullptr);
    m_allItems.clear();
    ForceRelayout();
}

int AScrollRectLayouter::IndexOf(Ref<ScrollLayoutItem> item) const {
    const auto found = std::ranges::find(m_allItems, item);
    return found == m_allItems.end() ? -1 : static_cast<int>(found - m_allItems.begin());
}

// Layout.

void AScrollRectLayouter::ForceRelayout() {
    Vec2 size = scrollRect().Viewport().Size();
    const float room = size[m_across] - m_padding.Total(m_across);
    float length = 0;
    for (size_t first = 0; first < m_allItems.size();) {
        const size_t end = EndOfLine(first, room);
        const auto line = std::span(m_allItems).subspan(first, end - first);
        length += PlaceLine(line, m_padding.Leading(m_along) + length, room) + m_spacing[m_along];
        first = end;
    }
    // Each line added a spacing, one too many. Two lines of 50 with a spacing of 10 and a total
    // padding of 10 give 120 - 10 + 10 = 120. Without items, max keeps the length from going
    // negative.
    size[m_along] = std::max(0.0f, length - m_spacing[m_along]) + m_padding.Total(m_along);
    scrollRect().content->SetSize(size);
    ApplyCullingAndReportDistance();
}

// A line takes its first item even if that is wider than the room, so ForceRelayout's loop always
// advances. With a room of 100 and a spacing of 10, two items of 45 fit exactly (45 + 10 + 45) and
// a third starts a new line. Outside compact mode each item has its own line.
size_t AScrollRectLayouter::EndOfLine(size_t first, float room) const {
    float used = m_allItems[first]->GetSize()[m_across];
    size_t end = first + 1;
    for (; m_compactMode && end < m_allItems.size(); ++end) {
        used += m_spacing[m_across] + m_allItems[end]->GetSize()[m_across];
        if (used > room) {
            break;
        }
    }
    return end;
}

/// Gives the line's thickness.
float AScrollRectLayouter::PlaceLine(std::span<const Ref<ScrollLayoutItem>> line, float start, float room) const {
    float thickness = 0;
    // Cancels the spacing that the loop adds before the first item.
    float used = -m_spacing[m_across];
    for (const Ref<ScrollLayoutItem>& item : line) {
        thickness = std::max(thickness, item->GetSize()[m_along]);
        used += m_spacing[m_across] + item->GetSize()[m_across];
    }

    Vec2 corner;
    // The alignment is the share of spare room left before the line: at 0.5, a line of 60 in a
    // room of 100 starts 20 in.
    corner[m_across] = m_padding.Leading(m_across) + (room - used) * LineAlignment();
    for (const Ref<ScrollLayoutItem>& item : line) {
        const Vec2 size = item->GetSize();
        corner[m_along] = start + (thickness - size[m_along]) * ItemAlignment();
        item->SetPosition(corner * kRightAndDown);
        corner[m_across] += size[m_across] + m_spacing[m_across];
    }
    return thickness;
}

// Signed distance from the viewport's middle to the item's, positive to the right or down. With a
// viewport of 400 scrolled by 200, an item of 100 placed at 300 has its corner at 100, which gives
// 100 + (100 - 400) / 2 = -50.
float AScrollRectLayouter::OffsetFromCenter(const ScrollLayoutItem& item) const {
    const ScrollView& view = scrollRect();
    const Vec2 corner = (view.content->AnchoredPosition() + item.GetPosition()) * kRightAndDown;
    return (corner + (item.GetSize() - view.Viewport().Size()) / 2.0f)[m_along];
}

void AScrollRectLayouter::ApplyCullingAndReportDistance() {
    const RectTransform& viewport = scrollRect().Viewport();
    const Rect sight = WorldBox(viewport);
    // Positive is left of the middle, or below it.
    const float unit = -kRightAndDown[m_along] * std::max(viewport.Size()[m_along], 1.0f) / 2;
    for (const Ref<ScrollLayoutItem>& item : m_allItems) {
        // In a horizontal viewport 400 wide, unit is -200, so an offset of -50 reports 0.25. This
        // comes before the culling test, so a listener that rescales the item does it before its
        // box is taken.
        item->UpdateDistanceToCenter(OffsetFromCenter(*item) / unit);
        if (!m_useCulling || sight.Overlaps(WorldBox(item->UiRect()))) {
            item->Show();
        } else {
            item->Hide();
        }
    }
}

std::optional<int> AScrollRectLayouter::GetIndexOfCentralItem() const {
    std::optional<int> central;
    float nearest = std::numeric_limits<float>::max();
    for (int index = 0; index < Count(); ++index) {
        // The answer rests on the last culling pass, and is empty when no item is in sight. Of two
        // equally near items the first wins.
        if (!m_allItems[index]->IsVisible()) {
            continue;
        }
        if (const float distance = std::abs(OffsetFromCenter(*m_allItems[index])); distance < nearest) {
            nearest = distance;
            central = index;
        }
    }
    return central;
}

// Scrolling.

void AScrollRectLayouter::OnBeginDrag(const PointerEvent&) {
    // A running animation would go on moving the content under the finger.
    ForceStopAnimations();
    // Keeps AdvanceScrolling from taking a motionless drag for a list that has come to rest.
    m_isScrolling = false;
    scrollRect().decelerationRate = m_scrollRectDecelerationRate;
}

void AScrollRectLayouter::OnScrollValueChanged(Vec2 position) {
    ScrollView& view = scrollRect();
    // A finger that rests for a moment must not rob its own fling of the glide.
    if (m_useInertiaStopper && view.inertia && !view.IsDragging()) {
        const Vec2 change = glm::abs(position - m_lastScrollValue);
        // The sensitivity is a speed: 50 with a frame of 0.02 seconds allows a change of 50 * 0.02
        // * 0.001 = 0.001.
        if (std::max(change.x, change.y) < m_stopScrollSensitivity * Time::Delta() * kNearEnoughShare) {
            view.decelerationRate = 0;
        }
    }
    m_lastScrollValue = position;
    // Must precede the focusing, which considers visible items only.
    ApplyCullingAndReportDistance();
    if (m_focusMode == EFocusOption::ALWAYS) {
        FocusCentralItem();
    }
}

void AScrollRectLayouter::ScrollToItemIndex(int index, float animationDuration, Ease animationEase) {
    if (m_allItems.empty()) {
        return;
    }
    TakeOverScrolling();
    // An index past either end means the item at that end, so ScrollBy may overshoot.
    const Ref<ScrollLayoutItem> item = m_allItems[Clamp(index, 0, Count() - 1)];
    ScrollView& view = scrollRect();
    const Vec2 from = view.content->AnchoredPosition();
    // Makes progress through the list positive on both axes, as the content moves left or up.
    const float sign = -kRightAndDown[m_along];
    const float travel = view.content->Size()[m_along] - view.Viewport().Size()[m_along];
    Vec2 to = from;
    // Adds the item's offset to the scroll so far and stays within the list's ends. With a content
    // of 1000, a viewport of 400, a scroll of 200 and an offset of 450, 650 is cut to 600. Content
    // shorter than the viewport makes travel negative; min and max then keep the bounds in order.
    to[m_along] =
        sign * Clamp(sign * from[m_along] + OffsetFromCenter(*item), std::min(travel, 0.0f), std::max(travel, 0.0f));

    if (Distance(from, to) > kNearEnoughUnits) {
        if (animationDuration > 0) {
            m_contentPositionAnimation.Start(from, to, animationDuration, animationEase);
        } else {
            view.content->SetAnchoredPosition(to);
            ApplyCullingAndReportDistance();
        }
    }
    // Set at once, not when the animation ends, so that repeated ScrollBy calls count from the
    // latest target.
    SetItemFocus(item);
}

void AScrollRectLayouter::ScrollBy(int items, float animationDuration, Ease animationEase) {
    if (const auto from = m_currentFocus ? IndexOf(m_currentFocus) : GetIndexOfCentralItem()) {
        ScrollToItemIndex(*from + items, animationDuration, animationEase);
    }
}

void AScrollRectLayouter::ScrollToPercent(float percentage, float animationDuration, Ease animationEase) {
    if (m_allItems.empty()) {
        return;
    }
    TakeOverScrolling();
    const Vec2 from = scrollRect().NormalizedPosition();
    Vec2 to = from;
    // The percentage runs from 0 to 1; 50 would be cut to 1.
    to[m_along] = Clamp01(percentage);
    if (Distance(from, to) <= kNearEnoughShare) {
        return;
    }
    if (animationDuration > 0) {
        m_scrollPositionAnimation.Start(from, to, animationDuration, animationEase);
    } else {
        scrollRect().SetNormalizedPosition(to);
        ApplyCullingAndReportDistance();
    }
}

void AScrollRectLayouter::OnLateUpdate() {
    if (AdvanceScrolling()) {
        Settle();
    }
}

/// Says whether the list has just come to rest.
bool AScrollRectLayouter::AdvanceScrolling() {
    ScrollView& view = scrollRect();
    if (m_contentPositionAnimation.isAnimating()) {
        view.content->SetAnchoredPosition(m_contentPositionAnimation.Update(Time::Delta()));
        // True only on the step that ends the animation, so it settles once.
        return !m_contentPositionAnimation.isAnimating();
    }
    if (m_scrollPositionAnimation.isAnimating()) {
        view.SetNormalizedPosition(m_scrollPositionAnimation.Update(Time::Delta()));
        return !m_scrollPositionAnimation.isAnimating();
    }
    // New items count as coming to rest, so a list that was just filled can snap or focus without
    // being scrolled.
    return m_isScrolling ? view.velocity == Vec2(0) : m_newItemsAdded;
}

void AScrollRectLayouter::Settle() {
    // While either flag stayed set, a resting list would settle again in every frame.
    m_isScrolling = false;
    m_newItemsAdded = false;
    ApplyCullingAndReportDistance();
    if (m_snapOnCentralItem == ESnapOption::ON_STOP) {
        if (const std::optional<int> central = GetIndexOfCentralItem()) {
            // An animated snap ends in Settle again; by then the item is normally as near the
            // middle as it can get, and no further one starts.
            ScrollToItemIndex(*central, m_onSnapAnimationDuration, m_onSnapAnimationEase);
        }
    } else if (m_focusMode == EFocusOption::ON_STOP) {
        // Snapping needs no such call, since ScrollToItemIndex sets the focus itself.
        FocusCentralItem();
    }
}

void AScrollRectLayouter::TakeOverScrolling() {
    // Ends a glide that would compete with the new movement; the rate stays 0 until the next drag.
    scrollRect().decelerationRate = 0;
    ForceStopAnimations();
}

void AScrollRectLayouter::ForceStopAnimations() {
    // The end values are dropped, so the content stays where it was stopped.
    m_contentPositionAnimation.Finish();
    m_scrollPositionAnimation.Finish();
}

// Focus.

void AScrollRectLayouter::SetItemFocus(Ref<ScrollLayoutItem> item) {
    if (m_focusMode == EFocusOption::NEVER || item == m_currentFocus) {
        return;
    }
    // The new focus is stored before either item's event, so a listener that calls ScrollBy counts
    // from the new item.
    if (const Ref<ScrollLayoutItem> previous = std::exchange(m_currentFocus, item)) {
        previous->SetFocus(false);
    }
    if (item) {
        item->SetFocus(true);
    }
}

void AScrollRectLayouter::FocusCentralItem() {
    if (const std::optional<int> central = GetIndexOfCentralItem()) {
        SetItemFocus(m_allItems[*central]);
    }
}

}  // namespace Tandwick
