#pragma once

#include <functional>
#include <string>

#include "Engine/Calendar/DateTime.h"
#include "Modules/Localization/Localization.h"

namespace Tandwick {

class Tooltip;

/// Bubbles hold their texts as functions, so that they can ask again when the language changes.
using TextGetter = std::function<std::string()>;

inline TextGetter FixedText(std::string text) {
    return [text = std::move(text)] { return text; };
}

/// The arguments, if any, are copied and fill the translation's holes.
template <class... Arguments>
TextGetter TranslatedText(TextId identifier, Arguments... arguments) {
    if constexpr (sizeof...(Arguments) == 0) {
        return [identifier] { return Localization::GetTranslation(identifier); };
    } else {
        return [identifier, arguments...] { return Localization::Format(identifier, arguments...); };
    }
}

/// What a bubble says.
class ITooltipMessage {
public:
    virtual ~ITooltipMessage() = default;

    /// Fills in a new bubble, as far as its kind allows.
    virtual void Attach(Tooltip& tooltip) const = 0;
};

/// One text, for any bubble.
class TooltipDynamicLocalizedMessage final : public ITooltipMessage {
public:
    explicit TooltipDynamicLocalizedMessage(TextGetter getter) : m_localizedMessageGetter(std::move(getter)) {}

    static TooltipDynamicLocalizedMessage FromString(std::string text) {
        return TooltipDynamicLocalizedMessage(FixedText(std::move(text)));
    }

    static TooltipDynamicLocalizedMessage FromTranslationIdentifier(TextId identifier, auto... arguments) {
        return TooltipDynamicLocalizedMessage(TranslatedText(std::move(identifier), arguments...));
    }

    void Attach(Tooltip& tooltip) const override;

private:
    TextGetter m_localizedMessageGetter;
};

/// A text for any bubble, and a countdown for a TooltipWithTimer.
class TooltipWithTimerMessage final : public ITooltipMessage {
public:
    TooltipWithTimerMessage(TextGetter getter, DateTime endDate, bool showTimer)
        : m_text(std::move(getter)), m_endDateTime(endDate), m_showTimer(showTimer) {}

    static TooltipWithTimerMessage FromString(std::string text, DateTime endDate, bool showTimer) {
        return {FixedText(std::move(text)), endDate, showTimer};
    }

    /// Shows no countdown.
    static TooltipWithTimerMessage FromTranslationIdentifier(TextId identifier, DateTime endDate, auto... arguments) {
        return {TranslatedText(std::move(identifier), arguments...), endDate, false};
    }

    TooltipWithTimerMessage& WithTimerHeader(std::string header);

    void Attach(Tooltip& tooltip) const override;

private:
    TooltipDynamicLocalizedMessage m_text;
    DateTime m_endDateTime;
    bool m_showTimer;
    std::string m_timerHeader;
};

}  // namespace Tandwick
