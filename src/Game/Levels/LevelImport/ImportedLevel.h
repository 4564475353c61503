#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Data/Fields.h"
#include "Game/Scenes/Gameplay/GameplayElements/Candy/Candy.h"

namespace Tandwick {

/// A level as the old sketch editor described it, before it is built from element templates. Positions are in the
/// sketch's units, from the map's top left with y pointing down; angles are in degrees.
struct ImportedLevel {
    struct Candy {
        CandyType type = CandyType::Whole;
        Vec2 position{};

        RECORD(Candy, (type, position))
    };

    /// A hook, or a suction cup, which is described the same way.
    struct Hook {
        Vec2 position{};
        /// Below 0.01 the rope is there from the start; otherwise it is thrown once the candy comes this near.
        float radius = -1.0f;
        float length = -1.0f;
        /// Above 0.01 the hook rides a rail of that length.
        float moveLength = -1.0f;
        float moveOffset = 0.0f;
        bool moveVertical = false;
        bool isSticky = true;
        CandyType targetCandy = CandyType::Whole;

        RECORD(Hook, (position, radius, length, moveLength, moveOffset, moveVertical, isSticky, targetCandy))
    };

    /// Any element that is only placed: a rope gun, a mascot, a bubble or a snail.
    struct PlacedElement {
        Vec2 position{};

        RECORD(PlacedElement, (position))
    };
    using RopeGun = PlacedElement;
    using Glumph = PlacedElement;
    using Bubble = PlacedElement;
    using Snail = PlacedElement;

    struct Spike {
        Vec2 position{};
        std::vector<Vec2> movementPath;
        float movementSpeed = 0.0f;
        float rotationSpeed = 0.0f;
        float angle = 0.0f;
        /// 1 to 4, for 3, 5, 7 and 9 units of spikes.
        int size = 0;

        RECORD(Spike, (position, movementPath, movementSpeed, rotationSpeed, angle, size))
    };

    struct Star {
        Vec2 position{};
        std::vector<Vec2> movementPath;
        float movementSpeed = -1.0f;
        /// Above 0.01 the star circles its position.
        float movementRadius = -1.0f;
        float rotationSpeed = 0.0f;
        bool movementClockwise = false;

        RECORD(Star, (position, movementPath, movementSpeed, movementRadius, rotationSpeed, movementClockwise))
    };

    /// A pump, a steam pipe or a bamboo chute.
    struct TurnedElement {
        Vec2 position{};
        float angle = 0.0f;

        RECORD(TurnedElement, (position, angle))
    };
    using Pump = TurnedElement;
    using SteamPipe = TurnedElement;
    using BambooChute = TurnedElement;

    struct Bouncer {
        Vec2 position{};
        float angle = 0.0f;
        /// 1 or 2.
        int size = 0;
        std::vector<Vec2> movementPath;
        float movementSpeed = 0.0f;
        float rotationSpeed = 0.0f;

        RECORD(Bouncer, (position, angle, size, movementPath, movementSpeed, rotationSpeed))
    };

    struct Teleport {
        Vec2 position{};
        float angle = 0.0f;
        int group = -1;
        std::vector<Vec2> movementPath;
        float movementSpeed = -1.0f;
        float movementRadius = -1.0f;
        float rotationSpeed = 0.0f;
        bool movementClockwise = false;

        RECORD(Teleport,
               (position, angle, group, movementPath, movementSpeed, movementRadius, rotationSpeed, movementClockwise))
    };

    struct Rocket {
        Vec2 position{};
        float angle = 0.0f;
        /// On a dial that the player turns.
        bool rotatable = false;
        float impulse = 25.0f;
        /// The share of the push that is left while a rope holds the candy.
        float impulseFactor = 0.6f;

        RECORD(Rocket, (position, angle, rotatable, impulse, impulseFactor))
    };

    struct Water {
        /// The surface, from the map's top.
        float level = 0.0f;
        /// Sketch units a second, upwards.
        float speed = 0.0f;

        RECORD(Water, (level, speed))
    };

    struct HandSegment {
        Vec2 position{};
        float angle = 0.0f;
        float length = 0.0f;
        bool rotatable = false;
        std::vector<HandSegment> nextSegments;

        RECORD(HandSegment, (position, angle, length, rotatable, nextSegments))
    };

    struct Lantern {
        Vec2 position{};
        /// The level's candy starts in it.
        bool withCandy = false;
        std::vector<Vec2> movementPath;
        float movementSpeed = -1.0f;

        RECORD(Lantern, (position, withCandy, movementPath, movementSpeed))
    };

    /// A rotating record.
    struct RotatedCircle {
        Vec2 position{};
        float angle = 0.0f;
        bool oneHandle = false;
        /// Its radius.
        float size = 0.0f;

        RECORD(RotatedCircle, (position, angle, oneHandle, size))
    };

    /// Its folder and file names name the import.
    std::string filePath;
    /// What the reader left out, or found set to what the game does not do.
    std::set<std::string> ignoredNodes;
    std::set<std::string> ignoredAttributes;
    std::set<std::string> nonDefaultAttributes;
    std::set<std::string> ignoredObjects;
    std::set<std::string> ignoredLayers;
    Vec2 mapSize{};
    std::optional<Water> water;
    std::vector<Glumph> glumphs;
    std::vector<Candy> candies;
    std::vector<Hook> hooks;
    std::vector<Hook> suctionCaps;
    std::vector<RopeGun> ropeGuns;
    std::vector<Star> stars;
    std::vector<Bubble> bubbles;
    std::vector<Spike> spikes;
    std::vector<Pump> pumps;
    std::vector<SteamPipe> steamPipes;
    std::vector<Teleport> teleports;
    std::vector<Bouncer> bouncers;
    std::vector<Rocket> rockets;
    std::vector<Snail> snails;
    /// The first segment of each hand.
    std::vector<HandSegment> roboHands;
    std::vector<BambooChute> bambooChutes;
    std::vector<Lantern> lanterns;
    std::vector<RotatedCircle> rotatedCircles;

    bool hasWarnings() const;
    /// What makes it no level at all; empty when it can be imported.
    std::vector<std::string> Errors() const;
    bool hasErrors() const { return !Errors().empty(); }
};

}  // namespace Tandwick
