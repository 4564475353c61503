/*
 * Checks how the boards and the season's end turn plain data into what a player sees. The text,
 * step and state tests call functions directly with fixed input, while the two polygon tests spawn
 * a row template, call Init on its entry and inspect the child polygon. Stroke and corner colours
 * are compared with the shared style assets, so restyling those breaks no test here, whereas
 * alphas, widths and corner values are written out.
 */
#include "Game/Scenes/Menu/Leaderboards/LeaderboardMenuEntry.h"
#include "Game/Scenes/Menu/Leaderboards/LeaderboardUtils.h"
#include "Game/Scenes/Menu/Leaderboards/LevelGlobalStatsView.h"
#include "Game/Scenes/Menu/Leaderboards/PercentageText.h"
#include "Game/Scenes/Menu/Leagues/LeaderboardMenuEntryLeagues.h"
#include "Game/Scenes/Menu/Leagues/LeagueResultView.h"
#include "Game/Scenes/Menu/Leagues/LeaguesConfirmController.h"
#include "Modules/Localization/Localization.h"
#include "Modules/ProceduralPolygons/PolygonStyles.h"
#include "Modules/ProceduralPolygons/ProceduralPolygon.h"
#include "Support/BoardsTest.h"

namespace Tandwick {
namespace {

using State = LeagueResultViewState;
using LeaderboardScreensTest = BoardsTest;

// Keeps the polygon's corner order, so comparing the result with a style's list checks the number
// and order of the colours too.
std::vector<Color> CornerColors(const ProceduralPolygon& polygon) {
    std::vector<Color> colors;
    for (const auto& corner : polygon.corners()) {
        colors.push_back(corner.color);
    }
    return colors;
}

TEST_F(LeaderboardScreensTest, ARowNamesItsPlaceOnlyWhenItHasOne) {
    // Rank 0 stands for no place and adds no number. The handle's own markup comes through
    // unchanged.
    const std::pair<int, std::string> cases[] = {{0, "<i>Nib</i>"}, {1, "1. <i>Nib</i>"}, {4, "4. <i>Nib</i>"}};
    for (const auto& [rank, shown] : cases) {
        EXPECT_EQ(LeaderboardMenuEntry::NameAndPlace({.playerHandle = "<i>Nib</i>", .rank = rank}), shown);
    }
}

TEST_F(LeaderboardScreensTest, ThePodiumsRowsDrawTheirStyledPolygonFainterPlaceByPlace) {
    struct Case {
        std::string_view row;
        int rank;
        bool highlighted;
        float alpha;
    };
    const Case cases[] = {{"Leaderboards/Row", 1, true, 1.0f},
                          {"Leaderboards/Row", 3, true, 0.4f},
                          {"Leaderboards/Row", 4, false, 0.0f},
                          {"Leaderboards/StreakRow", 2, true, 0.8f},
                          {"Leaderboards/StreakRowSelf", 0, false, 0.0f}};
    // Places 1, 2 and 3 draw at 1.0, 0.8 and 0.4, while place 4 and rank 0 switch the polygon off.
    // Alpha is compared for highlighted rows alone, but the style checks below run for the others
    // too, so a disabled polygon must still carry its style.
    for (const auto& [row, rank, highlighted, alpha] : cases) {
        SceneObject& shown = Spawn(fmt::format(R"({{"template": "{}"}})", row));
        shown.Get<LeaderboardMenuEntry>()->Init({.playerHandle = "Nib", .rank = rank});
        const auto& highlight = *shown.FindInChildren("Highlight")->Get<ProceduralPolygon>();
        EXPECT_EQ(highlight.IsEnabled(), highlighted) << row << " " << rank;
        if (highlighted) {
            EXPECT_FLOAT_EQ(highlight.GetBodySettings().color.a, alpha) << row << " " << rank;
        }
        // The look comes from the shared styles: gold, lit from above, rounded, with no shadow.
        EXPECT_EQ(highlight.GetStrokeSettings().color, Asset<StrokeStyle>("PolygonStyles/PodiumStroke")->stroke.color);
        EXPECT_EQ(highlight.GetBodySettings().antialiasing.width, 1.5f);
        EXPECT_FALSE(highlight.GetShadowSettings().hasShadow);
        EXPECT_EQ(CornerColors(highlight), Asset<CornersStyle>("PolygonStyles/LitFromAbove")->cornersColors);
        EXPECT_EQ(highlight.corners()[0].value, 28);
    }
}

TEST_F(LeaderboardScreensTest, ALeagueRowFillsItsPolygonWithTheLeaguesColourOrDrawsNone) {
    SceneObject& shown = Spawn(R"({"template": "Leaderboards/LeagueRow"})");
    auto& row = *shown.Get<LeaderboardMenuEntryLeagues>();
    const auto& background = *shown.FindInChildren("Background")->Get<ProceduralPolygon>();
    const Color plum = Color::Rgb(0x8a5cb8, 0.75f);
    row.Init({.playerHandle = "Nib", .rank = 2}, plum, std::nullopt);
    EXPECT_TRUE(background.IsEnabled());
    // The league's colour goes in as given, with its own alpha of 0.75; place 2 does not change it
    // to 0.8 as on the podium.
    EXPECT_EQ(background.GetBodySettings().color, plum);
    EXPECT_FALSE(background.GetStrokeSettings().hasStroke);
    EXPECT_EQ(CornerColors(background), Asset<CornersStyle>("PolygonStyles/LitFromAbove")->cornersColors);

    // The same row is filled again, so Init has to switch off the polygon that the first call
    // turned on.
    row.Init({.playerHandle = "Nib", .rank = 5}, std::nullopt, std::nullopt);
    EXPECT_FALSE(background.IsEnabled());
}

TEST_F(LeaderboardScreensTest, APercentageTakesItsSignWhereTheLanguagePutsIt) {
    EXPECT_EQ(FormatPercentageText(42, "TealOutline", 48),
              "<b><size=48><color=#fff><material=\"TealOutline\">42%</material></color></size></b>");
    // The language is shared state and governs the calls after it, so the check of 42% has to come
    // first.
    Localization::SetLanguage("Turkish");
    EXPECT_THAT(FormatPercentageText(42, "TealOutline", 48), testing::HasSubstr(">%42<"));
    EXPECT_THAT(FormatPositionText(3, "TealOutline", 49), testing::HasSubstr("<size=49>"));
    EXPECT_THAT(FormatPositionText(3, "TealOutline", 49), testing::HasSubstr(">#3<"));
}

TEST_F(LeaderboardScreensTest, AChangedShareCountsTowardsItsNewValueInBounces) {
    // The step is the difference divided by the count and rounded: 15 / 4 = 3.75 becomes 4, and
    // -30 / 4 = -7.5 becomes -8. The last value is the target itself and absorbs the rounding, so
    // 42 is followed by 45, not 46. A difference of 1 rounds to steps of 0 and moves at the end.
    EXPECT_EQ(LevelGlobalStatsView::BounceValues(30, 45, 4), (std::vector{34, 38, 42, 45}));
    EXPECT_EQ(LevelGlobalStatsView::BounceValues(90, 60, 4), (std::vector{82, 74, 66, 60}));
    EXPECT_EQ(LevelGlobalStatsView::BounceValues(50, 51, 4), (std::vector{50, 50, 50, 51}));
}

TEST_F(LeaderboardScreensTest, TheSeasonEndTellsAPlaceOrAShareOfTheBoard) {
    // The share is the place as a percentage of the total, 60 of 1000 being 6, but the last of 100
    // gets 99 and not 100.
    for (const auto& [position, total, percentile] : {std::tuple(1, 100, 1), {100, 100, 99}, {60, 1000, 6}}) {
        EXPECT_EQ(LeagueResultView::Percentile(position, total), percentile) << position << " of " << total;
    }
    EXPECT_EQ(LeagueResultView::ApplyLeagueStyle("in the <style1>Cork League</style1>!", "AmberOutline"),
              "in the <material=\"AmberOutline\">Cork League</material>!");
}

TEST_F(LeaderboardScreensTest, TheSeasonEndSaysWhatBecameOfThePlayer) {
    using enum LeagueSeasonResult;
    const std::tuple<LeagueSeasonResult, bool, bool, int, State> cases[] = {
        {NotEnoughPlayers, false, false, 3, State::NotEnoughPlayers},
        {NotEnoughPlayers, false, true, 3, State::InLastLeagueInTopRange},
        {NotPassed, false, false, 40, State::RemainedInCurrentLeague},
        {NotPassed, false, true, 40, State::InLastLeague},
        {Passed, true, false, 2, State::Promoted},
        {Passed, false, true, 20, State::InLastLeagueInTopRange},
        {Passed, false, true, 60, State::InLastLeague},
    };
    // The closing 50 limits the top range: in the last league a pass at 20 falls within it and one
    // at 60 does not. Place alone is not enough, as NotPassed at 40 still gives InLastLeague.
    for (const auto& [result, promoted, top, position, state] : cases) {
        EXPECT_EQ(LeaguesConfirmController::StateFor(result, promoted, top, position, 50), state)
            << static_cast<int>(result) << " " << position;
    }
}

}  // namespace
}  // namespace Tandwick
