#pragma once

#include "Engine/Scene/Template.h"
#include "Game/Levels/LevelDescription.h"

namespace Tandwick {

class LevelPreview;
class MainMenuAnimationHelper;
class MenuNotepadAnimationHelper;
class MenuNotepadSwinging;
class PlayerProgress;
class ProtectedTime;
class SnapScroll;

/// The main menu's row of day cards, which ends with tomorrow's, or with a card that says why it does not.
class LevelPreviewsContainer final : public Component {
public:
    /// The row keeps the player and the calendar, which it follows in every frame with the trusted clock of the moment.
    void Init(const std::optional<LevelDescription>& desiredLevel, PlayerProgress& player,
              const LevelPackRegistry& registry, const ProtectedTime& clock);
    /// The level of the card the row rests on or is heading for: today's while the row is still to glide there. None
    /// while the row moves freely, and on the last, special card.
    std::optional<LevelDescription> SelectedLevel() const;
    /// Unlocks the day that has begun, adds the next locked one, and moves on with the player who was on today's card.
    /// It runs late in every frame; call it before reading the selection at a moment the day may just have turned.
    void FollowDayChange(const ProtectedTime& clock);
    SnapScroll& scroll() const { return *m_scrollSnap; }

    void ShowLevelPreviews(float singleItemDelay);
    void HideLevelPreviews(float singleItemDelay);
    /// At once.
    void HideLevelPreviews();

    Signal<LevelPreview&> onLevelPreviewPressed;
    /// Whether the card is focused now, and whether it is today's.
    Signal<bool, bool> onLevelPreviewFocused;

private:
    void OnLateUpdate() override;

    void AddLevelCard(const LevelDescription& level, const ProtectedTime& clock);
    void AddSpecialCard(const Template<>& card);
    void AddCard(SceneObject& card);
    void SelectFirstCard(const std::optional<LevelDescription>& desiredLevel, bool hasPlayed,
                         const ProtectedTime& clock);
    void ScrollToToday();
    void AppendUnlockedDays(const ProtectedTime& clock);
    void DropDaysNotYetDue(const ProtectedTime& clock);
    std::optional<int> FindToday(const ProtectedTime& clock) const;
    /// The active cards from so many places before the selected one, with their places.
    std::vector<std::pair<int, Ref<MenuNotepadAnimationHelper>>> CardsInView(int placesBefore) const;

    Template<LevelPreview> m_levelPreviewTemplate;
    Template<> m_comingSoonTemplate;
    Template<> m_offlineTemplate;
    Ref<SnapScroll> m_scrollSnap;
    Ref<MainMenuAnimationHelper> m_animationHelper;
    int m_maxLevelsToShow = 14;
    float m_initialSnapToNewLevelSpeed = 1000.0f;

    int m_notepadSeed = 0;
    std::vector<Ref<LevelPreview>> m_previews;
    /// Of every card, the special one too.
    std::vector<Ref<MenuNotepadSwinging>> m_swinging;
    bool m_hasSpecialCard = false;
    /// Today's card when the day was last looked at.
    std::optional<int> m_todayCard;
    /// The row starts on the day before and glides to today's with the menu's appearance.
    bool m_isScrollToTodayPending = false;
    PlayerProgress* m_player = nullptr;
    const LevelPackRegistry* m_registry = nullptr;

    COMPONENT(LevelPreviewsContainer, Component,
              (m_levelPreviewTemplate, m_comingSoonTemplate, m_offlineTemplate, m_scrollSnap, m_animationHelper,
               m_maxLevelsToShow, m_initialSnapToNewLevelSpeed))
};

}  // namespace Tandwick
