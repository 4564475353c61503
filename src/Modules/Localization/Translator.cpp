/*
 * Maps identifiers to Translation objects that share one set of variables. Learning changes a
 * meaning in place, which reaches the listeners of that entry, and lookups of unknown identifiers
 * return the identifier.
 */
#include "Modules/Localization/Translator.h"

#include <ranges>

namespace Tandwick {

void Translator::Learn(const std::string& identifier, const std::string& source, const std::string& meaning) {
    // An existing entry ignores the source passed here and keeps its listeners; only its meaning
    // changes.
    m_knowledge.try_emplace(identifier, source, m_variablesManager).first->second.ChangeMeaning(meaning);
}

std::string Translator::Translate(std::string_view identifier) const {
    const auto found = m_knowledge.find(identifier);
    return found == m_knowledge.end() ? std::string(identifier) : found->second.meaning();
}

std::string Translator::GetSource(std::string_view identifier) const {
    const auto found = m_knowledge.find(identifier);
    return found == m_knowledge.end() ? std::string(identifier) : found->second.source();
}

std::vector<std::string> Translator::knownIdentifiers() const {
    const auto identifiers = std::views::keys(m_knowledge);
    return {identifiers.begin(), identifiers.end()};
}

std::vector<std::string> Translator::GetAllTranslations() const {
    const auto meanings = std::views::values(m_knowledge) | std::views::transform(&Translation::meaning);
    // Follows the same key order as knownIdentifiers, so the two lists match by position.
    return {meanings.begin(), meanings.end()};
}

Subscription Translator::StartListeningForChanges(const std::string& identifier, Translation::Listener listener) {
    if (!KnowsIdentifier(identifier)) {
        // Gives an unknown identifier an entry to listen to, so that learning it later reaches
        // this listener.
        Learn(identifier, identifier);
    }
    return m_knowledge.at(identifier).Listen(std::move(listener));
}

void Translator::SetVariable(const std::string& bareName, const std::string& value) {
    // A variable that no text uses yet is created here and keeps its value until one does.
    m_variablesManager.Get(bareName).SetValue(value);
}

}  // namespace Tandwick
