#pragma once

#include "Engine/Ui/Layout/LayoutGroup.h"

namespace Tandwick {

/// Places children one after another. They keep their own sizes, except on an axis that it controls: there each gets
/// what it asks for, shrinking towards its minimum when room is short and sharing what is left by its flexibility.
class LinearLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    bool controlWidth = false;
    bool controlHeight = false;
    /// Makes every child flexible: it grows, or without control of the axis only its slot does.
    bool expandWidth = false;
    bool expandHeight = false;

    LayoutRequest Measure(LayoutAxis axis) const final;

protected:
    explicit LinearLayoutGroup(LayoutAxis direction) : m_direction(direction) {}

private:
    struct Need {
        float min = 0;
        float preferred = 0;
        float flexible = 0;
    };

    bool Controls(LayoutAxis axis) const { return axis == kHorizontal ? controlWidth : controlHeight; }
    Need NeedOf(const RectTransform& child, LayoutAxis axis) const;
    std::vector<Need> NeedsOf(const std::vector<RectTransform*>& children, LayoutAxis axis) const;
    Need Total(const std::vector<Need>& needs, LayoutAxis axis) const;

    std::vector<Slot> Place(LayoutAxis axis) const final;
    std::vector<Slot> PlaceAlong(LayoutAxis axis) const;
    std::vector<Slot> PlaceAcross(LayoutAxis axis) const;

    LayoutAxis m_direction;

    COMPONENT(LinearLayoutGroup, LayoutGroup, (spacing, controlWidth, controlHeight, expandWidth, expandHeight))
};

/// A row, from left to right.
class HorizontalLayoutGroup final : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(kHorizontal) {}

    COMPONENT(HorizontalLayoutGroup, LinearLayoutGroup, ())
};

/// A column, from top to bottom.
class VerticalLayoutGroup final : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() : LinearLayoutGroup(kVertical) {}

    COMPONENT(VerticalLayoutGroup, LinearLayoutGroup, ())
};

}  // namespace Tandwick
