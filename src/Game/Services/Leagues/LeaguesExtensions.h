#pragma once

#include "Engine/Calendar/DateTime.h"

namespace Tandwick {

class GameProgress;
class ProtectedTime;

/// The seasons of the leagues. Each is a week, from Monday at 02:00 UTC.
namespace LeaguesExtensions {

/// Real seconds.
inline constexpr double kMinDelayBetweenPopups = 60.0;

/// Season 1 began on 1 January 2024.
int GetSeasonId(DateTime date);
/// The first 02:00 on a Monday after `now`: in the small hours of a Monday, that same morning's, since the season
/// that began a week before is still running.
DateTime GetNextSeasonStartDate(DateTime now);
DateTime GetNextSeasonStartDate(const ProtectedTime& time);

/// Whether one of last season's seven levels, Monday to Sunday, was passed on its own day. The Monday on which the
/// current season began is not one of them: its level is played in the new season.
bool PlayedInPreviousSeason(const GameProgress& progress, const ProtectedTime& time);
/// Whether the season-end screen is due. A player who has no result to wait for joins the current season here,
/// without a commit. Under an untrusted clock it says no and changes nothing, since it could not tell the season; with
/// no network, or within kMinDelayBetweenPopups of the screen's last opening, a result that is due waits.
bool ThinkAndDecideIfShouldShowLeaguesPopup(GameProgress& progress, const ProtectedTime& time);
/// For the season-end screen: it is not due again for kMinDelayBetweenPopups.
void OnLeaguesPopupOpened();
/// As if the season-end screen had never opened, so that it may be due at once.
void ForgetLeaguesPopupOpened();

}  // namespace LeaguesExtensions
}  // namespace Tandwick
