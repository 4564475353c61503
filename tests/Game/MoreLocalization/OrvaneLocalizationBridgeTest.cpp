/*
 * Checks which side decides the language, the player's profile or the options. Login and profile
 * events are posted on the bus, and the test reads the resulting language and what was written
 * back to the profile.
 */
#include "Game/MoreLocalization/OrvaneLocalizationBridge.h"

#include "Modules/Localization/Localization.h"
#include "Support/PlayerTest.h"

namespace Tandwick {
namespace {

class OrvaneLocalizationBridgeTest : public PlayerTest {
protected:
    OrvaneLocalizationBridgeTest() {
        Services::Emplace<OrvaneLocalizationBridge>().Initialize();
        EventBus::Post(OnPlayerLoggedIn{});
    }

    // Runs a second of frames first, so that a write still on its way would be seen.
    std::string ProfileLanguage() {
        RunSeconds(1.0f);
        return Controller().GetPlayerProfile().preferredLanguage;
    }

    static GameOptions& Options() { return Controller().GetOptions(); }
};

TEST_F(OrvaneLocalizationBridgeTest, FollowsTheProfileWithoutWritingToIt) {
    EXPECT_EQ(Options().language, "English");

    EventBus::Post(OnPreferredLanguageChecked{"pt-PT"});
    EXPECT_EQ(Localization::language().id, "pt-BR");
    EventBus::Post(OnPlayerLoggedIn{""});
    EXPECT_EQ(Localization::language().id, "pt-BR");
    // An unsupported language leads to English, whereas the empty one above left the current
    // choice alone.
    EventBus::Post(OnPlayerSwitchedProfile{"nl-NL"});
    EXPECT_EQ(Localization::language().id, "en");

    EXPECT_EQ(ProfileLanguage(), "");
}

TEST_F(OrvaneLocalizationBridgeTest, APickedLanguageWinsAndReachesTheProfile) {
    Options().languageManuallySelected = true;
    Localization::SetLanguage("French");
    Localization::StartDebugMode(DebugMode::LONGEST);
    // The profile gets the full locale code, not the tag "fr", and the debug mode does not disturb
    // it.
    EXPECT_EQ(ProfileLanguage(), "fr-FR");

    EventBus::Post(OnPlayerLoggedIn{"de"});
    EXPECT_EQ(Localization::language().id, "fr");
}

}  // namespace
}  // namespace Tandwick
