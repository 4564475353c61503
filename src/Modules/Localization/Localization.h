#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Engine/Core/Signal.h"
#include "Engine/Tasks/Task.h"
#include "Engine/Text/CompositeFormat.h"
#include "Modules/Localization/DebugMode.h"
#include "Modules/Localization/Language.h"
#include "Modules/Localization/TextId.h"

/// The game's texts in the player's language. It starts on first use, in the saved language or else the system's.
namespace Tandwick::Localization {

/// Starts it now.
void Initialize();

const std::vector<Language>& languages();
const Language& language();
/// Switches to the first language whose name contains the text, and saves the choice.
void SetLanguage(const std::string& languageName);
/// Emitted after the listeners of all identifiers have had their new texts.
Signal<>& onLanguageChanged();

/// An unknown identifier gives itself.
std::string GetTranslation(const TextId& identifier);
std::string GetSource(const TextId& identifier);

/// The translation with its holes, "{0}" and so on, filled.
template <typename... Arguments>
std::string Format(const TextId& identifier, const Arguments&... arguments) {
    return CompositeFormat(GetTranslation(identifier), arguments...);
}

/// Sets what translations show in place of "%name%".
void SetVariable(const std::string& name, const std::string& value);

/// Calls the listener with the translation now and whenever it changes, until the subscription ends.
Subscription StartListeningForChanges(const TextId& identifier, std::function<void(const std::string&)> listener);

/// A pseudo-language is not saved. It is refused once a file has come from the cache.
void StartDebugMode(DebugMode mode);
void StopDebugMode();

/// Reads the languages and the current texts again, after FileController::SaveFiles.
Task<> UpdateTranslations();
void ClearCacheFolder();

}  // namespace Tandwick::Localization
