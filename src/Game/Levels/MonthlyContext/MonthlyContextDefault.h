/*
 * Ties the resources of a month to one set of active visuals. The component remembers which
 * visuals are active and passes their paths on, while each resource does its own queueing, caching
 * and announcing. Late updates drive the queues, so a queued request makes no progress unless the
 * component is being updated.
 */
#pragma once

#include "Game/Levels/MonthlyContext/MonthlyContextDynamicallyLoadedResource.h"

namespace Tandwick {

/// The monthly context, on an object that outlasts every scene.
class MonthlyContextDefault final : public Component, public IMonthlyContext {
public:
    /// Makes one and registers it as the IMonthlyContext service.
    static MonthlyContextDefault& CreatePersistent();

    using IMonthlyContext::SetActiveVisuals;
    // This override would hide the base's overload that takes a pack description, so the using
    // declaration above brings it back.
    void SetActiveVisuals(const Asset<LevelSeasonalVisuals>& visuals, bool sync = false) override;
    void PreloadVisuals(const Asset<LevelSeasonalVisuals>& visuals, bool sync = false) override;
    // Empty until visuals are first set.
    const Asset<LevelSeasonalVisuals>& activeVisuals() const override { return m_activeVisuals; }
    // True while at least one resource has a request in its queue, preloads included.
    bool IsLoadingSomething() const override;

    // The accessors return references to members, so these are valid only as long as the component
    // lives.
    IResource<Asset<Sprite>>& menuBackground() override { return m_menuBackground; }
    IResource<Asset<Sprite>>& menuBackgroundGolden() override { return m_menuBackgroundGolden; }
    IResource<Template<>>& fullscreenTransition() override { return m_fullscreenTransition; }
    IResource<Template<>>& notepadEnvironment() override { return m_notepadEnvironment; }
    IResource<Asset<AudioClip>>& menuMusicAudioClip() override { return m_menuMusicAudioClip; }
    IResource<Asset<AudioClip>>& gameMusicAudioClip() override { return m_gameMusicAudioClip; }
    IResource<Asset<AudioClip>>& menuAmbientAudioClip() override { return m_menuAmbientAudioClip; }

private:
    template <class Handle>
    using Resource = MonthlyContextDynamicallyLoadedResource<Handle>;

    void OnLateUpdate() override;

    /// Calls `visit` with each resource, and the member of the visuals that names it.
    static void ForEachResource(auto& self, auto visit);

    // Compared with the incoming visuals, so that setting the same month again does nothing.
    Asset<LevelSeasonalVisuals> m_activeVisuals;
    Resource<Asset<Sprite>> m_menuBackground;
    Resource<Asset<Sprite>> m_menuBackgroundGolden;
    Resource<Template<>> m_fullscreenTransition;
    Resource<Template<>> m_notepadEnvironment;
    Resource<Asset<AudioClip>> m_menuMusicAudioClip;
    Resource<Asset<AudioClip>> m_gameMusicAudioClip;
    Resource<Asset<AudioClip>> m_menuAmbientAudioClip;

    COMPONENT(MonthlyContextDefault, Component, ())
};

}  // namespace Tandwick
