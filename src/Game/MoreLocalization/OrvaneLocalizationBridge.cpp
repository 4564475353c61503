/*
 * Keeps the game's language, the saved options and the platform profile's preferred language in
 * step. Login, profile switch and preference events lead to UpdateForOrvaneProfile, which chooses
 * a language name, sets it and commits the options. A language change reported by the localization
 * module goes the other way: OnModuleLanguageChanged records the name and, after a manual choice,
 * sends it to the platform.
 */
#include "Game/MoreLocalization/OrvaneLocalizationBridge.h"

#include "Game/MoreLocalization/LocaleHelper.h"
#include "Game/Orvane/OrvaneController.h"
#include "Modules/EventBus/EventBus.h"
#include "Modules/Localization/Localization.h"
#include "Platform/Orvane/IPlatform.h"

namespace Tandwick {
namespace {

// This is a language name, not a tag, because it goes to SetLanguage and into the options.
constexpr const char* kFallbackLanguage = "English";

std::string LanguageNameFor(const std::string& code) {
    if (const Language* language = OrvaneLocalizationBridge::GetLanguageForLocale(code)) {
        Log::Info("[LanguageSelection] OrvaneLocalizationBridge, use language {}", language->name);
        return language->name;
    }
    Log::Info("[LanguageSelection] OrvaneLocalizationBridge, use fallback language English");
    return kFallbackLanguage;
}

}  // namespace

const Language* OrvaneLocalizationBridge::GetLanguageForLocale(std::string_view code, const Language* fallback) {
    const std::vector<Language>& languages = Localization::languages();
    // The languages are matched by id, so the platform's code has to become a game tag first. With
    // no match the caller gets its own fallback, null by default.
    const auto found = std::ranges::find(languages, LocaleHelper::LocaleTag(code), &Language::id);
    return found == languages.end() ? fallback : &*found;
}

void OrvaneLocalizationBridge::Initialize() {
    const auto followProfile = [](const auto& player) { UpdateForOrvaneProfile(player.preferredLanguage); };
    m_subscriptions.Keep(EventBus::Subscribe<OnPlayerLoggedIn>(followProfile));
    m_subscriptions.Keep(EventBus::Subscribe<OnPlayerSwitchedProfile>(followProfile));
    m_subscriptions.Keep(EventBus::Subscribe<OnPreferredLanguageChecked>([](const OnPreferredLanguageChecked& checked) {
        // An empty preference changes nothing here. The login and profile events pass it on, and
        // then the saved or the fallback language is set.
        if (!checked.preferredLanguage.empty()) {
            UpdateForOrvaneProfile(checked.preferredLanguage);
        }
    }));
    m_subscriptions.Keep(Localization::onLanguageChanged().Connect([this] { OnModuleLanguageChanged(); }));
}

void OrvaneLocalizationBridge::UpdateForOrvaneProfile(const std::string& preferredLanguage) {
    OrvaneController& controller = Services::Get<OrvaneController>();
    GameOptions& options = controller.GetOptions();
    std::string name = options.language.value_or("");
    Log::Info("[LanguageSelection] OrvaneLocalizationBridge::UpdateForOrvaneProfile({}), saved: {}, manual: {}",
              preferredLanguage, name, options.languageManuallySelected);
    // The profile decides when nothing is saved, or when it names a language and the player has
    // not chosen by hand. With German saved and "fr" in the profile, a manual choice keeps German;
    // otherwise the profile's language replaces it.
    if (name.empty() || (!options.languageManuallySelected && !preferredLanguage.empty())) {
        name = LanguageNameFor(preferredLanguage);
        options.language = name;
    } else {
        Log::Info("[LanguageSelection] OrvaneLocalizationBridge, use locally saved language {}", name);
    }
    Localization::SetLanguage(name);
    // The commit comes after SetLanguage, since the resulting signal may write to the same
    // options.
    controller.CommitOptions();
}

void OrvaneLocalizationBridge::OnModuleLanguageChanged() {
    const Language& language = Localization::language();
    OrvaneController* controller = Services::TryGet<OrvaneController>();
    // A debug pseudo-language is nobody's choice, and could not be set again by its name.
    if (!controller || ParseEnum<DebugMode>(language.name)) {
        return;
    }
    GameOptions& options = controller->GetOptions();
    options.language = language.name;
    // Only a manual choice is sent to the platform, so a language taken from the profile is not
    // echoed back.
    if (options.languageManuallySelected) {
        m_subscriptions.Run(
            Services::Get<Orvane::IPlatform>().SetPreferredLanguage(LocaleHelper::OrvaneLocaleCode(language.id)));
    }
}

}  // namespace Tandwick
