#pragma once

#include "Game/Analytics/Analytics.h"
#include "Game/Analytics/Telemetry.h"
#include "Game/Events/LiveEventsManager.h"
#include "Game/GameProgress/PlayerProgress.h"
#include "Game/Orvane/Leaderboards/OrvaneLeaderboards.h"
#include "Game/RateMeManager/RateMeManager.h"
#include "Game/Scenes/Gameplay/LevelReports.h"
#include "Game/Services/CompetitionServices.h"
#include "Game/Services/Leagues/ILeaguesService.h"
#include "Game/Services/LiveEventsResultService.h"
#include "Platform/Orvane/Embedded/EmbeddedPlatform.h"
#include "Support/PlayerTest.h"

namespace Tandwick {

/// Moves the player's record of events on to the present as the main menu's check does, and stores what changed.
inline DueEventResults MoveEventsOn() {
    auto& player = Services::Get<PlayerProgress>();
    const auto& clock = Services::Get<ProtectedTime>();
    const auto [isChanged, due] = Services::Get<LiveEventsManager>().ProcessCurrentEventProgress(
        player.GetProgress().eventData, clock.UtcNow(), clock.isProtected());
    if (isChanged) {
        player.CommitProgress();
    }
    return due;
}

/// A PlayerTest with the boards and the live events registered, on the first day of event 2.
class LiveEventTest : public PlayerTest {
protected:
    static constexpr int kEventId = 2;

    explicit LiveEventTest(RuntimeSettings settings = {}) : PlayerTest(settings) {
        CompetitionServices::Register(LiveEventsManager::Register());
        MoveEventsOn();
    }

    static LiveEventsManager& Events() { return Services::Get<LiveEventsManager>(); }
    static LiveEventData& Stored() { return Progress().eventData; }

    /// To the first instant of the next event. The record has yet to be moved on.
    void PassTheEnd() { SetDate(Stored().current->endDate); }

    static void GiveMission(EventMissionTypeId type, int goal) {
        Stored().mission->current = CreateMission({type, goal}, Now());
    }

    static void Submit(const std::string& playerId, const std::string& stat, int score) {
        Orvane::EmbeddedPlatform::Get().boards().Submit(playerId, {stat, score}, Now(), Orvane::Period::Current);
    }

    static std::string AddRival(const std::string& handle) {
        return Orvane::EmbeddedPlatform::Get().profiles().Add(handle, Orvane::ProfileStore::Kind::Rival).playerId;
    }

    static void AddQuestFriend(const std::string& handle, int items) {
        const std::string id = AddRival(handle);
        Orvane::EmbeddedPlatform::Get().SetFriend(Controller().PlayerId(), id, true);
        Submit(id, Events().quest.questLeaderboardParamName(), items);
    }

    /// What a won event try reports through.
    const LevelReports& Reports() {
        if (!m_reports) {
            m_reports.emplace(Services::Get<Analytics>(), Services::Get<Telemetry>(),
                              Services::Get<OrvaneLeaderboards>(), Services::Get<ILeaguesService>(), m_rateMe, nullptr);
        }
        return *m_reports;
    }

    void FinishRunWithItems(int items) {
        Events().quest.ResetSequenceCollectedItems();
        Events().quest.CollectItems("Level", items);
        if (const auto total = Events().quest.TryApplyCollectedItems(Stored())) {
            Reports().CommitAndReportQuestItems(Services::Get<PlayerProgress>(), *total);
        }
    }

private:
    RateMeManager m_rateMe{{}};
    std::optional<LevelReports> m_reports;
};

}  // namespace Tandwick
