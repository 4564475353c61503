#pragma once

#include <map>
#include <string>

#include "Engine/Data/Fields.h"
#include "Modules/Storage/IStorageData.h"

namespace Tandwick {

class GameProgress;
class IStorage;

namespace Orvane {
class IPlatform;
struct TelemetryEvent;
}  // namespace Orvane

/// The milestones that have been reported of one player.
struct TelemetryUserData {
    bool gameStarted = false;
    bool ftueStarted = false;
    int tutorialLevelsPassed = 0;
    int practiceLevelsPassed = 0;
    bool ftueFinished = false;
    int levelsCompleted = 0;

    RECORD(TelemetryUserData,
           (gameStarted, ftueStarted, tutorialLevelsPassed, practiceLevelsPassed, ftueFinished, levelsCompleted))
};

/// The same of every player, by player id.
struct TelemetryStorageData : IStorageData {
    std::map<std::string, TelemetryUserData> users;

    RECORD(TelemetryStorageData, ((users, "TelemetryData")))
};

/// Tells the platform of each player's milestones, once each, and leaves breadcrumbs for crash reports.
class Telemetry {
public:
    Telemetry();

    /// Empty while nobody is logged in.
    void OnUserIdUpdated(const std::string& playerId);
    void OnTutorialLevelStarted();
    /// Level numbers count from 1.
    void OnTutorialLevelFinished(int levelNumber);
    void OnPracticeLevelFinished(int levelNumber);
    void OnAboutScreenClosed();
    void OnLevelCompleted(const GameProgress& progress);
    void LeaveCrashReportingBreadcrumb(const std::string& breadcrumb);

private:
    TelemetryUserData& UserData();
    void Send(const Orvane::TelemetryEvent& event);
    void Commit();
    void StartFtueOnce();
    void OnFtueStageCompleted(int id, const std::string& name);

    Orvane::IPlatform& m_platform;
    IStorage& m_storage;
    std::string m_userId;
};

}  // namespace Tandwick
