#pragma once

#include <array>

#include "Engine/Scene/RectTransform.h"
#include "Engine/Ui/Layout/Layout.h"

namespace Tandwick {

/// Room kept free inside a rectangle. In data: `[left, top, right, bottom]`, or one number for all.
struct Padding {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    /// On the left or at the top.
    float Leading(LayoutAxis axis) const { return axis == kHorizontal ? left : top; }
    float Total(LayoutAxis axis) const { return axis == kHorizontal ? left + right : top + bottom; }

    void ReadJson(const JsonReader& json);
};

BOOST_DEFINE_ENUM_CLASS(ChildAlignment, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight)

/// The base of components that place their object's active children, which they anchor at the top left.
/// Children are touched only when the layout comes out differently, so they can be animated in between.
class LayoutGroup : public LayoutController, public ILayoutElement {
public:
    Padding padding;
    ChildAlignment alignment = ChildAlignment::Center;
    /// Places the last child first.
    bool reverse = false;

    void Arrange(LayoutAxis axis) final;
    bool PlacesChildren() const final { return true; }

protected:
    /// Where one child goes along one axis, measured from the left or from the top.
    struct Slot {
        Ref<RectTransform> child;
        float start = 0;
        float size = 0;
        bool resizes = false;

        bool operator==(const Slot&) const = default;
    };

    virtual std::vector<Slot> Place(LayoutAxis axis) const = 0;

    std::vector<RectTransform*> Members() const;
    /// The size without the padding.
    float Room(LayoutAxis axis) const { return UiRect().Size()[axis] - padding.Total(axis); }
    /// Where something of this size starts when it is aligned in the room.
    float AlignedStart(LayoutAxis axis, float size) const;
    /// 0 at the left or top, 1 at the right or bottom.
    float AlignmentFraction(LayoutAxis axis) const;

private:
    static void Apply(const Slot& slot, LayoutAxis axis);

    std::array<std::vector<Slot>, 2> m_applied;

    COMPONENT(LayoutGroup, LayoutController, (padding, alignment, reverse))
};

}  // namespace Tandwick
