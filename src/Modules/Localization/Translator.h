#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "Modules/Localization/Language.h"
#include "Modules/Localization/Translation.h"

namespace Tandwick {

/// Knows the translations of one language at a time. An identifier that it does not know stands for itself.
class Translator {
public:
    /// A known identifier keeps its source and changes only its meaning.
    void Learn(const std::string& identifier, const std::string& source, const std::string& meaning);
    void Learn(const std::string& identifier, const std::string& meaning) { Learn(identifier, meaning, meaning); }
    void Forget(const std::string& identifier) { m_knowledge.erase(identifier); }
    void ForgetEverything() { m_knowledge.clear(); }

    bool KnowsIdentifier(std::string_view identifier) const { return m_knowledge.contains(identifier); }
    std::string Translate(std::string_view identifier) const;
    std::string GetSource(std::string_view identifier) const;
    std::vector<std::string> knownIdentifiers() const;
    std::vector<std::string> GetAllTranslations() const;

    /// Calls the listener now and with every change, until the subscription ends.
    Subscription StartListeningForChanges(const std::string& identifier, Translation::Listener listener);
    void SetVariable(const std::string& bareName, const std::string& value);

    Language language{"none", "None", "none"};

private:
    VariablesManager m_variablesManager;
    std::map<std::string, Translation, std::less<>> m_knowledge;
};

}  // namespace Tandwick
