#pragma once

#include <string>

#include "Engine/Tasks/Scope.h"
#include "Modules/Localization/Language.h"

namespace Tandwick {

/// Makes the game follow the language of the platform's profile, until the player picks one in the game. From then on
/// the profile follows the game.
class OrvaneLocalizationBridge {
public:
    /// The supported language for a locale code of the platform.
    static const Language* GetLanguageForLocale(std::string_view code, const Language* fallback = nullptr);

    /// It listens from now on, for as long as it lives.
    void Initialize();

private:
    static void UpdateForOrvaneProfile(const std::string& preferredLanguage);
    void OnModuleLanguageChanged();

    Scope m_subscriptions;
};

}  // namespace Tandwick
