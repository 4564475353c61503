/*
 * Binds analytics to the player who is signed in and delivers events to the service once it can
 * take them. Binding stops collection for the former player and starts a coroutine that sets the
 * new ID, initializes the SDK if needed and turns collection on. Posted events first get common
 * properties, then go straight out or wait in a queue that one flush coroutine drains. Counters
 * and the logging switch live in storage under the player's ID, and changes to them are followed
 * by a commit. OnCreate must run first, since the other methods use the pointers it fills.
 */
#include "Game/Analytics/AnalyticsClient.h"

#include "Engine/Core/Application.h"
#include "Game/GameProgress/PlayerProgress.h"
#include "Game/Orvane/OrvaneController.h"
#include "Modules/ServiceLocator/Services.h"
#include "Modules/Storage/IStorage.h"

namespace Tandwick {
namespace {

constexpr std::string_view kEnvironment = "production";

bool IsInitialized(const IAnalyticsService& service) {
    return service.state() == AnalyticsServiceState::Initialized;
}

}  // namespace

void AnalyticsClient::OnCreate() {
    m_service = &Services::Get<IAnalyticsService>();
    m_storage = &Services::Get<IStorage>();
    m_player = &Services::Get<PlayerProgress>();
}

// Three conditions must hold together: a bound player, collection switched on by StartService, and
// an initialized SDK. An initialized SDK alone is not enough, because collection is off between
// two players.
bool AnalyticsClient::fullyInitialized() const {
    return !m_currentUser.empty() && m_collectingData && IsInitialized(*m_service);
}

// Returns the ID that was bound before. The result is empty both when the player has not changed
// and when nobody was bound earlier.
std::string AnalyticsClient::BindToCurrentPlayer() {
    const std::string playerId = hasController() ? m_controller->PlayerId() : std::string();
    if (playerId == m_currentUser) {
        return {};
    }
    // Must come before StartService, which overwrites the external user ID that the stop message
    // logs.
    StopCollecting();
    std::string previousUser = std::exchange(m_currentUser, playerId);
    if (!playerId.empty()) {
        m_sdkInitializationRoutine.Cancel();
        m_sdkInitializationRoutine = Run(StartService(playerId));
        ++UserData().sessionCount;
        SaveData();
    }
    return previousUser;
}

void AnalyticsClient::StopCollecting() {
    if (!IsInitialized(*m_service)) {
        return;
    }
    Log::Info("[Analytics] Stop | User ID: '{}'", m_service->externalUserId());
    // Clearing the flag in the same step keeps a repeated call from stopping collection twice.
    if (std::exchange(m_collectingData, false)) {
        m_service->StopDataCollection();
        Log::Info("[Analytics] Data collection stopped");
    }
}

// Takes the ID by value so that the coroutine keeps its own copy after the caller's local string
// is gone.
Task<> AnalyticsClient::StartService(std::string userId) {
    m_service->SetExternalUserId(userId);
    if (IsInitialized(*m_service)) {
        Log::Info("[Analytics] SDK already initialized. User ID: '{}' | Environment: '{}'", userId, kEnvironment);
    } else {
        Log::Info("[Analytics] Starting SDK. User ID: '{}' | Environment: '{}'", userId, kEnvironment);
        co_await m_service->Initialize(std::string(kEnvironment));
        Log::Info("[Analytics] SDK State: '{}'", EnumName(m_service->state()));
    }
    m_service->StartDataCollection();
    m_collectingData = true;
    Log::Info("[Analytics] Data collection started");
    Log::Info("[Analytics] Start | User ID: {})", m_service->externalUserId());
}

void AnalyticsClient::PostEvent(AnalyticsEvent event) {
    // Properties are attached before the readiness check, so a queued event carries the values
    // from when it was posted, not from when it is sent.
    AddCommonProperties(event);
    if (fullyInitialized()) {
        m_service->RecordEvent(event);
        return;
    }
    Log::Info("[Analytics] {}", WhyNotReady());
    Log::Info("[Analytics] Enqueuing event until fully initialized");
    m_pendingEvents.push_back(std::move(event));
    // One waiting routine serves the whole queue; later events just join it.
    if (!m_initializationRoutine.IsRunning()) {
        m_initializationRoutine = Run(FlushWhenInitialized());
    }
}

std::string_view AnalyticsClient::WhyNotReady() const {
    if (m_currentUser.empty()) {
        return "Tried to post event before orvane initialization.";
    }
    if (!IsInitialized(*m_service)) {
        return "Tried to post event before services initialization.";
    }
    return "Tried to post event before data collection started.";
}

Task<> AnalyticsClient::FlushWhenInitialized() {
    Log::Info("[Analytics] Waiting for initialization to post enqueued events");
    co_await Until([this] { return fullyInitialized(); });
    Log::Info("[Analytics] Successfully waited for initialization. Posting {} enqueued events", m_pendingEvents.size());
    // Sends oldest first, and removes each event only after it has been recorded.
    for (; !m_pendingEvents.empty(); m_pendingEvents.pop_front()) {
        m_service->RecordEvent(m_pendingEvents.front());
    }
}

void AnalyticsClient::AddCommonProperties(AnalyticsEvent& event) {
    const GameProgress& progress = m_player->GetProgress();
    const AnalyticsUserData& user = UserData();
    const LiveEventData& events = progress.eventData;
    event.parameters.insert(event.parameters.end(),
                            {{"clientVersion", std::string(Application::Version())},
                             {"sessionCount", user.sessionCount},
                             {"isCheater", !progress.amIAwesome},
                             {"isAnomalous", progress.isAnomalous},
                             {"orvaneLoggedIn", !m_currentUser.empty()},
                             {"currentLeagueLevel", std::max(progress.leagueLevel, 1)},
                             {"currentEventId", events.HasData() ? std::to_string(events.current->eventId) : ""},
                             {"eventBestScore", events.HasData() ? events.current->bestLevelSequenceResult.score : 0},
                             {"friendsCount", user.friendsCount},
                             {"totalFriends", user.totalFriends}});
}

void AnalyticsClient::LogEvent(std::string_view name, const AnalyticsEvent& event, bool force) {
    if (!force && !GetShouldLog()) {
        return;
    }
    std::string lines;
    for (const auto& [key, value] : event.parameters) {
        lines +=
            fmt::format("[{}, {}]\n", key, std::visit([](const auto& held) { return fmt::to_string(held); }, value));
    }
    Log::Info("[Analytics] ({}){}", name, lines);
}

void AnalyticsClient::UpdateFriendsCount(int count) {
    AnalyticsUserData& user = UserData();
    // Keeps the highest count seen, while totalFriends follows the latest. With 5 stored, a count
    // of 3 leaves friendsCount at 5 and sets totalFriends to 3.
    user.friendsCount = std::max(user.friendsCount, count);
    user.totalFriends = count;
    SaveData();
}

void AnalyticsClient::ResetData() {
    // Drops the records of every player, as they share this one stored object.
    m_storage->Erase<AnalyticsStorageData>();
    m_storage->CommitEverything();
}

void AnalyticsClient::SetShouldLog(bool shouldLog) {
    UserData().shouldLogEvents = shouldLog;
    SaveData();
}

// Looks up by the controller's current ID rather than m_currentUser. The result is a reference
// into storage, so edits need SaveData to be committed.
AnalyticsUserData& AnalyticsClient::UserData() {
    return m_storage->GetRef<AnalyticsStorageData>().allData[m_controller->PlayerId()];
}

void AnalyticsClient::SaveData() {
    m_storage->Commit<AnalyticsStorageData>();
}

}  // namespace Tandwick
