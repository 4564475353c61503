#pragma once

#include <deque>
#include <string>

#include "Engine/Scene/Component.h"
#include "Game/Analytics/AnalyticsStorageData.h"
#include "Platform/Analytics/IAnalyticsService.h"

namespace Tandwick {

class GameProgress;
class IStorage;
class OrvaneController;
class PlayerProgress;

/// The half of Analytics that knows no particular event. It binds the analytics service to the player, adds their
/// common properties to every event, and holds events back until the service is ready.
class AnalyticsClient : public Component {
public:
    bool fullyInitialized() const;
    bool isInitializingSdk() const { return m_sdkInitializationRoutine.IsRunning(); }

    void PostEvent(AnalyticsEvent event);
    /// Writes an event to the log under a label, if the player's switch or `force` says so.
    void LogEvent(std::string_view name, const AnalyticsEvent& event, bool force = false);
    void UpdateFriendsCount(int count);

    void ResetData();
    void SetShouldLog(bool shouldLog);
    bool GetShouldLog() { return UserData().shouldLogEvents; }
    /// The player whom the service counts events for; empty while it counts for nobody.
    const std::string& userId() const { return m_currentUser; }

protected:
    void OnCreate() override;

    /// Follows the controller's player. Returns the id of the player that it let go of, if any.
    std::string BindToCurrentPlayer();

    /// Without the platform's controller there is no player, and no progress to report from.
    bool hasController() const { return static_cast<bool>(m_controller); }
    AnalyticsUserData& UserData();
    void SaveData();

    PlayerProgress* m_player = nullptr;

private:
    void StopCollecting();
    Task<> StartService(std::string userId);
    Task<> FlushWhenInitialized();
    std::string_view WhyNotReady() const;
    void AddCommonProperties(AnalyticsEvent& event);

    Ref<OrvaneController> m_controller;
    IAnalyticsService* m_service = nullptr;
    IStorage* m_storage = nullptr;

    std::deque<AnalyticsEvent> m_pendingEvents;
    bool m_collectingData = false;
    /// The player that the service is bound to.
    std::string m_currentUser;
    TaskHandle m_sdkInitializationRoutine;
    TaskHandle m_initializationRoutine;

    COMPONENT(AnalyticsClient, Component, (m_controller))
};

}  // namespace Tandwick
