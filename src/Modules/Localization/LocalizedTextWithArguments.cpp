/*
 * Fills a translation with stored arguments through Compose, then runs the result through an
 * optional post-processor in SetText. New arguments render the current translation again without a
 * new subscription.
 */
#include "Modules/Localization/LocalizedTextWithArguments.h"

#include "Modules/Localization/Localization.h"

namespace Tandwick {

REGISTER_COMPONENT(LocalizedTextWithArguments);

void LocalizedTextWithArguments::UpdateArguments(std::vector<std::string> arguments) {
    m_arguments = std::move(arguments);
    m_wasGivenArguments = true;
    if (!identifier().IsEmpty()) {
        Render(Localization::GetTranslation(identifier()));
    }
}

void LocalizedTextWithArguments::UpdateIdentifierAndArguments(TextId identifier, std::vector<std::string> arguments) {
    // Arguments are stored before the identifier is set, because setting it renders at once and
    // Compose reads them.
    m_arguments = std::move(arguments);
    m_wasGivenArguments = true;
    SetIdentifier(std::move(identifier));
}

void LocalizedTextWithArguments::SetTranslationPostProcessor(PostProcessor postProcessor) {
    m_postProcessTranslationAction = std::move(postProcessor);
}

void LocalizedTextWithArguments::SetText(std::string text) {
    LocalizedText::SetText(m_postProcessTranslationAction ? m_postProcessTranslationAction(text) : std::move(text));
}

std::string LocalizedTextWithArguments::Compose(const std::string& translation) const {
    const std::vector<FormatArgument> arguments(m_arguments.begin(), m_arguments.end());
    // With no arguments from data or code, a pattern such as "{0} stars" that cannot be formatted
    // is shown unchanged.
    if (arguments.empty() && !m_wasGivenArguments) {
        return TryCompositeFormat(translation, arguments).value_or(translation);
    }
    return CompositeFormatList(translation, arguments);
}

}  // namespace Tandwick
