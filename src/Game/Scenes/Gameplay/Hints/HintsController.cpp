/*
 * Ties the hint system to the level being played. At the start it launches a replay or a recording
 * if the game's settings ask for one, then arranges the hint buttons from the level and the
 * player's progress. Asking for a hint spends one if needed and starts the transition to it.
 * During play it hands candy positions, stars and the level's end to the player, and the recorder
 * gets the positions and the end as well.
 */
#include "Game/Scenes/Gameplay/Hints/HintsController.h"

#include "Engine/Animation/FeedbackPlayer.h"
#include "Engine/Core/Application.h"
#include "Engine/Text/Culture.h"
#include "Engine/Text/Text.h"
#include "Game/Analytics/Analytics.h"
#include "Game/GameProgress/PlayerProgress.h"
#include "Game/Levels/LevelInfo.h"
#include "Game/Scenes/Gameplay/GameSceneController.h"
#include "Game/Scenes/Gameplay/GameWinConditions.h"
#include "Game/Scenes/Gameplay/GameplayElements/Candy/Candy.h"
#include "Game/Scenes/Gameplay/GameplayElements/Star/Star.h"
#include "Game/Scenes/Gameplay/Hints/HandPlaced/GameplayHint.h"
#include "Game/Scenes/Gameplay/Hints/HintOverrideConfirmationPopup.h"
#include "Game/Scenes/Gameplay/Hints/HintsPlayer.h"
#include "Game/Scenes/Gameplay/Hints/HintsRecorder.h"
#include "Game/Scenes/Gameplay/Hints/HintsTransitionFade.h"
#include "Game/Scenes/Gameplay/Visuals/Cameras/CameraLogicNotepadScaling.h"
#include "Game/Scenes/Gameplay/Visuals/Popups/NotEnoughHintsPopup.h"
#include "Modules/EventBus/EventBus.h"
#include "Modules/Localization/LocalizedText.h"

namespace Tandwick {

REGISTER_COMPONENT(HintsController);
REGISTER_STEP(HintsController);

namespace {

const LevelInfo& OpenLevel() {
    return *ObjectTracker::GetAny<LevelInfo>();
}

// Without a game controller this is false, so callers need no check of their own.
bool IsCalendarLevel(Ref<GameSceneController> game) {
    return game && !game->isTutorialOrPractice() && game->levelDescription().isValid();
}

/// The last lessons before the main game: their pause page offers their hint, and it costs nothing.
bool IsPracticeLevel(Ref<GameSceneController> game) {
    return game && game->isPractice();
}

/// The record that says whether the level's hint was taken: a calendar day's or a practice level's.
LevelRecord* HintRecordOf(Ref<GameSceneController> game) {
    // Other levels give null. CanShowHint accepts the same two kinds of level, which is why
    // ShowHint asks it before TrySpendHint uses the record.
    return IsCalendarLevel(game) || IsPracticeLevel(game) ? game->settings().GetLevelRecord() : nullptr;
}

}  // namespace

void HintsController::OnCreate() {
    ObjectTracker::Track(*this);
}

void HintsController::OnEnable() {
    EventBus::Listen<Tandwick::OnStarCollected>(*this, &HintsController::OnStarCollected);
}

void HintsController::OnStart() {
    if (!m_gameSceneController || !ObjectTracker::Exists<LevelInfo>()) {
        return;
    }
    // Must be set before ArrangeButtons, which reads the progress through it.
    m_playerProgress = &Services::Get<PlayerProgress>();
    if (m_gameSceneController->isReplay()) {
        StartReplay();
    }
    if (m_gameSceneController->settings().isRecording()) {
        m_recorder->StartRecording();
    }
    ArrangeButtons();
}

void HintsController::StartReplay() {
    const LevelDescription level = m_gameSceneController->levelDescription();
    if (m_gameSceneController->settings().isTestReplay()) {
        Log::Info("[Hints] Testing {}", Culture::Invariant().Format(level.levelDate(), "dd-MMMM-yyyy"));
    }
    if (!m_player->Launch(OpenLevel().hint)) {
        Log::Error("[Hints] Failed to start hint");
    } else if (Analytics* analytics = Services::TryGet<Analytics>()) {
        analytics->OnHintStarted(level);
        // Connected after a successful launch, so a launch that fails is logged but not reported
        // here. The level is captured by value because the handler outlives this method.
        Keep(m_player->onFailed.Connect(
            [analytics, level](std::string_view reason) { analytics->OnHintFailed(level, std::string(reason)); }));
    }
    // Hand-placed hints are put away even when the launch failed, since the level was still opened
    // as a replay.
    for (const Ref<GameplayHint>& hint : OpenLevel().Object().GetAllInChildren<GameplayHint>()) {
        hint->Object().SetActive(false);
    }
    ObjectTracker::GetAny<LevelInfo>()->MuteHaptics();
}

void HintsController::ArrangeButtons() {
    GameProgress& progress = m_playerProgress->GetProgress();
    const bool isUsed = HasAlreadyUsedHintInThisLevel();
    // A used hint is neither offered nor missing. On a calendar level whose hint was taken, both
    // flags are false: the regular hint button shows, and the cross, the zoom button and the
    // message do not.
    const bool hasNoHint = !CanShowHint() && !m_gameSceneController->isTutorialOrPractice();
    const bool isOffered = CanShowHint() && !m_gameSceneController->isReplay() && !isUsed;
    // Practice comes first, so that infinite hints do not add the highlight there. The hint is
    // free in either case.
    if (isOffered && IsPracticeLevel(m_gameSceneController)) {
        m_hintPlaybackButtonText->SetIdentifier("FREE_HINT_BUTTON");
    } else if (isOffered && progress.IsInfiniteHintsModeActive()) {
        m_hintPlaybackButtonText->SetIdentifier("FREE_HINT_BUTTON");
        EventBus::Listen<OnUpdateCameraZoomState>(
            *this, [this](const OnUpdateCameraZoomState& zoom) { m_freeHintHighlight->SetActive(zoom.isZoomedOut); });
    } else if (isOffered) {
        m_hintsIndicatorText->text = std::to_string(progress.GetHintsCurrent());
    }
    m_hintPlaybackButton->SetActive(isOffered);
    m_hintsIndicator->SetActive(isOffered && !IsPracticeLevel(m_gameSceneController));
    m_crossButton->SetActive(isOffered || hasNoHint);
    m_noHintAvailableMessage->SetActive(hasNoHint);
    m_regularHintButton->SetActive(isUsed);
    m_zoomButton->SetActive(!isUsed);
    m_recordButton->SetActive(Application::IsAuthoring());
}

bool HintsController::CanShowHint() const {
    const bool offersHints = IsCalendarLevel(m_gameSceneController) || IsPracticeLevel(m_gameSceneController);
    return offersHints && !OpenLevel().hint.inputEvents.empty();
}

bool HintsController::HasAlreadyUsedHintInThisLevel() const {
    const GameProgress& progress = m_playerProgress->GetProgress();
    // Practice levels are looked up by id and calendar levels by date. No record yet means that
    // the hint was not used.
    if (IsPracticeLevel(m_gameSceneController)) {
        const LevelRecord* record = progress.TryGetPracticeLevelProgress(m_gameSceneController->practiceLevelId());
        return record && record->hintUsed;
    }
    if (!IsCalendarLevel(m_gameSceneController)) {
        return false;
    }
    const LevelRecord* record = progress.TryGetLevelProgress(m_gameSceneController->levelDescription().levelDate());
    return record && record->hintUsed;
}

void HintsController::ShowHint() {
    if (!CanShowHint()) {
        return;
    }
    // The hint is paid for before anything plays, so a refusal leaves the screen as it was apart
    // from the popup.
    if (!TrySpendHint()) {
        m_notEnoughHintsPopup->Show();
        return;
    }
    m_hintsShowEffect->Play();
    m_hintsTransitionFade->PlayTransitionGameplayToHint();
    m_freeHintHighlight->SetActive(false);
}

bool HintsController::TrySpendHint() {
    GameProgress& progress = m_playerProgress->GetProgress();
    LevelRecord& record = *HintRecordOf(m_gameSceneController);
    // A hint is paid for once per record. Asking again succeeds without touching the progress.
    if (record.hintUsed) {
        return true;
    }
    const bool isFree = IsPracticeLevel(m_gameSceneController) || progress.IsInfiniteHintsModeActive();
    // With no hints left and nothing free, this returns before the record changes. With one left,
    // it goes on.
    if (!isFree && progress.GetHintsCurrent() < 1) {
        return false;
    }
    // Both flags are set before the amount is recalculated, and the commit comes last so that it
    // includes them all.
    record.hintUsed = true;
    record.hintUsedForFree = isFree;
    progress.RecalculateHintsAmount();
    m_playerProgress->CommitProgress();
    return true;
}

void HintsController::OnCrossButtonPressed() {
    for (CameraLogicNotepadScaling& camera : ObjectTracker::Get<CameraLogicNotepadScaling>()) {
        camera.OnUnpauseButtonPressed();
    }
    m_player->OnHintsClosed();
}

void HintsController::OnRecordButtonPressed() {
    if (recording()) {
        m_recorder->AbortRecording();
    } else {
        // Recording does not begin here but in OnStart, when the settings of the opened level ask
        // for it.
        m_gameSceneController->RestartLevel(LevelStartReason::RecordHintRequested);
    }
}

void HintsController::OnLevelFinished(const OnGameFinished& finish) {
    m_recorder->RecordLevelFinished(finish.victory);
    m_player->OnLevelFinished(finish.victory, finish.starsCollected);
    if (recording() && finish.victory) {
        // The popup asks about overriding when the level's present hint has any touches.
        m_overrideConfirmationPopup->Show(!OpenLevel().hint.inputEvents.empty());
    }
}

bool HintsController::playing() const {
    return m_player->isRunning();
}

bool HintsController::recording() const {
    return m_recorder->recording();
}

void HintsController::SimulationStep(float delta) {
    if (!active()) {
        return;
    }
    if (const Ref<Candy> candy = FindCandy()) {
        // The position is recorded and checked before the player takes its own step, so the check
        // belongs to the state before that step's replayed input.
        m_recorder->RecordCandyPosition(candy->materialPoint().position);
        m_player->ValidateCandyPosition(candy->materialPoint().position);
    }
    if (playing()) {
        m_player->SimulationStep(delta);
    }
}

// Picks the candy with the lowest type and keeps it until the reference is empty. From types 2, 0
// and 1 it takes 0, and among equals the first one found. A lower type that appears later does not
// replace a candy already held.
Ref<Candy> HintsController::FindCandy() {
    if (!m_candy) {
        for (Candy& candy : ObjectTracker::Get<Candy>()) {
            if (!m_candy || candy.type() < m_candy->type()) {
                m_candy = candy;
            }
        }
    }
    return m_candy;
}

void HintsController::OnStarCollected() {
    m_player->OnStarCollected();
}

}  // namespace Tandwick
