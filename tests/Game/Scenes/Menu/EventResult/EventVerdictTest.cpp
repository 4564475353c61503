/*
 * Runs a table of event results against the badge held before and compares the whole verdict: what
 * is awarded, the badge, the percentage shown and the place on the ribbon. The limits come from
 * the loaded configuration, so a change there can call for new rows here.
 */
#include "Engine/Data/Resources.h"
#include "Game/Events/EventsConfig.h"
#include "Game/Scenes/Menu/EventResult/EventVerdict.h"
#include "Support/GameTest.h"

namespace Tandwick {
namespace {

using enum EventRankTypeId;
using Award = EventVerdict::Award;

struct VerdictCase {
    const char* what;
    float percent;
    int place;
    std::optional<EventBadgeData> previous;
    EventVerdict expected;
};

// Place 0 means a badge without a ribbon, as in the verdicts for place 150.
EventBadgeData Badge(EventRankTypeId rank, int place) {
    return {.finishPlace = place, .typeId = rank};
}

// Diamond up to 5 %, Gold to 20 %, Silver to 50 %; ribbons for the first 100 places.
const VerdictCase kVerdictCases[] = {
    {"a first result in the top 100", 0.5f, 7, std::nullopt, {Award::BadgeAndRibbon, Diamond, 1, 7}},
    {"a share is rounded up, and never below 1", 0.2f, 150, std::nullopt, {Award::Badge, Diamond, 1, 0}},
    {"outside the top 100", 37.4f, 150, std::nullopt, {Award::Badge, Silver, 38, 0}},
    {"a better badge stands", 30.0f, 150, Badge(Gold, 0), {Award::Nothing, Gold, 30, 0}},
    {"the same badge with a better place", 30.0f, 12, Badge(Silver, 40), {Award::Ribbon, Silver, 30, 12}},
    {"the same badge with a worse place keeps the old ribbon",
     30.0f,
     60,
     Badge(Silver, 40),
     {Award::Nothing, Silver, 30, 40}},
    {"a better badge than the old one", 3.0f, 60, Badge(Silver, 40), {Award::BadgeAndRibbon, Diamond, 3, 40}},
};

}  // namespace

using EventVerdictTest = GameTest;

TEST_F(EventVerdictTest, TheResultIsWeighedAgainstTheBadgeHeldBefore) {
    const auto config = Resources::Load<EventsConfig>("EventsConfig");
    // Badge and ribbon are weighed apart. At 3 % and place 60, against Silver and place 40, the
    // badge rises to Diamond while the ribbon keeps 40; at place 12 with the same badge only the
    // ribbon improves.
    for (const VerdictCase& verdict : kVerdictCases) {
        SCOPED_TRACE(verdict.what);
        const EventResultData result{.Percent = verdict.percent, .playerEntry = {verdict.place, 1000}};
        EXPECT_EQ(EventVerdict::Of(result, verdict.previous, *config), verdict.expected);
    }
}

}  // namespace Tandwick
