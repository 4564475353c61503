/*
 * Shows the player's place among friends, or the invitation to add some, and opens the friends tab
 * when pressed. PerformSync brings the friends service up to date if needed, builds a board from
 * its list and looks for the player's own row. ShowPlace switches between the two views, so
 * exactly one of them is set active.
 */
#include "Game/Scenes/Menu/Leaderboards/FriendsMenuStatElement.h"

#include <algorithm>

#include "Engine/Animation/Animator.h"
#include "Engine/Ui/Controls/Button.h"
#include "Game/Orvane/OrvaneController.h"
#include "Game/Scenes/Menu/Leaderboards/LeaderboardMenuController.h"
#include "Game/Scenes/Menu/Leaderboards/PercentageText.h"
#include "Game/Services/Friends/FriendsExtensions.h"
#include "Game/Services/Friends/IFriendsService.h"
#include "Modules/Localization/LocalizedTextWithArguments.h"
#include "Modules/ServiceLocator/Services.h"

namespace Tandwick {

REGISTER_COMPONENT(FriendsMenuStatElement);

void FriendsMenuStatElement::OnEnable() {
    // Connected on every enable, so the connection is bound to the enabled period to keep handlers
    // from piling up.
    m_button->onClick.Connect(WhileEnabled(), [this] { OnButtonClick(); });
}

void FriendsMenuStatElement::OnButtonClick() {
    OpenLeaderboardMenu(LeaderboardMenuTab::Friends, LeaderboardEventParams::FromMain());
}

std::string FriendsMenuStatElement::FormatPositionArgument(int position) const {
    return FormatPositionText(position, m_outlineMaterial, m_textSize);
}

void FriendsMenuStatElement::ShowPlace(bool hasPlace) {
    m_placeInLbRoot->SetActive(hasPlace);
    m_addFriendsRoot->SetActive(!hasPlace);
}

Task<ServiceStatus> FriendsMenuStatElement::PerformSync() {
    auto& friends = Services::Get<IFriendsService>();
    if (friends.status() != ServiceStatus::Synced) {
        // The outcome is not tested here: the list is used as it stands after the attempt, and the
        // status is read again for the return value.
        co_await friends.Sync();
    }
    const bool anyScore =
        std::ranges::any_of(friends.list(), [](const auto& buddy) { return buddy.rawScore.has_value(); });
    if (!anyScore) {
        ShowPlace(false);
        co_return friends.status();
    }
    const std::vector<LeaderboardEntry> board = FriendsExtensions::CreateLeaderboard(friends);
    const std::string playerId = Services::Get<OrvaneController>().GetPlayerProfile().playerId;
    const auto own = std::ranges::find(board, playerId, &LeaderboardEntry::playerId);
    // Friends may have scores while the player has no row, and that also leads to the invitation.
    if (own == board.end()) {
        ShowPlace(false);
        co_return friends.status();
    }
    ShowPlace(true);
    // Rows count from zero and places from one, so a player in the third row has an offset of 2
    // and is shown as 3.
    m_placeInLbText->UpdateArguments(FormatPositionArgument(static_cast<int>(own - board.begin()) + 1));
    co_return friends.status();
}

}  // namespace Tandwick
