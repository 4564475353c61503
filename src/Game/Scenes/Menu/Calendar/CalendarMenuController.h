#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "Game/Levels/LevelDescription.h"
#include "Game/Levels/LevelPackDescription.h"
#include "Game/Play/CalendarRewards.h"
#include "Game/Scenes/Menu/Calendar/Previews/OldYearInfo.h"
#include "Game/Scenes/Shared/BackToMenu.h"
#include "Modules/Scenes/SceneController.h"

namespace Tandwick {

class BackButton;
class CalendarCrownAnimation;
class CalendarGainAnimation;
class CalendarItem;
class CalendarMenuAnimationHelper;
class CalendarNewBookmarkAnimation;
class CalendarNewOutfitAnimation;
class CalendarNewStarSkinAnimation;
class CalendarStarAnimation;
class CalendarStreakAnimation;
class CalendarTutorialDynamicMask;
class CalendarsInfiniteList;
class FakeUiParticlesFlying;
class FeedbackPlayer;
class FullscreenTransitionLauncher;
class IMonthlyContext;
class Image;
class MenuContext;
class PlayerProgress;
class ProtectedTime;
class StatisticsButtonIndicator;
class StreakRestorationViaShieldsAnimation;
class TutorialFullscreenOverlaySequence;
struct OriginalSaveState;
struct Sprite;
struct VisualsContextConfig;

/// A streak that the player has just restored with shields.
struct StreakRestoredCalendarAnimationData {
    bool isMedal = false;
    int previousStreak = 0;
    int currentStreak = 0;

    int daysRestored() const { return currentStreak - previousStreak; }
};

/// How the calendar is entered.
struct CalendarMenuSettings : SceneSettings {
    bool shakeStreakIndicator = true;
    /// The level just played, and where the player stood before it: these start the reward sequence.
    std::optional<LevelDescription> starAnimationLevel{};
    std::shared_ptr<const OriginalSaveState> starAnimationOriginalState{};
    std::optional<StreakRestoredCalendarAnimationData> streakRestoredAnimationData{};
    BackToMenu::Screen backToMenuScreen = BackToMenu::Screen::Unknown;
    /// The month to open.
    std::optional<LevelPackDescription> desiredPack{};
    /// A level was left without finishing it.
    bool fromGameplay = false;
};

/// The months and their days: a carousel of past years, month pages and the page of months to come. It opens on the
/// right month, plays what the last level earned, teaches itself, and opens any day that has begun.
class CalendarMenuController final : public SceneController<CalendarMenuController, CalendarMenuSettings> {
public:
    static constexpr std::string_view kSceneName = "CalendarMenuScene";

    void OnLevelSelected(const LevelDescription& level);
    // While the rewards play, these wait for them to end, and hurry them.
    void OnPlayNextLevelPressed();
    void OnMonthChangedPressed(int indexChange);
    void OnNextMonthPressed() { OnMonthChangedPressed(1); }
    void OnPreviousMonthPressed() { OnMonthChangedPressed(-1); }
    void OnSelectedIndexChanged(int index);
    void OnCollectionItemPressed(const LevelPackDescription& levelPack);
    void OnStatisticsPressed();
    void OnCloseButtonPressed();
    void OnCalendarSwitched();
    void PrepareForCalendarDaysBigBonusAnimation();
    void ShowCalendarDaysBigBonusAnimation();
    void HideAllBookmarksInstant();

    /// Says whether it changed.
    static bool RememberLevelPack(PlayerProgress& player, const LevelPackRegistry& registry,
                                  const LevelPackDescription& pack);

    void SetBottomButtonsVisibility(bool visible);

    bool TryToStartCalendarUsageTutorial();
    bool TryToStartSwipeMonthTutorial();
    bool ShouldStartBookmarksTutorial() const;
    void TryToStartBookmarksTutorial();

    /// The page in view.
    int pageInView() const;
    bool isPlayingAnimation() const { return m_playingAnimation; }

private:
    void OnAwake() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnApplicationPause(bool paused) override;

    /// At once, or once the rewards of the level played have all been shown.
    void ActOnceRewardsShown(std::function<void()> action);

    int ChooseInitialPackIndex(const ProtectedTime& clock);
    int DefaultPackIndex() const;
    std::optional<int> IndexOf(const LevelPackDescription& pack) const;
    void GoBack();
    void OpenStatistics();
    void ApplyTransition(std::function<void()> action);
    void ResetInteractionAndAnimations();
    void StopRoutines();
    void ReportPageShown() const;
    /// In the menu context, as the month to show next time.
    void RecordPage(int page) const;
    void SwitchVisualsToPage(int index) const;
    CalendarItem* currentCalendar() const;
    CalendarItem* initialPackCalendar() const;

    // The appearance sequences.
    Task<> RunAppearanceAnimation();
    Task<> RunAppearanceInnerSequence();
    /// Null when the reward sequence has nothing to play.
    std::optional<CalendarRewards> RewardsOfTheLevelPlayed() const;
    /// Lowers both touch blockers, and the screen is no longer animating.
    void FinishAppearance();
    Task<> PlayDefaultAnimation(bool animateShowBookmarks);
    Task<> RunRewardSequence(Ref<CalendarItem> page, CalendarRewards rewards, bool animateShowBookmarks);
    Task<> RunAppearanceStreakRestoredAnimation(StreakRestoredCalendarAnimationData data);
    /// Lets the next screen take over once this one has gone.
    Task<> AllowActivationOnceGone();
    void OnCalendarMenuAppeared();

    // The tutorials.
    void StartTutorial(TutorialFullscreenOverlaySequence& tutorial, std::string type, std::function<void()> onEnd);

    Ref<CalendarsInfiniteList> m_calendarsList;
    Ref<CalendarMenuAnimationHelper> m_animationHelper;
    Ref<FullscreenTransitionLauncher> m_fullscreenTransition;
    Ref<FeedbackPlayer> m_levelStartFeedback;
    Ref<FeedbackPlayer> m_monthHolidayFeedback;
    Ref<StatisticsButtonIndicator> m_statisticsButtonIndicators;
    Ref<SceneObject> m_touchBlocker;
    Ref<SceneObject> m_speedUpTouchBlocker;
    Ref<SceneObject> m_statisticsButton;
    Ref<CalendarNewOutfitAnimation> m_newOutfitAnimation;
    Ref<CalendarNewBookmarkAnimation> m_newBookmarkAnimation;
    float m_bookmarkAppearanceDelay = 0.25f;
    Ref<CalendarStreakAnimation> m_streakAnimation;
    Ref<CalendarGainAnimation> m_newShieldAnimation;
    Ref<CalendarGainAnimation> m_newHintAnimation;
    Ref<CalendarNewStarSkinAnimation> m_newStarSkinAnimation;
    Ref<StreakRestorationViaShieldsAnimation> m_streakRestorationViaShieldsAnimation;
    Ref<CalendarCrownAnimation> m_crownAnimation;
    Ref<CalendarStarAnimation> m_calendarStarAnimation;
    Ref<SceneObject> m_bottomButtonsRoot;
    Ref<BackButton> m_mainBackButton;
    Ref<TutorialFullscreenOverlaySequence> m_usageTutorialMain;
    Ref<TutorialFullscreenOverlaySequence> m_swipeMonthTutorial;
    Ref<CalendarTutorialDynamicMask> m_tutorialDynamicMask;
    Ref<FakeUiParticlesFlying> m_flyingParticlesStars;
    Ref<Image> m_backButtonImage;
    Asset<Sprite> m_backButtonSpriteHome;
    Asset<Sprite> m_backButtonSpriteCross;

    std::vector<LevelPackDescription> m_levelPacks;
    std::optional<std::vector<OldYearInfo>> m_oldYears;
    int m_thisMonthPackIndex = 0;
    int m_initialPackIndex = 0;
    bool m_playingAnimation = false;
    bool m_showedTutorial = false;
    /// What a button pressed while the rewards played asked for; the latest press wins.
    std::function<void()> m_afterRewards;
    LevelDescription m_todayLevel;
    TaskHandle m_sequence;

    // The services read across the screen's methods. Not the trusted clock, which the debug tools may replace while the
    // screen is open: each flow reads it where it begins.
    PlayerProgress* m_player = nullptr;
    const LevelPackRegistry* m_registry = nullptr;
    MenuContext* m_menu = nullptr;
    IMonthlyContext* m_monthlyContext = nullptr;
    const VisualsContextConfig* m_visualsConfig = nullptr;

    COMPONENT(CalendarMenuController, SceneController,
              (m_calendarsList, m_animationHelper, m_fullscreenTransition, m_levelStartFeedback, m_monthHolidayFeedback,
               m_statisticsButtonIndicators, m_touchBlocker, m_speedUpTouchBlocker, m_statisticsButton,
               m_newOutfitAnimation, m_newBookmarkAnimation, m_bookmarkAppearanceDelay, m_streakAnimation,
               m_newShieldAnimation, m_newHintAnimation, m_newStarSkinAnimation, m_streakRestorationViaShieldsAnimation,
               m_crownAnimation, m_calendarStarAnimation, m_bottomButtonsRoot, m_mainBackButton, m_usageTutorialMain,
               m_swipeMonthTutorial, m_tutorialDynamicMask, m_flyingParticlesStars, m_backButtonImage,
               m_backButtonSpriteHome, m_backButtonSpriteCross),
              (OnPlayNextLevelPressed, OnNextMonthPressed, OnPreviousMonthPressed, OnStatisticsPressed,
               OnCloseButtonPressed, OnCalendarSwitched, PrepareForCalendarDaysBigBonusAnimation,
               ShowCalendarDaysBigBonusAnimation, HideAllBookmarksInstant))
};

}  // namespace Tandwick
