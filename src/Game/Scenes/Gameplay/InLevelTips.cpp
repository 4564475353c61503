/*
 * Picks at most one tip when the intro ends, shows it in a fading box, and takes it away once the
 * player acts on it. The choice is kept in the scene settings' allowed hints, which each step both
 * reads and narrows, so what is shown now limits what a later try may show. OnIntroFinished has to
 * run first, since it stores the player that the per-frame scroll check writes to.
 */
#include "Game/Scenes/Gameplay/InLevelTips.h"

#include "Game/GameProgress/PlayerProgress.h"
#include "Game/Levels/LevelInfo.h"
#include "Game/Scenes/Gameplay/GameSceneController.h"
#include "Game/Scenes/Gameplay/GameplayElements/Attractor/ObjectsAttractor.h"
#include "Game/Scenes/Gameplay/GameplayElements/GravitySwitcher/GravitySwitcher.h"
#include "Game/Scenes/Gameplay/Hints/FreeHintsLogic.h"
#include "Game/Scenes/Gameplay/Logic/InputManager.h"
#include "Game/Scenes/Shared/Tooltips/SimpleAlphaContainer.h"
#include "Modules/ObjectTracker/ObjectTracker.h"

namespace Tandwick {

REGISTER_COMPONENT(InLevelTips);

namespace {

using enum AllowedInGameHints;

// Above zero, so that a box whose alpha was just set to 0 does not count as shown.
constexpr float kVisibleAlpha = 0.001f;
constexpr float kBriefTipSeconds = 2.0f;
/// Clears the counter of the practice levels.
constexpr Vec2 kScrollTipLift{0.0f, 2.2f};
constexpr int kShortestUsefulHint = 10;

void Show(SimpleAlphaContainer& box) {
    box.Object().SetActive(true);
    box.SetAlpha(0.0f);
    box.AnimateAppearance();
}

// Only a settled box counts: one still fading in or out is not shown yet, or no longer.
bool IsShown(const SimpleAlphaContainer& box) {
    return box.Object().IsActive() && !box.isAnimating() && box.alpha() > kVisibleAlpha;
}

/// Says whether the player has had the chance to read it.
bool Dismiss(SimpleAlphaContainer& box) {
    // Read before the fade starts, because a box that is animating no longer counts as shown.
    const bool wasShown = IsShown(box);
    if (box.Object().IsActive()) {
        box.AnimateDisappearance();
    }
    return wasShown;
}

}  // namespace

GameSceneSettings& InLevelTips::settings() const {
    return m_gameSceneController->settings();
}

// The tips are tried in order of priority and the first that shows ends the search. Each Show
// method has the side effect of opening its box, so the permission is tested before it is called.
// `allowed` refers to the controller's own settings, so assigning to it outlasts this call.
void InLevelTips::OnIntroFinished(PlayerProgress& player, const FreeHintsLogic& freeHints) {
    m_player = &player;
    DropTipsThatDoNotApply();
    AllowedInGameHints& allowed = settings().allowedHints;
    if (settings().isAnyTutorial()) {
        return;
    }
    GameProgress& progress = player.GetProgress();
    if (Allows(allowed, AllStarsReset) && ShowAllStarsResetHint()) {
        // Removes only this tip, while the branches below replace the whole set and so rule out
        // the tips they don't name.
        allowed = Without(allowed, AllStarsReset);
    } else if (Allows(allowed, FreeHint) && ShowFreeHintTooltip(progress, freeHints)) {
        allowed = FreeHint;
    } else if (Allows(allowed, ZoomLevel) && ShowZoomLevelHint(progress)) {
        allowed = ZoomLevel | FreeHint;
    } else if (Allows(allowed, ScrollUsage) && ShowScrollUsageHint(progress)) {
        allowed = ScrollUsage | FreeHint;
    }
}

void InLevelTips::DropTipsThatDoNotApply() {
    GameSceneSettings& play = settings();
    // With these a second finger has better things to do.
    if (ObjectTracker::Exists<GravitySwitcher>() || ObjectTracker::Exists<ObjectsAttractor>()) {
        play.allowedHints = Without(play.allowedHints, ScrollUsage);
    }
    // The list counts from 1 and the ids from 0, so id 4 is looked up as 5.
    const bool isQuietPractice =
        play.isPractice && std::ranges::count(m_practiceLevelsNoHints, play.tutorialLevelId + 1) > 0;
    if (play.isRecording() || play.isReplay() || isQuietPractice) {
        play.allowedHints = None;
    }
}

bool InLevelTips::ShowAllStarsResetHint() {
    Run(ShowBriefly(m_allStarsResetHint));
    return true;
}

Task<> InLevelTips::ShowBriefly(Ref<SimpleAlphaContainer> box) {
    // The box is taken by value and captured by value, so the reference stays alive while the task
    // is suspended. The two seconds start only after the fade in has ended.
    const auto isAnimating = [box] { return box->isAnimating(); };
    Show(*box);
    co_await While(isAnimating);
    co_await Seconds(kBriefTipSeconds);
    box->AnimateDisappearance();
    co_await While(isAnimating);
    box->Object().SetActive(false);
}

bool InLevelTips::ShowFreeHintTooltip(GameProgress& progress, const FreeHintsLogic& freeHints) {
    const GameSceneSettings& play = settings();
    // Rules out an invalid level before its record is dereferenced below.
    if (play.shouldPlayHintTransitionFinalizer || play.isPractice || !play.level.isValid()) {
        return false;
    }
    const HintLevelRecord& hint = ObjectTracker::GetAny<LevelInfo>()->hint;
    const LevelRecord& record = *play.GetLevelRecord();
    // The tip needs a recorded hint of some length, stars still to win, no hint used on this
    // level, and a try in which the free hints push for one.
    if (hint.recordLength < kShortestUsefulHint || hint.inputEvents.empty() || record.any.allStarsCollected() ||
        record.hintUsed || !freeHints.ShouldForceHintUsageInThisAttempt(progress, record)) {
        return false;
    }
    Show(*m_freeHintHint);
    progress.OnFreeHintsTooltipShown(play.level.levelDate());
    return true;
}

bool InLevelTips::ShowZoomLevelHint(const GameProgress& progress) {
    if (progress.levelZoomPressed || (settings().level.isValid() && settings().GetLevelRecord()->hintUsed)) {
        return false;
    }
    Show(*m_zoomLevelHint);
    return true;
}

bool InLevelTips::ShowScrollUsageHint(const GameProgress& progress) {
    if (progress.levelScrollUsed) {
        return false;
    }
    if (settings().isPractice) {
        SceneObject& box = m_scrollUsageHint->Object();
        // Moves the box up from wherever the scene placed it, in practice only.
        box.SetLocalPosition(box.LocalPosition2D() + kScrollTipLift);
    }
    Show(*m_scrollUsageHint);
    return true;
}

void InLevelTips::OnLateUpdate() {
    // Once the fade out starts the box no longer counts as shown, so the progress is committed
    // once and not on every frame.
    if (IsShown(*m_scrollUsageHint) && ObjectTracker::GetAny<InputManager>()->IsScrollModeActiveCheck()) {
        m_player->GetProgress().levelScrollUsed = true;
        m_player->CommitProgress();
        m_scrollUsageHint->AnimateDisappearance();
    }
}

// Both boxes fade if they are open, but the press is noted only when a tip had settled on screen.
// Pressing while the free hint tip is shown also ends all tips for later tries. Nothing is
// committed here.
void InLevelTips::OnZoomLevelButtonPressed(GameProgress& progress) {
    if (Dismiss(*m_zoomLevelHint)) {
        progress.levelZoomPressed = true;
    }
    if (Dismiss(*m_freeHintHint)) {
        progress.levelZoomPressed = true;
        settings().allowedHints = None;
    }
}

}  // namespace Tandwick
