#pragma once

#include <cstdint>
#include <vector>

#include "Engine/Core/Math.h"

namespace Tandwick {

/// What became of one star.
struct StarInfo {
    int starId = -1;
    bool collectedThisTry = false;
    bool collectedBeforeAndDisabled = false;
    Vec2 position{};
    /// When it was collected in this try.
    float time = 0.0f;

    bool collected() const { return collectedThisTry || collectedBeforeAndDisabled; }
};

/// One sample of a candy's flight.
struct CandyPathPoint {
    Vec2 position{};
    /// In level units a step.
    float speed = 0.0f;
    float time = 0.0f;
};

using CandyPath = std::vector<CandyPathPoint>;

/// One segment of a one-way wall.
struct OneWayBouncerInfo {
    static constexpr float kNeverSwitchedOn = 100500.0f;

    Vec2 position{};
    float width = 0.0f;
    float angle = 0.0f;
    /// When it was last switched on.
    float time = kNeverSwitchedOn;
};

/// The recording of one try, which the result screen replays. Positions are in level space, and times in replay time:
/// simulated seconds, less the stretches in which no candy moved.
struct ShareableInfo {
    Vec2 levelSize{};

    /// The level as it stood at the start. Empty where nothing can be drawn.
    std::vector<std::uint8_t> renderedTexturePNG{};
    /// Of the picture, in pixels.
    int width = 0;
    int height = 0;
    /// Half the picture's height, in level units.
    float cameraSize = 0.0f;
    /// How many times as wide as the level the picture is.
    float extraWidthCoefficient = 1.0f;

    std::vector<CandyPath> candyPaths{};
    std::vector<StarInfo> starsInfo{};
    std::vector<OneWayBouncerInfo> oneWayBouncers{};
    Vec2 glumphPosition{};
    bool hasWater = false;
    float waterLevel = 0.0f;

    // Set at the win.
    int attempts = 0;
    bool crownEarned = false;

    int starsTotal() const { return static_cast<int>(starsInfo.size()); }
    /// In this try or before.
    int starsCollected() const;
    bool allStarsCollected() const { return starsCollected() >= starsTotal(); }
    std::vector<int> StarIdsOfThisTry() const;
};

}  // namespace Tandwick
