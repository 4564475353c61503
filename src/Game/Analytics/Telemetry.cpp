/*
 * Reports player milestones to the platform and stores what was reported, so that a repeated call
 * sends nothing. Each handler compares the milestone with the current player's stored record,
 * sends the event, updates the record and commits it. The record is looked up by the id that
 * OnUserIdUpdated last set, so that call has to come before the others for them to count for the
 * right player.
 */
#include "Game/Analytics/Telemetry.h"

#include "Engine/Core/Log.h"
#include "Game/GameProgress/GameProgressExtensions.h"
#include "Modules/ServiceLocator/Services.h"
#include "Modules/Storage/IStorage.h"
#include "Platform/Orvane/IPlatform.h"

namespace Tandwick {
namespace {

using enum Orvane::TelemetryEventType;

// The steps of the first-time experience are the tutorial levels from 1, then these.
constexpr int kStepBeforePractice = 10;
// Practice levels are numbered on from 10, so practice level 2 is step 12. Step ids stay distinct
// as long as tutorial levels stop at 10 and practice levels at 4.
constexpr int kAboutScreenStep = 15;

}  // namespace

Telemetry::Telemetry() : m_platform(Services::Get<Orvane::IPlatform>()), m_storage(Services::Get<IStorage>()) {}

void Telemetry::Send(const Orvane::TelemetryEvent& event) {
    m_platform.LogEvent(event);
}

void Telemetry::Commit() {
    m_storage.Commit<TelemetryStorageData>();
}

void Telemetry::OnUserIdUpdated(const std::string& playerId) {
    // The exchange stores the new id even when the method returns early, so a logout to an empty
    // id is remembered and a later login with the same id counts as a change.
    if (std::exchange(m_userId, playerId) == playerId || playerId.empty()) {
        return;
    }
    LeaveCrashReportingBreadcrumb("UserIdChanged");
    if (!UserData().gameStarted) {
        Log::Info("[Telemetry] NewGameStart");
        Send({.type = NewGameStart});
        UserData().gameStarted = true;
        Commit();
    }
}

void Telemetry::OnTutorialLevelStarted() {
    if (!UserData().ftueStarted) {
        StartFtueOnce();
        Commit();
    }
}

void Telemetry::OnTutorialLevelFinished(int levelNumber) {
    // The highest level passed is kept, not a list: after level 3, finishing level 2 again reports
    // nothing.
    if (UserData().tutorialLevelsPassed < levelNumber) {
        OnFtueStageCompleted(levelNumber, fmt::format("tutorial_level_{}", levelNumber));
        UserData().tutorialLevelsPassed = levelNumber;
        Commit();
    }
}

void Telemetry::OnPracticeLevelFinished(int levelNumber) {
    if (UserData().practiceLevelsPassed < levelNumber) {
        OnFtueStageCompleted(kStepBeforePractice + levelNumber, fmt::format("practice_level_{}", levelNumber));
        UserData().practiceLevelsPassed = levelNumber;
        Commit();
    }
}

void Telemetry::OnAboutScreenClosed() {
    if (!UserData().ftueFinished) {
        OnFtueStageCompleted(kAboutScreenStep, "about_screen");
        Log::Info("[Telemetry] FTUE completed");
        Send({.type = FirstTimeUserExperienceComplete});
        UserData().ftueFinished = true;
        Commit();
    }
}

void Telemetry::OnLevelCompleted(const GameProgress& progress) {
    const int count = GetLevelsCompletedTotal(progress);
    // Only a new highest total is reported. If the total goes from 3 straight to 5, one event for
    // 5 is sent and none for 4.
    if (UserData().levelsCompleted < count) {
        Log::Info("[Telemetry] level {} completed", count);
        Send({.type = ProgressCheckpointComplete,
              .number = count,
              .name = fmt::format("Level_{}_completed", count),
              .checkpointType = "LevelCompleted"});
        UserData().levelsCompleted = count;
        Commit();
    }
}

void Telemetry::LeaveCrashReportingBreadcrumb(const std::string& breadcrumb) {
    Log::Info("Crash reporting breadcrumb: {}", breadcrumb);
    m_platform.LeaveBreadcrumb(breadcrumb);
}

TelemetryUserData& Telemetry::UserData() {
    // Indexing creates a record with default values for an id that is not stored yet, so a new
    // player starts with no milestone reported.
    return m_storage.GetRef<TelemetryStorageData>().users[m_userId];
}

void Telemetry::StartFtueOnce() {
    // Sets the flag and reads its old value in one step. It does not commit; the public handlers
    // do that once they have made their own changes.
    if (!std::exchange(UserData().ftueStarted, true)) {
        Log::Info("[Telemetry] FTUE started");
        Send({.type = FirstTimeUserExperienceStart});
    }
}

void Telemetry::OnFtueStageCompleted(int id, const std::string& name) {
    // A step may finish without OnTutorialLevelStarted having been called, so the start is sent
    // first if it is still due.
    StartFtueOnce();
    Log::Info("[Telemetry] FTUE step {} ({}) completed", id, name);
    Send({.type = FirstTimeUserExperienceStepComplete, .number = id, .name = name});
}

}  // namespace Tandwick
