/*
 * Turns a text with variable markers into its final meaning and tells listeners when that changes.
 * ChangeMeaning finds the markers and subscribes to their variables; a change of text or variable
 * then drops the cached meaning and emits a fresh one.
 */
#include "Modules/Localization/Translation.h"

namespace Tandwick {
namespace {

/// The names between pairs of percent signs. A sign after a backslash does not count.
std::vector<std::string> FindVariableNames(std::string_view text) {
    std::vector<std::string> names;
    std::optional<std::string> openName;
    char previous = ' ';
    for (const char character : text) {
        const bool isEscaped = std::exchange(previous, character) == '\\';
        // "Hi %name%, 5\% off" yields only "name": the first sign opens a name, the second closes
        // it, and the escaped one is skipped. A name left open at the end is dropped.
        if (character == '%' && !isEscaped && openName) {
            names.push_back(*std::exchange(openName, std::nullopt));
        } else if (character == '%' && !isEscaped) {
            openName.emplace();
        } else if (character != '%' && openName) {
            *openName += character;
        }
    }
    return names;
}

void ReplaceAll(std::string& text, const std::string& marker, const std::string& value) {
    // The search resumes after the inserted value, so a value that contains its own marker cannot
    // loop forever.
    for (std::size_t at = text.find(marker); at != std::string::npos; at = text.find(marker, at + value.size())) {
        text.replace(at, marker.size(), value);
    }
}

}  // namespace

Translation::Translation(std::string source, VariablesManager& variablesManager)
    : m_source(std::move(source)), m_variablesManager(variablesManager) {}

const std::string& Translation::meaning() const {
    if (!m_cachedMeaning) {
        m_cachedMeaning = m_pseudoMeaning;
        for (const auto& [bareName, used] : m_variables) {
            ReplaceAll(*m_cachedMeaning, used.variable->name(), used.variable->value());
        }
    }
    return *m_cachedMeaning;
}

void Translation::ChangeMeaning(std::string pseudoMeaning) {
    // Entries of the old text go first, with their subscriptions, so its variables no longer
    // trigger updates.
    m_variables.clear();
    m_pseudoMeaning = std::move(pseudoMeaning);
    for (const std::string& bareName : FindVariableNames(m_pseudoMeaning)) {
        Use(bareName);
    }
    OnMeaningChanged();
}

Subscription Translation::Listen(Listener listener) {
    Subscription subscription = m_onChange.Connect(listener);
    listener(meaning());
    return subscription;
}

void Translation::Use(const std::string& bareName) {
    Variable& variable = m_variablesManager.Get(bareName);
    // A name used twice in the text lands on the same key, leaving one subscription.
    m_variables[bareName] = {&variable, variable.onChange.Connect([this] { OnMeaningChanged(); })};
}

void Translation::OnMeaningChanged() {
    m_cachedMeaning.reset();
    // A copy, because a listener may change the meaning again.
    m_onChange.Emit(std::string(meaning()));
}

}  // namespace Tandwick
