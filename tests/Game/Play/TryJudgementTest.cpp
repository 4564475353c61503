/*
 * Feeds JudgeTry counts of candy pieces and a flag for an eaten candy, and checks whether the try
 * goes on, is won or is lost.
 */
#include "Game/Play/TryJudgement.h"

#include <gtest/gtest.h>

namespace Tandwick {
namespace {

struct JudgementCase {
    const char* what;
    TryPieces pieces;
    TryOutcome outcome;
};

// Play goes on while a whole candy or a left and a right half remain, even after one was eaten.
// Once neither is there, the flag decides: a lone right half is a win with it and a loss without.
const JudgementCase kCases[] = {
    {"a whole candy in play", {.wholeCandies = 1}, TryOutcome::Playing},
    {"one whole candy eaten, another still in play", {.wholeCandies = 1, .candyEaten = true}, TryOutcome::Playing},
    {"both halves still in play", {.leftPieces = 1, .rightPieces = 1}, TryOutcome::Playing},
    {"halves of different candies pair up", {.leftPieces = 2, .rightPieces = 1}, TryOutcome::Playing},
    {"the candy eaten", {.candyEaten = true}, TryOutcome::Won},
    {"eaten, and a lone half left over", {.rightPieces = 1, .candyEaten = true}, TryOutcome::Won},
    {"no candy left, none eaten", {}, TryOutcome::Lost},
    {"a left half alone", {.leftPieces = 1}, TryOutcome::Lost},
    {"right halves alone", {.rightPieces = 2}, TryOutcome::Lost},
};

TEST(TryJudgement, EndsOnceNoCandyCanBeEatenAndIsWonByAnEatenOne) {
    for (const JudgementCase& test : kCases) {
        EXPECT_EQ(JudgeTry(test.pieces), test.outcome) << test.what;
    }
}

}  // namespace
}  // namespace Tandwick
