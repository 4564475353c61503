#pragma once

#include "Engine/Scene/Component.h"

namespace Tandwick {

/// How a level is laid onto a card. Positions are in the card's units, from the middle of its notepad area.
struct PreviewGenerationParameters {
    /// At 1 the level is as wide as the area. It does not change the size of the pictures.
    float scale = 1.0f;
    float allElementsScale = 1.0f;
    /// Where the level's origin is.
    Vec2 offset{};
    /// Elements nearer than this to an edge are left out. "Left" is kept from the right edge, and "right" from the
    /// left.
    float cullingLeft = 0.0f;
    float cullingRight = 0.0f;
    float cullingTop = 0.0f;
    float cullingBottom = 0.0f;
    bool showGlumph = true;
    bool showGlumphBubble = false;
    bool showStars = true;
    /// Draws only the first visible stretch of each magic path.
    bool cutMagicPaths = true;
    bool hideTopGradient = false;
    /// Both from the level's origin.
    Vec2 gravitySwitchPosition{};
    Vec2 attractorPosition{};

    RECORD(PreviewGenerationParameters,
           (scale, allElementsScale, offset, cullingLeft, cullingRight, cullingTop, cullingBottom, showGlumph,
            showGlumphBubble, showStars, cutMagicPaths, hideTopGradient, gravitySwitchPosition, attractorPosition))
};

/// The root of a miniature. Its children are the pictures.
class GeneratedLevelPreview final : public Component {
public:
    /// What they were made with.
    PreviewGenerationParameters parameters;

    COMPONENT(GeneratedLevelPreview, Component, (parameters))
};

/// The root of one picture of a miniature.
class GameplayElementPreview final : public Component {
public:
    /// Higher ones lie on top.
    int drawOrder = 0;

    COMPONENT(GameplayElementPreview, Component, (drawOrder))
};

}  // namespace Tandwick
