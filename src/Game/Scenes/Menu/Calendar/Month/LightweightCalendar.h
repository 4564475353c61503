#pragma once

#include "Engine/Scene/Component.h"

namespace Tandwick {

class LevelPackDescription;
class LocalizedDateComponent;

/// A bare month page that shows only the month's name.
class LightweightCalendar final : public Component {
public:
    void Init(const LevelPackDescription& pack);

private:
    Ref<LocalizedDateComponent> m_monthTitle;

    COMPONENT(LightweightCalendar, Component, (m_monthTitle))
};

}  // namespace Tandwick
