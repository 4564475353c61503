#pragma once

#include <functional>
#include <vector>

#include "Engine/Text/CompositeFormat.h"
#include "Modules/Localization/LocalizedText.h"

namespace Tandwick {

/// Shows a translation with its holes, "{0}" and so on, filled. Pass a player's handle through RichText::Escape.
class LocalizedTextWithArguments final : public LocalizedText {
public:
    using PostProcessor = std::function<std::string(const std::string&)>;

    void UpdateArguments(std::vector<std::string> arguments);
    void UpdateIdentifierAndArguments(TextId identifier, std::vector<std::string> arguments);

    /// The same with texts and numbers one by one: `UpdateArguments(stars, total)`.
    template <std::convertible_to<FormatArgument>... Arguments>
    void UpdateArguments(const Arguments&... arguments) {
        UpdateArguments(std::vector<std::string>{*FormatArgument(arguments).ToString()...});
    }

    template <std::convertible_to<FormatArgument>... Arguments>
    void UpdateIdentifierAndArguments(TextId identifier, const Arguments&... arguments) {
        UpdateIdentifierAndArguments(std::move(identifier),
                                     std::vector<std::string>{*FormatArgument(arguments).ToString()...});
    }

    /// Every text written from now on passes through the function.
    void SetTranslationPostProcessor(PostProcessor postProcessor);
    void SetText(std::string text) override;

private:
    std::string Compose(const std::string& translation) const override;

    std::vector<std::string> m_arguments;
    /// Until it has been given any, a pattern cannot be blamed for lacking them.
    bool m_wasGivenArguments = false;
    PostProcessor m_postProcessTranslationAction;

    COMPONENT(LocalizedTextWithArguments, LocalizedText, (m_arguments))
};

}  // namespace Tandwick
