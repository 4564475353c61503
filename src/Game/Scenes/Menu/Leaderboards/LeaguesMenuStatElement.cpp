/*
 * Shows the player's current league on a menu button that opens the weekly board. PerformSync
 * loads the week's standing, then picks one of two states, with or without a place on the board.
 * Each state stores what the message needs before UpdateMessageText builds it, so a language
 * change can rebuild the text from those fields without another load.
 */
#include "Game/Scenes/Menu/Leaderboards/LeaguesMenuStatElement.h"

#include <algorithm>

#include "Engine/Animation/Animator.h"
#include "Engine/Ui/Controls/Button.h"
#include "Engine/Ui/Image.h"
#include "Game/Orvane/Leaderboards/OrvaneLeaderboards.h"
#include "Game/Scenes/Menu/Leaderboards/LeaderboardMenuController.h"
#include "Game/Scenes/Menu/Leaderboards/PercentageText.h"
#include "Game/Services/Leagues/ILeaguesService.h"
#include "Modules/Localization/Localization.h"
#include "Modules/Localization/LocalizedTextWithArguments.h"
#include "Modules/ServiceLocator/Services.h"

namespace Tandwick {

REGISTER_COMPONENT(LeaguesMenuStatElement);

void LeaguesMenuStatElement::OnEnable() {
    // Both connections last only while the element is enabled, so enabling it again doesn't double
    // them.
    m_button->onClick.Connect(WhileEnabled(), [this] { OnButtonClick(); });
    Localization::onLanguageChanged().Connect(WhileEnabled(), [this] { UpdateMessageText(); });
}

void LeaguesMenuStatElement::OnButtonClick() {
    OpenLeaderboardMenu(LeaderboardMenuTab::Weekly, LeaderboardEventParams::FromMain());
}

Task<ServiceStatus> LeaguesMenuStatElement::PerformSync() {
    m_lbInfo = co_await Services::Get<OrvaneLeaderboards>().leaderboardCurrentWeek().service().GetOrLoadInfo();
    // Leaves before any state is set, so after a failed load the icon and message of the last good
    // sync stay.
    if (m_lbInfo.error) {
        co_return ServiceStatus::Error;
    }
    const auto& leagues = Services::Get<ILeaguesService>();
    const int level = leagues.CurrentLeagueLevel();
    const Asset<Sprite>& icon = LeaguesConfig::instance().GetLeagueIcon(level);
    const TextId name = leagues.CurrentLeagueInfo().LeagueNameIdentifier;
    if (m_lbInfo.self.isValid()) {
        // League levels are turned into indexes from zero for the material list: level 1 uses
        // entry 0.
        SetInLeaderboardState(icon, name, m_lbInfo.progressPercentage(), level - 1);
    } else {
        SetNotInLeaderboardState(icon, name);
    }
    co_return ServiceStatus::Synced;
}

void LeaguesMenuStatElement::SetInLeaderboardState(const Asset<Sprite>& icon, TextId leagueNameIdentifier,
                                                   int percentage, int leagueIndex) {
    m_leagueNameIdentifier = std::move(leagueNameIdentifier);
    m_inLeaderboardState = true;
    m_leagueIndex = leagueIndex;
    m_percentage = percentage;
    UpdateIcon(icon);
    UpdateMessageText();
}

void LeaguesMenuStatElement::SetNotInLeaderboardState(const Asset<Sprite>& icon, TextId leagueNameIdentifier) {
    m_leagueNameIdentifier = std::move(leagueNameIdentifier);
    // The percentage and league index keep their old values, which this state never reads.
    m_inLeaderboardState = false;
    UpdateIcon(icon);
    UpdateMessageText();
}

void LeaguesMenuStatElement::UpdateIcon(const Asset<Sprite>& icon) {
    m_leagueImage->sprite = icon;
}

void LeaguesMenuStatElement::UpdateMessageText() {
    // The name is empty until the first successful sync, and a language change may come before it.
    if (m_leagueNameIdentifier.IsEmpty()) {
        return;
    }
    const std::string leagueName = Localization::GetTranslation(m_leagueNameIdentifier);
    if (m_inLeaderboardState) {
        // The order of arguments matters to the translated text: percentage first, then league
        // name. The other message takes the name alone.
        m_message->UpdateIdentifierAndArguments(m_inLeaderboardIdentifier, FormatPercentageText(m_percentage),
                                                leagueName);
    } else {
        m_message->UpdateIdentifierAndArguments(m_notInLeaderboardIdentifier, leagueName);
    }
}

std::string LeaguesMenuStatElement::FormatPercentageText(int percentage) const {
    const auto& materials = m_percentageOutlineMaterialsByLeague;
    // The clamp lets leagues past the end of the list share its last material: with 3 materials,
    // index 4 becomes 2. An empty list is handled apart, since it has no last entry to clamp to.
    const std::string material = materials.empty()
                                     ? std::string()
                                     : materials[std::clamp(m_leagueIndex, 0, static_cast<int>(materials.size()) - 1)];
    // The namespace is spelled out because this method hides the free function of the same name.
    return Tandwick::FormatPercentageText(percentage, material, m_percentageTextSize);
}

}  // namespace Tandwick
