#pragma once

#include <map>
#include <optional>
#include <string>

#include "Modules/Localization/VariablesManager.h"

namespace Tandwick {

/// What one identifier means in the current language, with its variables filled in.
class Translation {
public:
    using Listener = std::function<void(const std::string& meaning)>;

    Translation(std::string source, VariablesManager& variablesManager);
    Translation(const Translation&) = delete;
    Translation& operator=(const Translation&) = delete;

    /// The text it was created with.
    const std::string& source() const { return m_source; }
    const std::string& meaning() const;

    /// Tells the listeners even when the text is the same.
    void ChangeMeaning(std::string pseudoMeaning);
    /// Calls the listener now and with every new meaning.
    Subscription Listen(Listener listener);

private:
    struct UsedVariable {
        const Variable* variable = nullptr;
        Subscription subscription;
    };

    void Use(const std::string& bareName);
    void OnMeaningChanged();

    std::string m_source;
    VariablesManager& m_variablesManager;
    std::map<std::string, UsedVariable> m_variables;
    /// The text with its variable markers.
    std::string m_pseudoMeaning;
    mutable std::optional<std::string> m_cachedMeaning;
    Signal<const std::string&> m_onChange;
};

}  // namespace Tandwick
