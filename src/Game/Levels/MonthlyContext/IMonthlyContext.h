#pragma once

#include "Game/Levels/LevelPack.h"
#include "Game/Levels/LevelPackDescription.h"

namespace Tandwick {

/// Holds the visuals of the month on show, and loads its large resources.
class IMonthlyContext {
public:
    /// One of those resources. `Handle` is the Asset or Template that names it.
    template <class Handle>
    class IResource {
    public:
        virtual ~IResource() = default;

        /// The active one; empty until a month has supplied it.
        virtual const Handle& cachedResource() const = 0;
        virtual bool isLoadingRightNow() const = 0;
        /// While updates are off, changes are not announced. Turning them on again announces the latest.
        virtual bool updatesEnabled() const = 0;
        virtual void SetUpdatesEnabled(bool enabled) = 0;

        Signal<const Handle&> onResourceUpdated;
    };

    virtual ~IMonthlyContext() = default;

    /// Unless `sync`, the resources follow on a later frame. One that the month lacks stays as it was.
    virtual void SetActiveVisuals(const Asset<LevelSeasonalVisuals>& visuals, bool sync = false) = 0;
    /// Loads a month's resources and keeps them for good, without showing them.
    virtual void PreloadVisuals(const Asset<LevelSeasonalVisuals>& visuals, bool sync = false) = 0;
    virtual const Asset<LevelSeasonalVisuals>& activeVisuals() const = 0;
    virtual bool IsLoadingSomething() const = 0;

    /// When other visuals become active, before their resources follow.
    Signal<const LevelSeasonalVisuals&> onActiveVisualsChanged;

    void SetActiveVisuals(const LevelPackDescription& pack, bool sync = false) {
        SetActiveVisuals(pack.levelPack().seasonalVisuals, sync);
    }

    virtual IResource<Asset<Sprite>>& menuBackground() = 0;
    virtual IResource<Asset<Sprite>>& menuBackgroundGolden() = 0;
    virtual IResource<Template<>>& fullscreenTransition() = 0;
    virtual IResource<Template<>>& notepadEnvironment() = 0;
    virtual IResource<Asset<AudioClip>>& menuMusicAudioClip() = 0;
    virtual IResource<Asset<AudioClip>>& gameMusicAudioClip() = 0;
    virtual IResource<Asset<AudioClip>>& menuAmbientAudioClip() = 0;
};

}  // namespace Tandwick
