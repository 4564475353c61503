/*
 * Wraps each Draw so that its tint, transform and failures do not spill into the next renderer,
 * and supplies the default layer checks.
 */
#include "Engine/Graphics/Renderer.h"

#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/DrawList.h"

namespace Tandwick {

void Renderer::Submit(DrawList& list) {
    const Color tint = list.Tint();
    const DrawList::Depth depth = list.CurrentDepth();
    list.SetTransform(Object().LocalToWorld());
    try {
        Draw(list);
    } catch (const std::exception& exception) {
        Log::Exception(exception, Object().Path());
        // Draw may throw between a push and its pop, so the list goes back to the depth noted
        // before.
        list.Unwind(depth);
    }
    // Reached after a failure too, so a tint that Draw multiplied in ends here.
    list.SetTint(tint);
}

bool Renderer::IsSeenBy(const Camera& camera) const {
    return camera.cullingMask.Contains(Object().Layer());
}

void Renderer::Validate() const {
    Layers::SortingIndexOf(sortingLayer);
}

}  // namespace Tandwick
