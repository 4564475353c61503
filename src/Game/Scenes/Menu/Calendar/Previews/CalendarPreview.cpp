/*
 * Gives a month's preview one of three looks and loads its featured picture in the background.
 * Init switches the groups for the chosen type, sums the stars if they are to be seen, then starts
 * the load; Deinit clears the type and drops the load. A page can be initialised again without
 * Deinit, because each valid type sets both groups.
 */
#include "Game/Scenes/Menu/Calendar/Previews/CalendarPreview.h"

#include <stdexcept>

#include "Engine/Ui/Controls/Button.h"
#include "Engine/Ui/Image.h"
#include "Game/GameProgress/GameProgress.h"
#include "Game/GameProgress/PlayerProgress.h"
#include "Game/Levels/FeaturedElementsResources.h"
#include "Game/Levels/LevelDescription.h"
#include "Game/Levels/LevelPack.h"
#include "Game/Levels/LevelSeasonalVisuals.h"
#include "Game/Scenes/Menu/Calendar/Indicators/StarsCounter.h"
#include "Game/Scenes/Shared/Notepad/SeasonalDoodlesVisuals.h"
#include "Modules/ObjectTracker/ObjectTracker.h"
#include "Modules/ProtectedTime/ProtectedTime.h"
#include "Modules/ServiceLocator/Services.h"

namespace Tandwick {

REGISTER_COMPONENT(CalendarPreview);

namespace {

constexpr int kStarsPerDay = 10;

}  // namespace

void CalendarPreview::Init(const LevelPackDescription& levelPack, Type type, const GameProgress& progress,
                           DateTime now) {
    m_type = type;
    switch (type) {
        case Type::Future:
            m_starsGroup->SetActive(false);
            m_playButtonGroup->SetActive(false);
            break;
        case Type::Play:
            m_playButtonGroup->SetActive(true);
            m_starsGroup->SetActive(false);
            break;
        case Type::Stars:
            ShowStars(levelPack, progress);
            m_starsGroup->SetActive(true);
            m_playButtonGroup->SetActive(false);
            break;
        default:
            throw std::out_of_range("type");
    }
    m_doodlesVisuals->Init(levelPack);

    // Dropped ahead of the new load: the right side of the assignment below runs first, so the old
    // load would otherwise still be alive while the new one is created.
    m_loading = {};
    // Goes by the date and not by the type; a pack dated exactly now is unlocked.
    const bool locked = levelPack.packDate() > now;
    m_loading =
        Run(LoadFeaturedElement(ObjectTracker::GetAny<FeaturedElementsResources>(),
                                levelPack.levelPack().seasonalVisuals->featuredElementSpritePath.Name(), locked));
}

void CalendarPreview::Deinit() {
    m_type.reset();
    m_loading = {};
}

void CalendarPreview::ShowStars(const LevelPackDescription& levelPack, const GameProgress& progress) {
    std::vector<LevelDescription> days;
    levelPack.GetLevelsNonAlloc(days);
    int collected = 0;
    for (const LevelDescription& day : days) {
        if (const auto* record = progress.TryGetLevelProgress(day.levelDate())) {
            collected += record->any.starsCollected;
        }
    }
    // Days without a record add no stars but still count in the total: 30 days with 12 stars found
    // give 12 of 300.
    m_starsCounter->SetStars(collected, kStarsPerDay * static_cast<int>(days.size()));
}

// The path and the resources come by value, so the coroutine keeps its own copies while it waits.
Task<> CalendarPreview::LoadFeaturedElement(Ref<FeaturedElementsResources> resources, std::string path, bool locked) {
    Image& picture = *m_featuredElementImage.image;
    // Cleared before the wait, so that a slow or missing sprite leaves neither the previous
    // picture nor a padlock on view.
    picture.sprite = {};
    picture.SetEnabled(false);
    m_lockImage->SetEnabled(false);
    if (!resources) {
        co_return;
    }
    const Asset<Sprite> sprite = co_await resources->GetSprite(path);
    if (!sprite) {
        co_return;
    }
    m_lockImage->SetEnabled(locked);
    picture.material = locked ? m_featuredElementImage.lockedMaterial : m_featuredElementImage.defaultMaterial;
    picture.color = locked ? m_featuredElementImage.lockedColor : m_featuredElementImage.defaultColor;
    picture.sprite = sprite;
    picture.SetEnabled(true);
}

}  // namespace Tandwick
