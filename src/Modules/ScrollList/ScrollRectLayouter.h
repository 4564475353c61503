#pragma once

#include <optional>
#include <span>
#include <vector>

#include "Engine/Ui/Controls/ScrollView.h"
#include "Engine/Ui/Layout/LayoutGroup.h"
#include "Modules/ScrollList/AnimationData.h"
#include "Modules/ScrollList/ScrollLayoutItem.h"

namespace Tandwick {

BOOST_DEFINE_ENUM_CLASS(EFocusOption, NEVER, ON_STOP, ALWAYS)
BOOST_DEFINE_ENUM_CLASS(ESnapOption, NEVER, ON_STOP)
BOOST_DEFINE_ENUM_CLASS(EHorizontalContentAlignment, Top, Middle, Bottom)
BOOST_DEFINE_ENUM_CLASS(EVerticalContentAlignment, Left, Middle, Right)

/// Lays out the items of a scroll view in lines across its direction, hides those out of sight, focuses the central
/// one, snaps to it, and scrolls on request. It goes on the scroll view's object, where it hears the drags.
class AScrollRectLayouter : public Component, public IDragHandler {
public:
    using Items = std::vector<Ref<ScrollLayoutItem>>;

    const Items& allItems() const { return m_allItems; }
    ScrollView& scrollRect() const;

    /// Items become children of the content. Inserting beyond the end throws std::out_of_range.
    void AddItem(Ref<ScrollLayoutItem> item) { AddItem(Items{item}); }
    void AddItem(const Items& items) { InsertItem(Count(), items); }
    void InsertItem(int index, Ref<ScrollLayoutItem> item) { InsertItem(index, Items{item}); }
    void InsertItem(int index, const Items& items);

    /// The item's object is left to the caller. False when there is no such item.
    bool RemoveItem(Ref<ScrollLayoutItem> item) { return RemoveItemAt(IndexOf(item)); }
    bool RemoveItemAt(int index);
    void RemoveAll();

    void ForceRelayout();

    /// Brings an item as near to the middle as it can go, and focuses it. The index is clamped.
    void ScrollToItemIndex(int index, float animationDuration, Ease animationEase);
    void ScrollToNextItem(float animationDuration, Ease animationEase) {
        ScrollBy(1, animationDuration, animationEase);
    }
    void ScrollToPreviousItem(float animationDuration, Ease animationEase) {
        ScrollBy(-1, animationDuration, animationEase);
    }
    /// 0 is the left or the bottom.
    void ScrollToPercent(float percentage, float animationDuration, Ease animationEase);

    std::optional<int> GetIndexOfCentralItem() const;

    void OnBeginDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override { m_isScrolling = true; }
    void Validate() const override;

protected:
    explicit AScrollRectLayouter(LayoutAxis direction)
        : m_along(direction), m_across(direction == kHorizontal ? kVertical : kHorizontal) {}

private:
    /// Where a line sits across the viewport, and an item along its line: 0 at the left or top, 1 opposite.
    virtual float LineAlignment() const = 0;
    virtual float ItemAlignment() const = 0;

    void OnCreate() override;
    void OnLateUpdate() override;

    int Count() const { return static_cast<int>(m_allItems.size()); }
    int IndexOf(Ref<ScrollLayoutItem> item) const;

    size_t EndOfLine(size_t first, float room) const;
    float PlaceLine(std::span<const Ref<ScrollLayoutItem>> line, float start, float room) const;
    /// In the content's units, from the middle of the viewport to the item's.
    float OffsetFromCenter(const ScrollLayoutItem& item) const;
    void ApplyCullingAndReportDistance();

    void OnScrollValueChanged(Vec2 position);
    void ScrollBy(int items, float animationDuration, Ease animationEase);
    bool AdvanceScrolling();
    void Settle();
    void TakeOverScrolling();
    void ForceStopAnimations();
    void SetItemFocus(Ref<ScrollLayoutItem> item);
    void FocusCentralItem();

    Padding m_padding;
    Vec2 m_spacing{10, 0};
    /// Packs several items into a line while they fit.
    bool m_compactMode = false;
    EFocusOption m_focusMode = EFocusOption::ON_STOP;
    ESnapOption m_snapOnCentralItem = ESnapOption::NEVER;
    float m_onSnapAnimationDuration = 0;
    Ease m_onSnapAnimationEase = Ease::OutBounce;
    bool m_useCulling = true;
    /// Ends a glide once it is slower than so many thousandths of the list in a second.
    bool m_useInertiaStopper = true;
    float m_stopScrollSensitivity = 1;

    LayoutAxis m_along;
    LayoutAxis m_across;
    Vec2 m_lastScrollValue{0};
    /// What the scroll view had before glides were stopped by zeroing it.
    float m_scrollRectDecelerationRate = 0;
    /// A drag has ended, and the content may still glide.
    bool m_isScrolling = false;
    bool m_newItemsAdded = false;
    Items m_allItems;
    Ref<ScrollLayoutItem> m_currentFocus;
    AnimationDataVector2 m_scrollPositionAnimation;
    AnimationDataVector2 m_contentPositionAnimation;

    COMPONENT(AScrollRectLayouter, Component,
              (m_padding, m_spacing, m_compactMode, m_focusMode, m_snapOnCentralItem, m_onSnapAnimationDuration,
               m_onSnapAnimationEase, m_useCulling, m_useInertiaStopper, m_stopScrollSensitivity),
              (ForceRelayout))
};

/// Columns, from left to right.
class HorizontalScrollRectLayouter final : public AScrollRectLayouter {
public:
    HorizontalScrollRectLayouter() : AScrollRectLayouter(kHorizontal) {}

private:
    float LineAlignment() const override { return static_cast<float>(m_contentAlignment) / 2; }
    float ItemAlignment() const override { return static_cast<float>(m_innerContentAlignment) / 2; }

    EHorizontalContentAlignment m_contentAlignment = EHorizontalContentAlignment::Top;
    EVerticalContentAlignment m_innerContentAlignment = EVerticalContentAlignment::Middle;

    COMPONENT(HorizontalScrollRectLayouter, AScrollRectLayouter, (m_contentAlignment, m_innerContentAlignment))
};

/// Rows, from top to bottom.
class VerticalScrollRectLayouter final : public AScrollRectLayouter {
public:
    VerticalScrollRectLayouter() : AScrollRectLayouter(kVertical) {}

private:
    float LineAlignment() const override { return static_cast<float>(m_contentAlignment) / 2; }
    float ItemAlignment() const override { return static_cast<float>(m_innerContentAlignment) / 2; }

    EVerticalContentAlignment m_contentAlignment = EVerticalContentAlignment::Left;
    EHorizontalContentAlignment m_innerContentAlignment = EHorizontalContentAlignment::Middle;

    COMPONENT(VerticalScrollRectLayouter, AScrollRectLayouter, (m_contentAlignment, m_innerContentAlignment))
};

}  // namespace Tandwick
