#pragma once

#include "Engine/Calendar/TimeSpan.h"
#include "Game/MoreLocalization/LocalizedComponentBase.h"

namespace Tandwick {

/// Shows a time span in hours, minutes and seconds.
class LocalizedTimeComponent : public LocalizedComponentBase {
public:
    TimeSpan time() const { return m_time; }
    void SetTime(TimeSpan time);

private:
    std::string Render() const override;

    TimeSpan m_time;

    COMPONENT(LocalizedTimeComponent, LocalizedComponentBase, ())
};

}  // namespace Tandwick
