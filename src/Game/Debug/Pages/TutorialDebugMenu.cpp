/*
 * Displays the tutorial fields of GameProgress and clears them again, one by one or together. The
 * buttons capture PlayerProgress by reference and ask it for the progress when they are clicked.
 * Changes made here run through Committing, while the full reset is left to ProgressActions, which
 * commits by itself. The two "Show" buttons commit their change before they switch the scene, so
 * that the new scene starts from it.
 */
#include "Game/Debug/PageParts.h"
#include "Game/Debug/ProgressActions.h"
#include "Game/GameProgress/GameProgress.h"
#include "Game/GameProgress/PlayerProgress.h"
#include "Game/Scenes/Menu/Calendar/CalendarMenuController.h"
#include "Game/Scenes/Menu/MainMenu/MainMenuController.h"
#include "Modules/Scenes/Scenes.h"

namespace Tandwick {
namespace {

/// Changes the progress and commits it.
void Committing(PlayerProgress& player, const std::function<void(GameProgress&)>& change) {
    // The change runs to its end before the commit, so the commit contains it whole, however many
    // fields it touches. It is not kept after the call.
    change(player.GetProgress());
    player.CommitProgress();
}

/// Shows the tutorial's counters and flags, replays two of its lessons and resets any part of it. Every action
/// commits.
class TutorialDebugMenu final : public ADebugMenu {
    std::string Name() const override { return "Tutorial"; }

    void Construct(IContainer& page) override {
        PlayerProgress& player = Services::Get<PlayerProgress>();
        page.Label("Tutorials completed:");
        page.LabelValue("Tutorial levels:", [&player] { return player.GetProgress().tutorialLevelsCompleted; });
        page.LabelValue("Practice levels:", [&player] { return player.GetProgress().practiceLevelsCompleted; });
        page.LabelValue("Calendar usage:", [&player] { return player.GetProgress().tutorialCalendarUsagePassed; });
        page.LabelValue("Result screen restart:",
                        [&player] { return player.GetProgress().tutorialResultScreenRestartPassed; });
        page.LabelValue("Calendar bookmarks:", [&player] { return player.GetProgress().tutorialBookmarksPassed; });
        page.LabelValue("Leagues info passed:", [&player] { return player.GetProgress().leaguesInfoPassed; });
        page.Separator();
        page.Button("Show calendar tutorial").OnClick([&player] { ShowCalendarTutorial(player); }).HideMenuOnClick();
        page.Button("Show restart tutorial").OnClick([&player] { ShowRestartTutorial(player); }).HideMenuOnClick();
        page.Separator();
        // The three hints are cleared in one change and so share one commit. The tooltip record is
        // a container and is emptied, where the other two are plain flags.
        page.Button("Reset game hints").OnClick([&player] {
            Committing(player, [](GameProgress& progress) {
                progress.levelZoomPressed = false;
                progress.levelScrollUsed = false;
                progress.freeHintTooltipShown.clear();
            });
        });
        // Not wrapped in Committing, because ResetTutorial commits on its own.
        page.Button("Reset full tutorial").OnClick([&player] { ProgressActions::ResetTutorial(player); });
        ResetButton(page, player, "Reset calendar tutorial", &GameProgress::tutorialCalendarUsagePassed);
        ResetButton(page, player, "Reset calendar swipe month tutorial",
                    &GameProgress::tutorialCalendarSwipeMonthPassed);
        ResetButton(page, player, "Reset restart tutorial", &GameProgress::tutorialResultScreenRestartPassed);
        ResetButton(page, player, "Reset bookmarks tutorial", &GameProgress::tutorialBookmarksPassed);
        ResetButton(page, player, "Reset leagues tutorial", &GameProgress::leaguesInfoPassed);
    }

    // The member pointer picks the flag that a button clears, so one method serves every bool of
    // GameProgress. It is captured by value, since the click comes after this method has returned.
    static void ResetButton(IContainer& page, PlayerProgress& player, std::string title, bool GameProgress::*flag) {
        page.Button(std::move(title)).OnClick([&player, flag] {
            Committing(player, [flag](GameProgress& progress) { progress.*flag = false; });
        });
    }

    static void ShowCalendarTutorial(PlayerProgress& player) {
        // Cleared before the switch; the other way round, the calendar could open with its
        // tutorial still marked as passed.
        Committing(player, [](GameProgress& progress) { progress.tutorialCalendarUsagePassed = false; });
        Scenes::SwitchTo<CalendarMenuController>();
    }

    /// Leaves exactly one practice level done, and the first one unplayed.
    static void ShowRestartTutorial(PlayerProgress& player) {
        // The flag, the counter and the level's record belong together: they change in one commit,
        // and the main menu is opened after it, so it does not meet a half-changed state.
        Committing(player, [](GameProgress& progress) {
            progress.tutorialResultScreenRestartPassed = false;
            progress.practiceLevelsCompleted = 1;
            progress.GetLevelProgress(GameProgress::GetPracticeLevelId(1)).Reset();
        });
        Scenes::SwitchTo<MainMenuController>();
    }
};

REGISTER_DEBUG_MENU(TutorialDebugMenu);

}  // namespace
}  // namespace Tandwick
