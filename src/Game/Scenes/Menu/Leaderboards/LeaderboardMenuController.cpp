/*
 * Runs the leaderboard screen by filling one shared list with the content of the chosen tab. A tab
 * press arrives through the toggle strip's signal at SwitchToAnimated, which fades a cover in,
 * calls Show behind it and fades it out again. Show cleans up the previous content before the next
 * one uses the list. The visit's record lives in the scene settings, collects the tabs as they
 * open and is reported when the back button closes the screen.
 */
#include "Game/Scenes/Menu/Leaderboards/LeaderboardMenuController.h"

#include <stdexcept>

#include "Engine/Animation/Tweens.h"
#include "Engine/Ui/CanvasGroup.h"
#include "Engine/Ui/Controls/ScrollView.h"
#include "Engine/Ui/Layout/Layout.h"
#include "Engine/Ui/Layout/LinearLayoutGroup.h"
#include "Game/Analytics/Analytics.h"
#include "Game/Orvane/OrvaneController.h"
#include "Game/Scenes/Menu/Leaderboards/LeaderboardMenuAnimationHelper.h"
#include "Game/Scenes/Menu/Leaderboards/LeaderboardMenuContentBase.h"
#include "Game/Scenes/Menu/Leaderboards/LeaderboardMenuContentManager.h"
#include "Game/Scenes/Menu/Leaderboards/LeaderboardToggleButtons.h"
#include "Game/Scenes/Menu/MainMenu/MainMenuController.h"
#include "Modules/EventBus/EventBus.h"
#include "Modules/ServiceLocator/Services.h"

namespace Tandwick {

REGISTER_COMPONENT(LeaderboardMenuController);

void OpenLeaderboardMenu(LeaderboardMenuTab tab, LeaderboardEventParams eventParams) {
    Scenes::OpenPopup<LeaderboardMenuController>({.desiredTab = tab, .analyticParams = std::move(eventParams)});
}

// Points into the settings rather than at a copy, so tabs tracked in Show are still in the record
// when the back button reports it.
LeaderboardEventParams* LeaderboardMenuController::analyticParams() const {
    auto& record = settings().analyticParams;
    return record ? &*record : nullptr;
}

void LeaderboardMenuController::OnStart() {
    Services::Get<OrvaneController>().SetOrvaneUIButtonVisible(false);
    if (Analytics* analytics = Services::TryGet<Analytics>()) {
        // The screen's name stays that of its first tab, whichever the opener chose.
        analytics->OnScreenShown("Leaderboard_Daily");
    }
    m_fadingCover->SetAlpha(0.0f);
    m_animationHelper->PlayAppearance();
    m_toggleButtons->onTabPressed.Connect(*this, &LeaderboardMenuController::SwitchToAnimated);
    Show(settings().desiredTab, false);
    // Comes after Show, which sets m_currentTab. The toggles are set without notifying, so this
    // starts no second switch.
    m_toggleButtons->UpdateToggles(m_currentTab);
}

void LeaderboardMenuController::Show(LeaderboardMenuTab tab, bool scrollToSelf) {
    if (m_currentContent) {
        m_currentContent->CleanUp();
    }
    m_currentTab = tab;
    m_currentContent = TabToContent(tab);
    Show(*m_currentContent, scrollToSelf);
    if (LeaderboardEventParams* record = analyticParams()) {
        record->TrackTabOpened(tab);
    }
}

void LeaderboardMenuController::Show(LeaderboardMenuContentBase& someContent, bool scrollToSelf) {
    m_content->CleanUp();
    for (const auto& content : {m_contentDaily, m_contentWeekly, m_contentStreak, m_contentFriends}) {
        content->DisableVisuals();
    }
    m_content->SetScrollingEnabled(true);
    UpdateLayout(someContent.spacing(), someContent.bottomPadding());
    someContent.Show(*m_content, analyticParams(), scrollToSelf);
    // UpdateLayout has already rebuilt the layout, but before the content was shown; this pass
    // takes in what Show changed.
    Layout::Rebuild(m_layoutGroup->Object());
}

void LeaderboardMenuController::UpdateLayout(float spacing, int bottomPadding) {
    m_layoutGroup->spacing = spacing;
    m_layoutGroup->padding.bottom = static_cast<float>(bottomPadding);
    Layout::Rebuild(m_layoutGroup->Object());
}

void LeaderboardMenuController::SwitchToAnimated(LeaderboardMenuTab tab) {
    if (tab == m_currentTab) {
        return;
    }
    if (!m_enableFadingAnimation) {
        Show(tab, false);
        return;
    }
    // A switch still running is dropped first, or its callback could show the older tab over the
    // newer one.
    m_switchingAnimation.Kill();
    // The callback runs between the two fades, while the cover is at full alpha, so the swap stays
    // hidden. At the default 0.33 s a fade, a whole switch takes 0.66 s.
    m_switchingAnimation = Tweens::Sequence(*this)
                               .Append(Tweens::Fade(m_fadingCover, 1.0f, m_fadeDuration).SetEase(Ease::OutQuad))
                               .AppendCallback([this, tab] { Show(tab, false); })
                               .Append(Tweens::Fade(m_fadingCover, 0.0f, m_fadeDuration).SetEase(Ease::OutQuad));
}

void LeaderboardMenuController::OnBackButtonPressed() {
    if (Scenes::IsSomeSceneCurrentlyLoading()) {
        return;
    }
    m_touchBlocker->SetActive(true);
    EventBus::Post(OnLeaderboardMenuHidden{});
    if (const LeaderboardEventParams* record = analyticParams()) {
        Services::Get<Analytics>().OnLeaderBoardViewed(*record);
    }
    // A popup lies over another scene and only has to unload; otherwise the main menu must be
    // loaded in its place.
    if (isPopup()) {
        UnloadScene();
    } else {
        Scenes::SwitchTo<MainMenuController>();
    }
}

LeaderboardMenuContentBase& LeaderboardMenuController::TabToContent(LeaderboardMenuTab tab) const {
    switch (tab) {
        case LeaderboardMenuTab::Daily:
            return *m_contentDaily;
        case LeaderboardMenuTab::Weekly:
            return *m_contentWeekly;
        case LeaderboardMenuTab::Streak:
            return *m_contentStreak;
        case LeaderboardMenuTab::Friends:
            return *m_contentFriends;
    }
    throw std::out_of_range("tab");
}

}  // namespace Tandwick
