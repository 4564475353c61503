#pragma once

#include "Engine/Scene/Component.h"

namespace Tandwick {

class CalendarRow;
class ProtectedTime;

/// The frame with which the calendar's first tutorial uncovers the days of the month that are over.
class CalendarTutorialDynamicMask final : public Component {
public:
    /// The top or bottom row of the frame: whole, or open only from or up to a column.
    struct HeaderFooter {
        Ref<SceneObject> full;
        Ref<SceneObject> partial;
        Ref<SceneObject> partialLeft;
        Ref<SceneObject> partialRight;

        /// The left part ends, and the right part begins, at this share of the width.
        void Set(bool isFull, float fraction) const;

        RECORD(HeaderFooter, (full, partial, partialLeft, partialRight))
    };

    void AdaptMask(const std::vector<Ref<CalendarRow>>& rows, const ProtectedTime& clock);

private:
    Ref<SceneObject> m_tutorial;
    Ref<SceneObject> m_customMask;
    HeaderFooter m_top;
    HeaderFooter m_bottom;
    Ref<SceneObject> m_specialCaseSingleRow;
    Ref<SceneObject> m_specialCaseSingleRowLeft;
    Ref<SceneObject> m_specialCaseSingleRowCenter;
    Ref<SceneObject> m_specialCaseSingleRowRight;

    COMPONENT(CalendarTutorialDynamicMask, Component,
              (m_tutorial, m_customMask, m_top, m_bottom, m_specialCaseSingleRow, m_specialCaseSingleRowLeft,
               m_specialCaseSingleRowCenter, m_specialCaseSingleRowRight))
};

}  // namespace Tandwick
