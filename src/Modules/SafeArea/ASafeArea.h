#pragma once

#include "Engine/Ui/Canvas.h"
#include "Modules/SafeArea/SafeAreaOffsets.h"

namespace Tandwick {

/// Measures how far its element must keep from the screen's edges, and again whenever the canvas changes.
/// A side that is on gets the device's inset or its minimum margin, whichever is more, plus its additional margin.
class ASafeArea : public Component {
public:
    /// Asks to measure again in the next update.
    void SetDirty() { m_isDirty = true; }

protected:
    virtual void Prepare() = 0;
    virtual void UpdateAnchors(const SafeAreaOffsets& offsets) = 0;

private:
    void OnEnable() override;
    void OnUpdate() override;

    /// Does nothing while there is no canvas above it.
    void Attach();
    void UpdateLayout();
    SafeAreaOffsets CalculateOffsets() const;

    bool m_hasLeftSafeArea = true;
    float m_minLeftMargin = 0;
    float m_addLeftMargin = 0;
    bool m_hasRightSafeArea = true;
    float m_minRightMargin = 0;
    float m_addRightMargin = 0;
    bool m_hasBottomSafeArea = true;
    float m_minBottomMargin = 0;
    float m_addBottomMargin = 0;
    bool m_hasTopSafeArea = true;
    float m_minTopMargin = 0;
    float m_addTopMargin = 0;

    Ref<Canvas> m_rootCanvas;
    SafeAreaOffsets m_offset;
    bool m_isDirty = true;

    COMPONENT(ASafeArea, Component,
              (m_hasLeftSafeArea, m_minLeftMargin, m_addLeftMargin, m_hasRightSafeArea, m_minRightMargin,
               m_addRightMargin, m_hasBottomSafeArea, m_minBottomMargin, m_addBottomMargin, m_hasTopSafeArea,
               m_minTopMargin, m_addTopMargin))
};

}  // namespace Tandwick
