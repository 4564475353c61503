#pragma once

#include "Engine/Calendar/DateTime.h"
#include "Game/MoreLocalization/LocalizedComponentBase.h"

namespace Tandwick {

enum class DayOfWeekRenderType { Full, Abbreviated };
BOOST_DESCRIBE_ENUM(DayOfWeekRenderType, Full, Abbreviated)

/// Shows the name of a day of the week in the current language.
class LocalizedDayOfWeekComponent final : public LocalizedComponentBase {
public:
    DayOfWeek dayOfWeek() const { return m_dayOfWeek; }
    void SetDayOfWeek(DayOfWeek day);

private:
    std::string Render() const override;

    DayOfWeekRenderType m_renderType = DayOfWeekRenderType::Full;
    DayOfWeek m_dayOfWeek = DayOfWeek::Monday;

    COMPONENT(LocalizedDayOfWeekComponent, LocalizedComponentBase, (m_renderType, m_dayOfWeek))
};

}  // namespace Tandwick
