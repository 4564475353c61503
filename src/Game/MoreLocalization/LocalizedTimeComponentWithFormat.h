#pragma once

#include "Game/MoreLocalization/LocalizedTimeComponent.h"

namespace Tandwick {

/// Shows the largest parts of a time span, from days down.
class LocalizedTimeComponentWithFormat final : public LocalizedTimeComponent {
public:
    int maxComponents() const { return m_maxComponents; }

private:
    std::string Render() const override;

    int m_maxComponents = 2;
    bool m_includeZeroValues = false;
    bool m_useOneValueForHours = false;

    COMPONENT(LocalizedTimeComponentWithFormat, LocalizedTimeComponent,
              (m_maxComponents, m_includeZeroValues, m_useOneValueForHours))
};

}  // namespace Tandwick
