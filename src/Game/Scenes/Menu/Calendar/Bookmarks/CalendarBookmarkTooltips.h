/*
 * Declares the component that opens and closes the tooltips of a month's ribbons. It keeps no
 * record of what is open: that question goes to the board.
 */
#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Template.h"
#include "Modules/Localization/TextId.h"

namespace Tandwick {

class CalendarBookmark;
class Tooltip;
class TooltipBoard;

/// Explains a month's bookmarks: what one means, and whether it has been earned.
class CalendarBookmarkTooltips final : public Component {
public:
    void Show(const CalendarBookmark& bookmark, bool received);
    bool hasActiveTooltips() const;
    void HideAllTooltips();

    // Static, so the text can be looked up without a board or any bubble.
    static TextId TooltipIdentifier(const CalendarBookmark& bookmark, bool received);

private:
    void OnCreate() override;

    Ref<TooltipBoard> m_tooltipBoard;
    // One bubble for each ribbon type: left for daily play, centre for month complete, right for
    // perfect month.
    Template<Tooltip> m_leftTemplate;
    Template<Tooltip> m_centerTemplate;
    Template<Tooltip> m_rightTemplate;

    COMPONENT(CalendarBookmarkTooltips, Component, (m_tooltipBoard, m_leftTemplate, m_centerTemplate, m_rightTemplate))
};

}  // namespace Tandwick
