#pragma once

#include <string>
#include <vector>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Core/Color.h"
#include "Engine/Data/Asset.h"
#include "Engine/Data/Fields.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/Scene/Template.h"
#include "Game/Levels/SeasonalDoodlesConfig.h"

namespace Tandwick {

/// A skin, and the stars of its month that unlock it.
template <class T>
struct UnlockableVisual {
    T value;
    int starsRequired = 120;

    RECORD(UnlockableVisual, (value, starsRequired))
};

/// What the mascot sits on.
struct GlumphSeat {
    Asset<Sprite> calendarOptional;
    Asset<Sprite> gameplay;

    RECORD(GlumphSeat, (calendarOptional, gameplay))
};

/// A candy: whole, in halves and in shards.
struct CandySprites {
    Asset<Sprite> whole;
    Asset<Sprite> left;
    Asset<Sprite> right;
    std::vector<Asset<Sprite>> pieces;

    RECORD(CandySprites, (whole, left, right, pieces))
};

/// An accessory: its picture in the menus, and its layers around the mascot.
struct AccessorySprites {
    Asset<Sprite> uiImage;
    Asset<Sprite> back;
    Asset<Sprite> middle;
    Asset<Sprite> front;

    RECORD(AccessorySprites, (uiImage, back, middle, front))
};

/// A rope: its picture in the menus, and the tile that is repeated along it.
struct RopeSkin {
    Asset<Sprite> uiImage;
    Asset<Sprite> texture;
    Color color;

    RECORD(RopeSkin, (uiImage, texture, color))
};

/// The pictures of a hook that holds a rope and of one that does not.
struct HookSprites {
    std::vector<Asset<Sprite>> withRope;
    std::vector<Asset<Sprite>> noRope;

    RECORD(HookSprites, (withRope, noRope))
};

/// The look of one month and the six skins that its stars unlock. The paths only name large resources:
/// take those from the monthly context, which lets go of them again.
struct LevelSeasonalVisuals {
    std::string nameForAnalytics;
    Asset<Sprite> menuBackgroundSpritePath;
    Asset<Sprite> menuBackgroundGoldenSpritePath;
    Template<> fullscreenTransitionPath;
    Template<> notepadEnvironmentPath;
    /// The skin of the screen's shadows and of the skeletons that follow the month.
    std::string shadowsSkinName;
    Asset<Sprite> featuredElementSpritePath;
    Asset<SeasonalDoodlesConfig> doodlesConfig;
    Color candyTrailColor;
    Asset<AudioClip> menuMusicAudioClipPath;
    Asset<AudioClip> gameMusicAudioClipPath;
    Asset<AudioClip> menuAmbientAudioClipPath;
    /// Equipped skins are saved under this id, so it is unique and never changes.
    std::string visualsId;
    Color collectionMenuColor{0.5f, 0.5f, 0.5f};
    Color calendarPreviewPanelColor{0.5f, 0.5f, 0.5f};

    /// The name of a skin of the mascot's skeleton.
    UnlockableVisual<std::string> glumphSkin;
    UnlockableVisual<GlumphSeat> glumphSeatSprite;
    UnlockableVisual<CandySprites> candySprite;
    UnlockableVisual<AccessorySprites> accessorySprite;
    UnlockableVisual<RopeSkin> ropeSkin;
    UnlockableVisual<HookSprites> hookSprites;

    RECORD(LevelSeasonalVisuals,
           (nameForAnalytics, menuBackgroundSpritePath, menuBackgroundGoldenSpritePath, fullscreenTransitionPath,
            notepadEnvironmentPath, shadowsSkinName, featuredElementSpritePath, doodlesConfig, candyTrailColor,
            menuMusicAudioClipPath, gameMusicAudioClipPath, menuAmbientAudioClipPath, visualsId, collectionMenuColor,
            calendarPreviewPanelColor, glumphSkin, glumphSeatSprite, candySprite, accessorySprite, ropeSkin,
            hookSprites))
};

}  // namespace Tandwick
