#pragma once

#include "Engine/Graphics/Sprite.h"
#include "Engine/Scene/Template.h"
#include "Game/GameProgress/Events/QuestData.h"

namespace Tandwick {

/// What a collectible does once it is placed.
enum class QuestElementPlacingType { Static, Rotation, Jump, Vanish, Move };
BOOST_DESCRIBE_ENUM(QuestElementPlacingType, Static, Rotation, Jump, Vanish, Move)

/// Where beside a star a collectible goes, and how near the candy must come. Lengths are in level units.
struct PlacingSettings {
    QuestElementPlacingType type = QuestElementPlacingType::Static;
    float distanceFromStar = 0.0f;
    float collectionRadius = 0.0f;
    /// The free space that it needs.
    float validationRadius = 0.0f;
    bool movingStarsAllowed = false;
    bool intersectStarsAllowed = false;
    bool starsInBubblesAllowed = false;

    RECORD(PlacingSettings, (type, distanceFromStar, collectionRadius, validationRadius, movingStarsAllowed,
                             intersectStarsAllowed, starsInBubblesAllowed))
};

/// For a collectible that circles its star.
struct RotationSettings {
    /// Radians a second.
    float rotationSpeed = 0.0f;

    RECORD(RotationSettings, (rotationSpeed))
};

/// For a collectible that loses its pieces one by one and then moves to another star. Times are in seconds.
struct JumpSettings {
    float startCooldownMinSec = 0.0f;
    float startCooldownMaxSec = 0.0f;
    float lifetimeOfEachElement = 0.0f;

    RECORD(JumpSettings, (startCooldownMinSec, startCooldownMaxSec, lifetimeOfEachElement))
};

/// For a collectible that is there only for a while. Times are in seconds.
struct VanishSetting {
    bool appearWithDelay = false;
    bool appearOnRandomStar = false;
    int starsToAppearPoolSize = 0;
    float appearDelay = 0.0f;
    float startCooldownMinSec = 0.0f;
    float startCooldownMaxSec = 0.0f;
    float lifetimeOfEachElement = 0.0f;

    RECORD(VanishSetting, (appearWithDelay, appearOnRandomStar, starsToAppearPoolSize, appearDelay, startCooldownMinSec,
                           startCooldownMaxSec, lifetimeOfEachElement))
};

/// For a collectible that shuttles to and fro, in level units.
struct MoveSetting {
    float speed = 0.0f;
    float distance = 0.0f;

    RECORD(MoveSetting, (speed, distance))
};

/// One kind of collectible.
struct QuestConfig {
    QuestElementTypeId questId = QuestElementTypeId::Apple;
    /// The most that one level gets.
    int elementsPerLevel = 0;
    Template<> elementTemplate;
    Asset<Sprite> uiIcon;
    // What it bursts into.
    bool useCustomPartsTemplate = false;
    Asset<Sprite> partSprite;
    Template<> partsTemplate;

    PlacingSettings placing;
    RotationSettings rotation;
    JumpSettings jump;
    VanishSetting vanish;
    MoveSetting move;

    /// Whether another try of a level finds it in the same places.
    bool ShouldSavePosition() const { return questId != QuestElementTypeId::Watermelon; }

    RECORD(QuestConfig, (questId, elementsPerLevel, elementTemplate, uiIcon, useCustomPartsTemplate, partSprite,
                         partsTemplate, placing, rotation, jump, vanish, move))
};

}  // namespace Tandwick
