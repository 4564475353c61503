#pragma once

#include "Engine/Scene/Component.h"
#include "Modules/Localization/TextId.h"

namespace Tandwick {

class Image;
class LocalizedText;
class LocalizedTextWithArguments;
struct EventConfig;

/// The place of a badge that an event of the rotation has not given yet: the event's picture, faded, the badge's
/// title and how it is won.
class UncollectedBadgeView final : public Component {
public:
    void Set(const EventConfig& event);

private:
    Ref<Image> m_eventIcon;
    Ref<LocalizedText> m_badgeTitle;
    Ref<LocalizedTextWithArguments> m_howToWin;
    /// Takes the event's title.
    TextId m_howToWinText;

    COMPONENT(UncollectedBadgeView, Component, (m_eventIcon, m_badgeTitle, m_howToWin, m_howToWinText))
};

}  // namespace Tandwick
