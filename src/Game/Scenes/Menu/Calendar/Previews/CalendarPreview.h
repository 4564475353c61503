#pragma once

#include <optional>

#include "Engine/Calendar/DateTime.h"
#include "Engine/Core/Color.h"
#include "Engine/Scene/Component.h"

namespace Tandwick {

class Button;
class FeaturedElementsResources;
class GameProgress;
class Image;
class LevelPackDescription;
class SeasonalDoodlesVisuals;
class StarsCounter;
struct Material;
struct Sprite;

/// What a month page shows while it is not the page in view: the month's featured element, and its stars, a way to
/// start it, or a padlock for a month to come.
class CalendarPreview final : public Component {
public:
    enum class Type { Stars, Play, Future };

    /// A picture that looks different while its month is still locked.
    struct LockableImageConfig {
        Ref<Image> image;
        Color defaultColor{1, 1, 1};
        Asset<Material> defaultMaterial;
        Color lockedColor{1, 1, 1};
        Asset<Material> lockedMaterial;

        RECORD(LockableImageConfig, (image, defaultColor, defaultMaterial, lockedColor, lockedMaterial))
    };

    Signal<> PlayButtonClickedEvent;

    /// Throws std::out_of_range for a type outside the three.
    void Init(const LevelPackDescription& levelPack, Type type, const GameProgress& progress, DateTime now);
    void Deinit();
    std::optional<Type> CurrentType() const { return m_type; }
    void OnPlayButtonClicked() { PlayButtonClickedEvent.Emit(); }

private:
    void ShowStars(const LevelPackDescription& levelPack, const GameProgress& progress);
    Task<> LoadFeaturedElement(Ref<FeaturedElementsResources> resources, std::string path, bool locked);

    Ref<SeasonalDoodlesVisuals> m_doodlesVisuals;
    LockableImageConfig m_featuredElementImage;
    Ref<Image> m_lockImage;
    Ref<StarsCounter> m_starsCounter;
    Ref<SceneObject> m_starsGroup;
    Ref<SceneObject> m_playButtonGroup;
    Ref<Button> m_playButton;

    std::optional<Type> m_type;
    /// Replacing it cancels a picture that is still loading, so a reused page never shows an older month's.
    TaskHandle m_loading;

    COMPONENT(CalendarPreview, Component,
              (m_doodlesVisuals, m_featuredElementImage, m_lockImage, m_starsCounter, m_starsGroup, m_playButtonGroup,
               m_playButton),
              (OnPlayButtonClicked))
};

BOOST_DESCRIBE_ENUM(CalendarPreview::Type, Stars, Play, Future)

}  // namespace Tandwick
