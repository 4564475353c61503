/*
 * Checks that label components write the right translation into the text beside or below them.
 * Each test spawns an object from JSON, changes the language, identifier or arguments, and reads
 * the text at once, so updates must happen within the call.
 */
#include "Engine/Text/Text.h"
#include "Modules/Localization/Localization.h"
#include "Modules/Localization/LocalizedTextWithArguments.h"
#include "Support/EngineTest.h"

namespace Tandwick {
namespace {

using LocalizedTextTest = EngineTest;

TEST_F(LocalizedTextTest, FollowsTheLanguageOnlyWhileEnabled) {
    SceneObject& object = Spawn(R"({"LocalizedText": {"identifier": "TEST_GREETING"}, "children": [{"Text": {}}]})");
    // A reference to the live member, so each check below sees the present text.
    const std::string& shown = object.GetInChildren<Text>()->text;
    EXPECT_EQ(shown, "Hello");

    Localization::SetLanguage("Russian");
    EXPECT_EQ(shown, "Привет");

    object.SetActive(false);
    Localization::SetLanguage("Japanese");
    EXPECT_EQ(shown, "Привет");
    // A label misses changes while inactive and catches up here, going from Russian straight to
    // Japanese.
    object.SetActive(true);
    EXPECT_EQ(shown, "こんにちは");
}

TEST_F(LocalizedTextTest, AMissingTranslationShowsItsIdentifierAndIsLogged) {
    LocalizedText& label = *Spawn(R"({"WorldText": {}, "LocalizedText": {}})").Get<LocalizedText>();

    label.SetIdentifier("TEST_UNKNOWN");

    EXPECT_EQ(label.text(), "TEST_UNKNOWN");
    EXPECT_EQ(CountLogged("No translation found for identifier"), 1);
}

TEST_F(LocalizedTextTest, FillsInArgumentsAndSurvivesTooFew) {
    auto& label = *Spawn(R"({"Text": {}, "LocalizedTextWithArguments": {"identifier": "TEST_STARS"}})")
                       .Get<LocalizedTextWithArguments>();
    // No arguments have been given yet, and that alone must not count as malformed.
    EXPECT_FALSE(Logged("malformed"));

    label.SetTranslationPostProcessor([](const std::string& text) { return text + "!"; });
    label.UpdateArguments(3, "ten");
    EXPECT_EQ(label.text(), "3 of ten stars!");
    Localization::SetLanguage("Japanese");
    EXPECT_EQ(label.text(), "星 ten個中3個!");

    // One argument cannot fill two holes, so the pattern is shown unfilled. The post-processor
    // still adds its "!".
    label.UpdateArguments(3);
    EXPECT_EQ(label.text(), "星 {1}個中{0}個!");
    EXPECT_TRUE(Logged("malformed"));
}

}  // namespace
}  // namespace Tandwick
