/*
 * Spreads one month's doodle sprites and ink over the linked pictures. The Init overloads all lead
 * to the one that takes a config: a level hands over its pack, a pack its config, and
 * InitWithCurrentContext uses the active month's. That one picks the ink for the kind of screen,
 * updates the top, bottom and side doodles, and recolours the extras last.
 */
#include "Game/Scenes/Shared/Notepad/SeasonalDoodlesVisuals.h"

#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Ui/Image.h"
#include "Game/Levels/LevelDescription.h"
#include "Game/Levels/MonthlyContext/IMonthlyContext.h"
#include "Game/Scenes/Shared/Notepad/AdditionalDoodle.h"
#include "Game/Scenes/Shared/Notepad/SpriteSequenceAnimation.h"
#include "Modules/ObjectTracker/ObjectTracker.h"
#include "Modules/ServiceLocator/Services.h"

namespace Tandwick {

REGISTER_COMPONENT(SeasonalDoodlesVisuals);

namespace {

// For pictures that do not animate. With an empty list the old sprite stays and only the colour
// changes.
template <class Picture>
void ShowFirst(const Ref<Picture>& picture, const std::vector<Asset<Sprite>>& sprites, Color color) {
    if (!picture) {
        return;
    }
    picture->color = color;
    if (!sprites.empty()) {
        picture->sprite = sprites.front();
    }
}

template <class T>
void Recolor(const std::vector<Ref<T>>& targets, Color color) {
    for (const Ref<T>& target : targets) {
        if (target) {
            target->color = color;
        }
    }
}

}  // namespace

void DoodleLinks::Update(const std::vector<Asset<Sprite>>& sprites, Color color) const {
    if (sprites.empty()) {
        color = Color::Clear();  // An image without a sprite would be a solid box.
    }
    if (animatedSprite) {
        animatedSprite->SetNewSprites(sprites, color);
    }
    if (animatedImage) {
        animatedImage->SetNewSprites(sprites, color);
    }
    ShowFirst(staticSprite, sprites, color);
    ShowFirst(staticImage, sprites, color);
}

void SeasonalDoodlesVisuals::Init(const SeasonalDoodlesConfig& config) {
    // Gameplay wins if both flags are set.
    if (m_isGameplay) {
        color = config.gameplayColor;
    } else {
        color = m_isResultScreen ? config.resultScreenColor : config.menuColor;
    }
    m_top.Update(config.topSprites, color);
    m_bottom.Update(config.bottomSprites, color);
    for (const DoodleLinks& side : m_side) {
        side.Update(config.sideSprites, color);
    }
    // The extras get the ink even where a sprite list is empty, because Update clears only its own
    // copy of the colour.
    RecolorExtras();
}

void SeasonalDoodlesVisuals::Init(const LevelDescription& level) {
    Init(level.levelPack());
}

void SeasonalDoodlesVisuals::Init(const LevelPackDescription& pack) {
    // The pack must have seasonal visuals, and they a config, as both are dereferenced here.
    Init(*pack.levelPack().seasonalVisuals->doodlesConfig);
}

void SeasonalDoodlesVisuals::InitWithCurrentContext() {
    Init(*Services::Get<IMonthlyContext>().activeVisuals()->doodlesConfig);
}

void SeasonalDoodlesVisuals::RecolorExtras() const {
    Recolor(m_extraImagesToRecolor, color);
    Recolor(m_extraSpritesToRecolor, color);
    Recolor(m_extraTextToRecolor, color);
    if (m_affectAllDoodles) {
        // Reaches the doodles tracked at this moment. One created later needs another Init to take
        // the ink.
        for (const AdditionalDoodle& doodle : ObjectTracker::Get<AdditionalDoodle>()) {
            Recolor(doodle.Object().GetAll<SpriteRenderer>(), color);
        }
    }
}

}  // namespace Tandwick
