/*
 * Draws a whole tree as one renderer: the tint is multiplied first, then a queue built afresh from
 * the tree is submitted under it.
 */
#include "Engine/Graphics/SortingGroup.h"

#include "Engine/Graphics/DrawList.h"
#include "Engine/Graphics/RenderQueue.h"

namespace Tandwick {

REGISTER_COMPONENT(SortingGroup);

void SortingGroup::PrepareToDraw(const Camera* viewer) {
    for (const Ref<Renderer>& member : Object().GetAllInChildren<Renderer>()) {
        // The outer queue holds the group but not its members, so the call is passed on; passing
        // it to itself would recurse without end.
        if (member.Get() != this) {
            member->PrepareToDraw(viewer);
        }
    }
}

void SortingGroup::Draw(DrawList& list) {
    list.SetTint(list.Tint() * color);
    RenderQueue::ForTreeOf(*this).Submit(list);
}

}  // namespace Tandwick
