/*
 * Marks the list dirty on a canvas change and lays it out in the late update, once however many
 * changes came before it.
 */
#include "Modules/ScrollList/ScrollListSafeAreaListener.h"

#include "Modules/SafeArea/CanvasChangeDetector.h"
#include "Modules/ScrollList/ScrollRectLayouter.h"

namespace Tandwick {

REGISTER_COMPONENT(ScrollListSafeAreaListener);

void ScrollListSafeAreaListener::OnEnable() {
    // The connection lasts only while enabled, so a change may have been missed since the last
    // time.
    m_isDirty = true;
    if (const Ref<Canvas> canvas = Object().GetInParents<Canvas>()) {
        CanvasChangeDetector& detector = CanvasChangeDetector::GetDetector(canvas->RootCanvas());
        WhileEnabled().Keep(detector.OnChanged.Connect([this] { m_isDirty = true; }));
    }
}

void ScrollListSafeAreaListener::OnLateUpdate() {
    if (std::exchange(m_isDirty, false)) {
        // The object must have a layouter, since the result is used directly.
        Object().Get<AScrollRectLayouter>()->ForceRelayout();
    }
}

}  // namespace Tandwick
