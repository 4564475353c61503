/*
 * Checks that configs refuse values outside their ranges and name the offending field.
 * ProblemWith() edits the text of a packaged config in memory, parses and validates it, and
 * returns the complaint, so a test compares strings: empty for accepted, the field's name within
 * it for refused.
 */
#include <fstream>
#include <sstream>

#include "Engine/Data/Resources.h"
#include "Game/GameProgress/WinStreakRewards.h"
#include "Game/Levels/DailyBonuses/DailyBonusesConfig.h"
#include "Game/Levels/LevelPackRegistry.h"
#include "Support/EngineTest.h"

namespace Tandwick {
namespace {

using ConfigRangesTest = EngineTest;

/// What is said against a packaged config once a piece of its text has been changed; empty when nothing is.
template <class Config>
std::string ProblemWith(std::string_view name, std::string_view from, std::string_view to) {
    std::ostringstream original;
    original << std::ifstream(Resources::Require(Resources::JsonPath("configs", name))).rdbuf();
    std::string text = original.str();
    const std::size_t found = text.find(from);
    // The searched text has to stand in the packaged file exactly as written, spaces included, so
    // changing one of these values there means changing it here too.
    EXPECT_NE(found, std::string::npos) << from;
    text.replace(found, from.size(), to);
    // Parsing, conversion and validation are all inside, so a refusal by whichever of them comes
    // back as text.
    try {
        JsonDocument(text, JsonStyle::Authored, std::string(name)).Root().As<Config>().Validate();
    } catch (const std::exception& error) {
        return error.what();
    }
    return {};
}

TEST_F(ConfigRangesTest, ValuesThatTheRulesCannotWorkWithAreRefusedByName) {
    using testing::HasSubstr;
    const auto calendar = [](auto from, auto to) {
        return ProblemWith<LevelPackRegistry>("LevelPackRegistry", from, to);
    };
    const auto bonuses = [](auto from, auto to) {
        return ProblemWith<DailyBonusesConfig>("DailyBonusesConfig", from, to);
    };

    // Pairs of values mark the limits: 1 is accepted and 0 refused for loopAfter, while 21 bonuses
    // pass and 1000 do not.
    EXPECT_EQ(calendar("\"loopAfter\": 12", "\"loopAfter\": 1"), "");
    EXPECT_THAT(calendar("\"loopAfter\": 12", "\"loopAfter\": 0"), HasSubstr("loopAfter"));
    EXPECT_THAT(calendar("\"loopAfter\": 12", "\"loopAfter\": -3"), HasSubstr("loopAfter"));
    EXPECT_EQ(bonuses("\"x2BonusesPerMonth\": 3", "\"x2BonusesPerMonth\": 21"), "");
    EXPECT_THAT(bonuses("\"x2BonusesPerMonth\": 3", "\"x2BonusesPerMonth\": 1000"), HasSubstr("x2BonusesPerMonth"));
    EXPECT_THAT(bonuses("\"hintBonusesPerMonth\": 3", "\"hintBonusesPerMonth\": -1"), HasSubstr("hintBonusesPerMonth"));
    EXPECT_EQ(ProblemWith<WinStreakRewards>("WinStreakRewards", "\"streakValue\": 3", "\"streakValue\": 2"), "");
    // Built outside the expectation, so that the exception can come from Validate() alone.
    const auto noSkins = FromJson<WinStreakRewards>(R"({"starRewards": []})", JsonStyle::Authored);
    EXPECT_THROW(
        {
            try {
                noSkins.Validate();
            } catch (const std::invalid_argument& error) {
                EXPECT_THAT(error.what(), HasSubstr("starRewards"));
                // Thrown on after its message is checked, because EXPECT_THROW has to see the type
                // itself.
                throw;
            }
        },
        std::invalid_argument);
}

}  // namespace
}  // namespace Tandwick
