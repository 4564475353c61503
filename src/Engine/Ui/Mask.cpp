/*
 * Wraps the drawing of children in a clip, by rectangle or by the shape of a graphic, so every
 * Push needs the Pop of the same mask after it.
 */
#include "Engine/Ui/Mask.h"

#include "Engine/Graphics/DrawList.h"
#include "Engine/Ui/Graphic.h"

namespace Tandwick {

REGISTER_COMPONENT(RectMask);
REGISTER_COMPONENT(GraphicMask);

void RectMask::Push(DrawList& list) {
    list.PushClip(UiRect().LocalRect().Expanded(margin));
}

void RectMask::Pop(DrawList& list) {
    list.PopClip();
}

void GraphicMask::Push(DrawList& list) {
    // The shape must not thin out as its group fades.
    list.SetTint(Color::White());
    list.BeginMask();
    Object().Get<Graphic>()->Draw(list);
    list.EndMask();
}

void GraphicMask::Pop(DrawList& list) {
    list.PopMask();
}

// Push draws the graphic without a check, so an object that has none is refused here.
void GraphicMask::Validate() const {
    if (!Object().Get<Graphic>()) {
        throw DataError("a GraphicMask needs a graphic on its object");
    }
}

}  // namespace Tandwick
