#pragma once

#include <vector>

#include "Engine/Data/Asset.h"
#include "Engine/Graphics/Sprite.h"

namespace Tandwick {

/// The pictures of the records whose radius is at least the one bound and less than the other.
struct RotatingRecordVisualSetup {
    float minRadius = 0.0f;
    float maxRadius = 0.0f;
    float visualScaleFactor = 1.0f;
    Asset<Sprite> defaultSprite;
    Asset<Sprite> highlightedSprite;
    bool shadowsEnabled = false;

    RECORD(RotatingRecordVisualSetup,
           (minRadius, maxRadius, visualScaleFactor, defaultSprite, highlightedSprite, shadowsEnabled))
};

/// What all rotating records share.
struct RotatingRecordSettings {
    /// The scale of a handle in level space, whatever the size of its record.
    float touchZoneSize = 1.0f;
    std::vector<RotatingRecordVisualSetup> visualSetups;
    /// For a radius of 1: degrees a step, and how much of that is lost each second.
    float maxSpeed = 0.0f;
    float inertia = 0.0f;

    /// Null when none serves the radius.
    const RotatingRecordVisualSetup* FindVisualSetup(float radius) const;

    RECORD(RotatingRecordSettings, (touchZoneSize, visualSetups, maxSpeed, inertia))
};

}  // namespace Tandwick
