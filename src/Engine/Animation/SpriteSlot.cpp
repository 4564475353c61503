/*
 * Builds the rectangle of one slot and draws a tree of slots in the world, each under its own
 * transform and all under one tint.
 */
#include "Engine/Animation/SpriteSlot.h"

#include "Engine/Graphics/DrawList.h"

namespace Tandwick {

REGISTER_COMPONENT(SpriteSlot);
REGISTER_COMPONENT(SkeletonRenderer);

void SpriteSlot::FillMesh(Mesh& mesh) {
    if (const Asset<Sprite>& shown = ShownSprite()) {
        // A pivot of (0.5, 0.5) on a 64 by 32 sprite puts the corner at (-32, -16), and so the
        // pivot on the object.
        mesh.AddRect(Rect::FromCorner(-shown->pivot * shown->size, shown->size), shown->uv, color);
    }
}

void SkeletonRenderer::Draw(DrawList& list) {
    list.SetTint(list.Tint() * color);
    for (const Ref<SpriteSlot>& slot : Object().GetAllInChildren<SpriteSlot>()) {
        if (slot->IsEnabled()) {
            list.SetTransform(slot->Object().LocalToWorld());
            slot->Draw(list);
        }
    }
}

}  // namespace Tandwick
