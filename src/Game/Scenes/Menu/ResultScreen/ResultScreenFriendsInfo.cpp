/*
 * Ranks the player on a board built from the friends' scores and shows the place. Load starts the
 * work as a coroutine, and the status field carries the outcome to callers that poll IsReady and
 * SomeErrorHappened.
 */
#include "Game/Scenes/Menu/ResultScreen/ResultScreenFriendsInfo.h"

#include "Engine/Core/Log.h"
#include "Engine/Data/Codec.h"
#include "Game/Orvane/OrvaneController.h"
#include "Game/Services/Friends/FriendsExtensions.h"
#include "Game/Services/Friends/IFriendsService.h"
#include "Modules/Localization/LocalizedTextWithArguments.h"
#include "Modules/ServiceLocator/Services.h"

namespace Tandwick {

REGISTER_COMPONENT(ResultScreenFriendsInfo);

Task<> ResultScreenFriendsInfo::Initialize() {
    status = ServiceStatus::Syncing;
    // Without the catch a failure would leave the status at Syncing, which counts as neither ready
    // nor failed, and a poller would wait on.
    try {
        co_await ShowPlace();
    } catch (const std::exception& error) {
        Log::Error("Friends standing failed: {}", error.what());
        status = ServiceStatus::Error;
    }
}

void ResultScreenFriendsInfo::Load(const LevelDescription&) {
    // Tied to this object's life, so the task does not outlive the row it writes to.
    RunUntilDestroyed(Initialize());
}

Task<> ResultScreenFriendsInfo::ShowPlace() {
    auto& friends = Services::Get<IFriendsService>();
    if (friends.status() != ServiceStatus::Synced) {
        co_await friends.Sync();
    }
    // Read again after the sync, which can report a failure through the status as well as by
    // throwing.
    if (friends.status() == ServiceStatus::Error) {
        m_noFriendsRoot->SetActive(false);
        m_placeAmongFriendsRoot->SetActive(false);
        status = ServiceStatus::Error;
        co_return;
    }

    const std::vector<LeaderboardEntry> board = FriendsExtensions::CreateLeaderboard(friends);
    // A board of one leaves nobody to compare with.
    if (board.size() < 2) {
        ShowNoFriends();
        status = ServiceStatus::Synced;
        co_return;
    }
    const std::string playerId = Services::Get<OrvaneController>().GetPlayerProfile().playerId;
    const auto self = std::ranges::find(board, playerId, &LeaderboardEntry::playerId);
    // Shown as having no friends, and the status still ends at Synced.
    if (self == board.end()) {
        Log::Error("Unexpected situation: player not found in leaderboard");
        Log::Info("Leaderboard:\n{}", ToJson(board, JsonStyle::Authored, true));
        ShowNoFriends();
    } else {
        m_noFriendsRoot->SetActive(false);
        m_placeAmongFriendsRoot->SetActive(true);
        // The offset counts from 0, so the third entry has offset 2 and is shown as place 3.
        m_placeAmongFriendsText->UpdateArguments(FormatPlace(static_cast<int>(self - board.begin()) + 1));
    }
    status = ServiceStatus::Synced;
}

void ResultScreenFriendsInfo::ShowNoFriends() {
    m_noFriendsRoot->SetActive(true);
    m_placeAmongFriendsRoot->SetActive(false);
}

std::string ResultScreenFriendsInfo::FormatPlace(int place) const {
    const std::string prefix =
        fmt::format("<b><size={}><color=#fff><material=\"{}\">", m_textSize, m_outlineMaterial.Name());
    return fmt::format("{}#{}{}", prefix, place, "</material></color></size></b>");
}

}  // namespace Tandwick
