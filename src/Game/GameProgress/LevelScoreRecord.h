#pragma once

#include "Game/GameProgress/StoredForm.h"

namespace Tandwick {

/// One try of a level, and the points it is worth on the result screen and on the boards.
struct LevelScoreRecord {
    int starsCollected = 0;
    /// Simulated seconds.
    float completionTime = 0.0f;
    /// The plays it took, until one of them earned the crown.
    int attempts = 0;
    /// All the stars in this one try.
    bool crownEarned = false;

    bool isEmpty() const;
    int scoreStars() const;
    int scoreTime() const;
    int scoreAttempts() const;
    int finalScore() const;

    bool operator==(const LevelScoreRecord&) const = default;

    void WriteJson(JsonWriter& json) const;

    RECORD(LevelScoreRecord, (starsCollected, completionTime, attempts, crownEarned))
};

template <>
struct Codec<LevelScoreRecord> : StoredForm::ValueCodec<LevelScoreRecord> {};

}  // namespace Tandwick
