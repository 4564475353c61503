/*
 * Lays children out in a row or column by turning each child into a Need, its minimum, preferred
 * and flexible length, and then dividing the room between them. Measure sums the needs so that the
 * group can itself be asked for its size, and Place starts from the same needs to work out the
 * slots. Along the direction lengths add up and compete for the room; across it each child is
 * placed on its own.
 */
#include "Engine/Ui/Layout/LinearLayoutGroup.h"

#include "Engine/Ui/Layout/Fitters.h"

namespace Tandwick {

REGISTER_COMPONENT(HorizontalLayoutGroup);
REGISTER_COMPONENT(VerticalLayoutGroup);

LinearLayoutGroup::Need LinearLayoutGroup::NeedOf(const RectTransform& child, LayoutAxis axis) const {
    const float leastFlexible = (axis == kHorizontal ? expandWidth : expandHeight) ? 1 : 0;
    const float ownSize = child.Size()[axis];
    if (!Controls(axis)) {
        // A child's fitter runs after this group, so it is asked what it is going to do.
        const Ref<ContentSizeFitter> fitter = child.Object().Get<ContentSizeFitter>();
        const float size = fitter ? fitter->FittedSize(axis).value_or(ownSize) : ownSize;
        return {size, size, leastFlexible};
    }
    const LayoutRequest request = Layout::Measure(child.Object(), axis);
    const float flexible = std::max(request.flexible.value_or(0), leastFlexible);
    // A child that asks for nothing on a controlled axis keeps its present size, where an empty
    // request would shrink it to 0.
    if (!request.preferred && flexible == 0) {
        return {ownSize, ownSize, 0};
    }
    return {request.min.value_or(0), request.preferred.value_or(0), flexible};
}

std::vector<LinearLayoutGroup::Need> LinearLayoutGroup::NeedsOf(const std::vector<RectTransform*>& children,
                                                                LayoutAxis axis) const {
    std::vector<Need> needs;
    for (const RectTransform* child : children) {
        needs.push_back(NeedOf(*child, axis));
    }
    return needs;
}

LinearLayoutGroup::Need LinearLayoutGroup::Total(const std::vector<Need>& needs, LayoutAxis axis) const {
    const bool isAlong = axis == m_direction;
    const float gaps = isAlong && !needs.empty() ? spacing * static_cast<float>(needs.size() - 1) : 0;
    const auto combine = [isAlong](float a, float b) { return isAlong ? a + b : std::max(a, b); };
    // Gaps count towards the minimum as well as the preferred length, so they do not shrink: three
    // children with a spacing of 10 need 20 before any length is added.
    Need total{gaps, gaps, 0};
    for (const Need& need : needs) {
        total = {combine(total.min, need.min), combine(total.preferred, need.preferred),
                 combine(total.flexible, need.flexible)};
    }
    return total;
}

LayoutRequest LinearLayoutGroup::Measure(LayoutAxis axis) const {
    const Need total = Total(NeedsOf(Members(), axis), axis);
    return {total.min + padding.Total(axis), total.preferred + padding.Total(axis), total.flexible};
}

std::vector<LayoutGroup::Slot> LinearLayoutGroup::Place(LayoutAxis axis) const {
    return axis == m_direction ? PlaceAlong(axis) : PlaceAcross(axis);
}

std::vector<LayoutGroup::Slot> LinearLayoutGroup::PlaceAlong(LayoutAxis axis) const {
    const std::vector<RectTransform*> children = Members();
    const std::vector<Need> needs = NeedsOf(children, axis);
    const Need total = Total(needs, axis);
    const float room = Room(axis);
    // When room is short, all children give way in proportion: a minimum of 100, a preferred 200
    // and room for 150 make 0.5, which puts each halfway between its two lengths.
    const float comfort = room >= total.preferred ? 1 : InverseLerp(total.min, total.preferred, room);
    // Only room beyond the preferred lengths is shared: 60 left over with flexibilities 1 and 2
    // gives 20 and 40.
    const float share = total.flexible > 0 ? std::max(room - total.preferred, 0.0f) / total.flexible : 0;

    std::vector<Slot> slots;
    float start = AlignedStart(axis, Lerp(total.min, total.preferred, comfort) + share * total.flexible);
    for (std::size_t i = 0; i < children.size(); ++i) {
        const float length = Lerp(needs[i].min, needs[i].preferred, comfort) + share * needs[i].flexible;
        // Without control only the slot grows. A child of 60 in a slot of 100 starts 20 in when
        // the alignment fraction is 0.5.
        const float size = Controls(axis) ? length : needs[i].preferred;
        slots.push_back({children[i], start + (length - size) * AlignmentFraction(axis), size, Controls(axis)});
        start += length + spacing;
    }
    return slots;
}

std::vector<LayoutGroup::Slot> LinearLayoutGroup::PlaceAcross(LayoutAxis axis) const {
    std::vector<Slot> slots;
    for (RectTransform* child : Members()) {
        const Need need = NeedOf(*child, axis);
        const bool grows = Controls(axis) && need.flexible > 0;
        // The minimum wins over the room, so a child that needs 120 in a room of 100 sticks out.
        const float size = std::max(need.min, grows ? Room(axis) : std::min(Room(axis), need.preferred));
        slots.push_back({child, AlignedStart(axis, size), size, Controls(axis)});
    }
    return slots;
}

}  // namespace Tandwick
