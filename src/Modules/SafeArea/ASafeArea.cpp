/*
 * Attaches to the root canvas when enabled, or in a later update if no canvas was above it yet,
 * and lays out at once. After that the canvas's detector only sets a flag and the next update does
 * the measuring, so several changes between two updates cost one layout.
 */
#include "Modules/SafeArea/ASafeArea.h"

#include "Modules/SafeArea/CanvasChangeDetector.h"

namespace Tandwick {

void ASafeArea::OnEnable() {
    Attach();
}

void ASafeArea::OnUpdate() {
    if (!m_rootCanvas) {
        Attach();
    } else if (std::exchange(m_isDirty, false)) {
        UpdateLayout();
    }
}

void ASafeArea::Attach() {
    const Ref<Canvas> canvas = Object().GetInParents<Canvas>();
    if (!canvas) {
        return;
    }
    m_rootCanvas = canvas->RootCanvas().Object().Get<Canvas>();
    WhileEnabled().Keep(CanvasChangeDetector::GetDetector(*m_rootCanvas).OnChanged.Connect([this] { SetDirty(); }));
    Prepare();
    UpdateLayout();
}

void ASafeArea::UpdateLayout() {
    // A NaN, as a canvas scale of zero can give, keeps the last good offsets.
    if (const SafeAreaOffsets offsets = CalculateOffsets(); offsets.IsValid()) {
        m_offset = offsets;
    }
    UpdateAnchors(m_offset);
}

SafeAreaOffsets ASafeArea::CalculateOffsets() const {
    const SafeAreaOffsets device = GetScaledSafeAreaOffsets(*m_rootCanvas, Object());
    const auto side = [](bool isOn, float inset, float least, float added) {
        // With inset as its first argument, std::max passes a NaN on to IsValid. An inset of 30, a
        // minimum of 44 and an addition of 10 give 54.
        return isOn ? std::max(inset, least) + added : 0;
    };
    return {side(m_hasLeftSafeArea, device.left, m_minLeftMargin, m_addLeftMargin),
            side(m_hasRightSafeArea, device.right, m_minRightMargin, m_addRightMargin),
            side(m_hasBottomSafeArea, device.bottom, m_minBottomMargin, m_addBottomMargin),
            side(m_hasTopSafeArea, device.top, m_minTopMargin, m_addTopMargin)};
}

}  // namespace Tandwick
