#pragma once

#include "Engine/Scene/Component.h"

namespace Tandwick {

class Text;
struct OldYearInfo;

/// The page that sums up a year before the calendar's first month.
class CalendarOldYearItem final : public Component {
public:
    void Initialize(const OldYearInfo& info);

private:
    Ref<Text> m_yearLabel;
    Ref<Text> m_starsCollectedLabel;
    Ref<Text> m_medalsEarnedLabel;
    Ref<Text> m_crownsEarnedLabel;
    Ref<Text> m_dailyPlayLabel;
    Ref<Text> m_monthCompletedLabel;
    Ref<Text> m_monthPerfectLabel;

    COMPONENT(CalendarOldYearItem, Component,
              (m_yearLabel, m_starsCollectedLabel, m_medalsEarnedLabel, m_crownsEarnedLabel, m_dailyPlayLabel,
               m_monthCompletedLabel, m_monthPerfectLabel))
};

}  // namespace Tandwick
