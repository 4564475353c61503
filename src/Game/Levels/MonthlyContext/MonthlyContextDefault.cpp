/*
 * Switches the resources of a month together. Setting or preloading visuals hands each resource
 * the path that those visuals give for it, and the late update then finishes what was queued in
 * earlier frames. One visitor pairs every resource with its path, so setting, preloading, polling
 * and finishing all cover the same list.
 */
#include "Game/Levels/MonthlyContext/MonthlyContextDefault.h"

#include "Modules/ServiceLocator/PersistentServices.h"

namespace Tandwick {

// A new resource has to be added here, or it is never loaded, finished or counted as loading.
void MonthlyContextDefault::ForEachResource(auto& self, auto visit) {
    visit(self.m_menuBackground, &LevelSeasonalVisuals::menuBackgroundSpritePath);
    visit(self.m_menuBackgroundGolden, &LevelSeasonalVisuals::menuBackgroundGoldenSpritePath);
    visit(self.m_fullscreenTransition, &LevelSeasonalVisuals::fullscreenTransitionPath);
    visit(self.m_notepadEnvironment, &LevelSeasonalVisuals::notepadEnvironmentPath);
    visit(self.m_gameMusicAudioClip, &LevelSeasonalVisuals::gameMusicAudioClipPath);
    visit(self.m_menuAmbientAudioClip, &LevelSeasonalVisuals::menuAmbientAudioClipPath);
    visit(self.m_menuMusicAudioClip, &LevelSeasonalVisuals::menuMusicAudioClipPath);
}

MonthlyContextDefault& MonthlyContextDefault::CreatePersistent() {
    return Services::AddTo<IMonthlyContext, MonthlyContextDefault>(
        SceneObject::CreatePersistent("MonthlyContext[Default]"));
}

void MonthlyContextDefault::SetActiveVisuals(const Asset<LevelSeasonalVisuals>& visuals, bool sync) {
    if (!visuals || visuals == m_activeVisuals) {
        return;
    }
    // Listeners get the new visuals as the argument, while activeVisuals() still returns the
    // former ones.
    onActiveVisualsChanged.Emit(*visuals);
    m_activeVisuals = visuals;
    Log::Info("Setting new context: '{}'...", visuals.Name());
    // An empty path is ignored by LoadResource, which is how the former resource stays active.
    ForEachResource(*this,
                    [&](auto& resource, auto path) { resource.LoadResource((*m_activeVisuals.*path).Name(), sync); });
}

void MonthlyContextDefault::PreloadVisuals(const Asset<LevelSeasonalVisuals>& visuals, bool sync) {
    if (visuals) {
        ForEachResource(*this,
                        [&](auto& resource, auto path) { resource.PreloadResource((*visuals.*path).Name(), sync); });
    }
}

bool MonthlyContextDefault::IsLoadingSomething() const {
    bool isLoading = false;
    ForEachResource(*this, [&](const auto& resource, auto) { isLoading |= resource.isLoadingRightNow(); });
    return isLoading;
}

void MonthlyContextDefault::OnLateUpdate() {
    ForEachResource(*this, [](auto& resource, auto) { resource.TryToFinishLoading(); });
}

}  // namespace Tandwick
