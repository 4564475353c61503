#pragma once

#include "Engine/Scene/Component.h"
#include "Game/Levels/LevelDescription.h"
#include "Modules/Localization/TextId.h"

namespace Tandwick {

class Image;
class LevelPreviewBonusContainer;
class LevelPreviewDifficultyIndicator;
class LevelPreviewEffects;
class LevelPreviewElements;
class LevelGlobalStats;
class LevelLoader;
class LocalizedDateComponent;
class LocalizedDayOfWeekComponent;
class PlayerProgress;
class ProtectedTime;
class SeasonalDoodlesVisuals;
class Text;

/// Posted when a card has come to the centre of the carousel.
struct LevelPreviewFocusedEvent {
    LevelDescription description;
};

/// The notepad card of one day: its date, a miniature of its level and the player's stars, or a countdown while it is
/// still locked. It follows the clock by itself, reading the trusted one of the moment in every frame.
class LevelPreview final : public Component {
public:
    void Init(const LevelDescription& level, PlayerProgress& player, const ProtectedTime& clock);
    const LevelDescription& description() const { return m_description; }

    void UpdateTopGradientVisibility();
    void OnElementFocused(bool value);
    void OnLevelPreviewPressed() { onLevelPressed.Emit(*this); }

    Signal<LevelPreview&> onLevelPressed;
    /// Whether it is focused now, and whether it is today's.
    Signal<bool, bool> onFocused;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnLateUpdate() override;

    void ShowDate();
    void ShowDailyExtras(DateTime now);
    void ShowLock(const ProtectedTime& clock);
    void UpdateStarsCounter();
    void UpdateCountdown(const ProtectedTime& clock);
    std::string GetLevelUnlockTimerText(TimeSpan timeLeft) const;
    void TryLazyLoadLevel();
    void InitializeElementsPreview(const Template<LevelInfo>& level);
    std::string ScreenName(const ProtectedTime& clock) const;

    Ref<LocalizedDayOfWeekComponent> m_dayOfWeek;
    Ref<LocalizedDateComponent> m_date;
    Ref<SceneObject> m_loadingIndicator;
    Ref<LevelPreviewElements> m_elementsContainer;
    std::vector<Ref<SceneObject>> m_topGradient;
    Ref<SceneObject> m_pressHandler;
    Ref<SeasonalDoodlesVisuals> m_doodlesVisuals;
    Ref<LevelPreviewEffects> m_levelPreviewEffects;
    Ref<Text> m_lockedLevelTimerText;
    Ref<SceneObject> m_lockedLevelOverlay;
    TextId m_lockedLevelTextIdentifier;
    Ref<SceneObject> m_starCounterContainer;
    Ref<Image> m_starCounterForeground;
    Color m_starCounterColorAllStars;
    Color m_starCounterColorNotAllStars;
    Ref<Text> m_starCounterText;
    Ref<SceneObject> m_levelCrownIndicator;
    Ref<LevelPreviewDifficultyIndicator> m_difficultyIndicator;
    Ref<LevelPreviewBonusContainer> m_bonusContainer;
    Ref<LevelGlobalStats> m_globalStats;

    LevelDescription m_description;
    TimeSpan m_lockedLevelTimeLeft;
    bool m_shownAsLocked = false;
    bool m_shouldLazyLoadLevel = false;
    bool m_isFocused = false;
    bool m_isToday = false;
    /// Read in every frame, for the miniature that loads late.
    Ref<LevelLoader> m_loader;
    PlayerProgress* m_player = nullptr;

    COMPONENT(LevelPreview, Component,
              (m_dayOfWeek, m_date, m_loadingIndicator, m_elementsContainer, m_topGradient, m_pressHandler,
               m_doodlesVisuals, m_levelPreviewEffects, m_lockedLevelTimerText, m_lockedLevelOverlay,
               m_lockedLevelTextIdentifier, m_starCounterContainer, m_starCounterForeground, m_starCounterColorAllStars,
               m_starCounterColorNotAllStars, m_starCounterText, m_levelCrownIndicator, m_difficultyIndicator,
               m_bonusContainer, m_globalStats),
              (OnElementFocused, OnLevelPreviewPressed))
};

}  // namespace Tandwick
