/*
 * Moves children into the slots that a derived group works out in Place, one axis at a time.
 * Members and AlignedStart give Place its children and its starting point. The slots last applied
 * are kept for each axis, so an unchanged layout touches no child.
 */
#include "Engine/Ui/Layout/LayoutGroup.h"

namespace Tandwick {
namespace {

bool TakesPart(const SceneObject& child) {
    if (!child.IsActive() || child.IsDestroyed() || !child.FindRect()) {
        return false;
    }
    const Ref<LayoutElement> element = child.Get<LayoutElement>();
    return !(element && element->IsEnabled() && element->ignoreLayout);
}

}  // namespace

void Padding::ReadJson(const JsonReader& json) {
    const Vec4 edges = json.As<Vec4>();
    *this = {edges.x, edges.y, edges.z, edges.w};
}

void LayoutGroup::Arrange(LayoutAxis axis) {
    std::vector<Slot> slots = Place(axis);
    if (slots == m_applied[axis]) {
        return;
    }
    for (const Slot& slot : slots) {
        Apply(slot, axis);
    }
    m_applied[axis] = std::move(slots);
}

void LayoutGroup::Apply(const Slot& slot, LayoutAxis axis) {
    RectTransform& rect = *slot.child;
    Vec2 size = rect.Size();
    if (slot.resizes) {
        size[axis] = slot.size;
    }
    // The size was read before this and is set again after it, because new anchors can change the
    // size on the other axis too.
    rect.SetAnchors({0, 1}, {0, 1});
    rect.SetSize(size);

    Vec2 position = rect.AnchoredPosition();
    // Slots run down from the top while y runs up, hence the minus: start 10 and size 40 with a
    // middle pivot give 30 across, but -30 down.
    position[axis] =
        axis == kHorizontal ? slot.start + slot.size * rect.Pivot().x : -slot.start - slot.size * (1 - rect.Pivot().y);
    rect.SetAnchoredPosition(position);
}

std::vector<RectTransform*> LayoutGroup::Members() const {
    std::vector<RectTransform*> members;
    for (const auto& child : Object().OwnedChildren()) {
        if (TakesPart(*child)) {
            members.push_back(child->FindRect());
        }
    }
    if (reverse) {
        std::ranges::reverse(members);
    }
    return members;
}

float LayoutGroup::AlignedStart(LayoutAxis axis, float size) const {
    // With 300 of room, a size of 200 and a fraction of 0.5, the start is 50 past the padding.
    // Centred content that is too large sticks out equally on both sides.
    return padding.Leading(axis) + (Room(axis) - size) * AlignmentFraction(axis);
}

float LayoutGroup::AlignmentFraction(LayoutAxis axis) const {
    // Reads the alignment as a cell of a three by three grid: 5 is column 2 of row 1, which gives
    // 1 across and 0.5 down.
    const int cell = static_cast<int>(alignment);
    return 0.5f * static_cast<float>(axis == kHorizontal ? cell % 3 : cell / 3);
}

}  // namespace Tandwick
