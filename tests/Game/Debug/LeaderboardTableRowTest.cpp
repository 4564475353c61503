/*
 * Fills leaderboard rows made from their template and reads back the texts they show, once with a
 * player handle and once without.
 */
#include "Engine/Text/Text.h"
#include "Game/Debug/Scenes/OrvaneLeaderboardDebugSceneController.h"
#include "Support/GameTest.h"

namespace Tandwick {
namespace {

using LeaderboardTableRowTest = GameTest;

TEST_F(LeaderboardTableRowTest, ShowsThePlaceTheRawScoreAndTheHandleOrMarksAMissingOne) {
    SceneObject& canvas = Spawn(R"({"Canvas": {}})");
    const Template<OrvaneLeaderboardTableRow> rowTemplate("Debug/LeaderboardTableRow");
    // Texts are found by the name of the child object, so these names in the template are part of
    // what is tested.
    const auto textOf = [&](OrvaneLeaderboardTableRow& row, std::string_view name) {
        return row.Object().Find(name)->Get<Text>()->text;
    };
    OrvaneLeaderboardTableRow& named = rowTemplate.Instantiate(canvas);
    named.Init({.playerId = "7", .playerHandle = "Wren", .score = 1234567, .rank = 3});
    EXPECT_EQ(textOf(named, "Place"), "#3");
    EXPECT_EQ(textOf(named, "Score"), "1234567");
    EXPECT_EQ(textOf(named, "Handle"), "Wren");

    OrvaneLeaderboardTableRow& unnamed = rowTemplate.Instantiate(canvas);
    // The handle is left at its default, and the row shows question marks instead of a blank.
    unnamed.Init({.playerId = "8", .score = 5, .rank = 4});
    EXPECT_EQ(textOf(unnamed, "Handle"), "???");
}

}  // namespace
}  // namespace Tandwick
