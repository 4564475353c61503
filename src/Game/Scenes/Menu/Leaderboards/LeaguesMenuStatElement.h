/*
 * The player's league badge, one of the stats that the main menu shows in turn. The base classes
 * keep its load status and visibility, while this class supplies the load itself and the two ways
 * to fill the badge, with or without a percentage. The state last shown is kept in fields of its
 * own, apart from those in the COMPONENT list.
 */
#pragma once

#include <string>
#include <vector>

#include "Engine/Data/Asset.h"
#include "Game/Orvane/Leaderboards/LeaderboardStanding.h"
#include "Game/Scenes/Menu/Leaderboards/MenuStatElementBase.h"
#include "Modules/Localization/TextId.h"

namespace Tandwick {

class Button;
class Image;
class LocalizedTextWithArguments;
class Sprite;

/// The main menu's badge of the player's league and, once they are on its board, their percentile in it.
class LeaguesMenuStatElement final : public AnimatorVisibilityMenuStatElement {
public:
    void OnButtonClick();
    void SetInLeaderboardState(const Asset<Sprite>& icon, TextId leagueNameIdentifier, int percentage, int leagueIndex);
    void SetNotInLeaderboardState(const Asset<Sprite>& icon, TextId leagueNameIdentifier);
    void UpdateMessageText();
    std::string FormatPercentageText(int percentage) const;

private:
    void OnEnable() override;
    // The base starts this only on the first Sync(), so it runs at most once per badge. Its result
    // becomes the status and a throw becomes Error; anything but Synced keeps MenuStatsBlock from
    // cycling its badges.
    Task<ServiceStatus> PerformSync() override;
    void UpdateIcon(const Asset<Sprite>& icon);

    TextId m_notInLeaderboardIdentifier;
    TextId m_inLeaderboardIdentifier;
    Ref<Image> m_leagueImage;
    Ref<Button> m_button;
    Ref<LocalizedTextWithArguments> m_message;
    /// By league index, the league's level less one.
    std::vector<std::string> m_percentageOutlineMaterialsByLeague;
    int m_percentageTextSize = 52;

    bool m_inLeaderboardState = false;
    TextId m_leagueNameIdentifier;
    int m_leagueIndex = 0;
    int m_percentage = 0;
    LeaderboardStanding m_lbInfo;

    COMPONENT(LeaguesMenuStatElement, AnimatorVisibilityMenuStatElement,
              (m_notInLeaderboardIdentifier, m_inLeaderboardIdentifier, m_leagueImage, m_button, m_message,
               m_percentageOutlineMaterialsByLeague, m_percentageTextSize))
};

}  // namespace Tandwick
