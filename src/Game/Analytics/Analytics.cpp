/*
 * Turns what happens in the game into named events with parameters and hands them to PostEvent, in
 * many cases through Send, which logs them too. OnCreate and OnStart fetch the services that the
 * reports use, and OnStart subscribes to player, skin and cloud save messages. A level report
 * spans two calls: OnLevelStarted takes a snapshot of stars, star skin and hints, and
 * OnLevelFinished compares it with the progress to find hints used and skins unlocked. Counters
 * and once-only flags live in UserData, and SaveData follows their changes.
 */
#include "Game/Analytics/Analytics.h"

#include "Game/Analytics/Telemetry.h"
#include "Game/GameProgress/GameProgressExtensions.h"
#include "Game/GameProgress/PlayerProgress.h"
#include "Game/GameProgress/WinStreakRewards.h"
#include "Game/Levels/LevelInfo.h"
#include "Game/Levels/LevelPackRegistry.h"
#include "Game/Orvane/OrvaneController.h"
#include "Modules/EventBus/EventBus.h"
#include "Modules/ProtectedTime/ProtectedTime.h"
#include "Modules/ServiceLocator/Services.h"
#include "Modules/Utility/Sequences.h"

namespace Tandwick {
namespace {

// The order has to match the numbering of DayOfWeek, which AddDay uses as an index; Sunday is 0.
constexpr std::array kDayNames{"SUNDAY", "MONDAY", "TUESDAY", "WEDNESDAY", "THURSDAY", "FRIDAY", "SATURDAY"};

// The enumerator's name is sent as it stands, so renaming one changes the reported data. A value
// without a name gives an empty string.
std::string Name(NamedEnum auto value) {
    return std::string(EnumName(value));
}

// The date identifies the level, with day and month padded to two digits. HintData uses the same
// text as its key, so another format would no longer find the hint counters already saved.
std::string LevelId(const LevelDescription& level) {
    return level.levelDate().ToString("dd-MM-yyyy");
}

// The name in the template's own metadata comes first; the one in the description stands in when
// there is no template.
std::string LevelName(const LevelDescription& level) {
    const Template<LevelInfo> root = level.levelTemplateSync();
    return root ? root->metadata.originalTemplateName : level.levelTemplateName();
}

// Serves both the snapshot at the start and the check at the finish, so the two ids follow the
// same rule and can be compared.
int LatestStarSkinId(const GameProgress& progress, const LevelPackRegistry& registry, DateTime now) {
    return GetLatestUnlockedStarSkinId(progress, Services::Get<WinStreakRewards>(), registry, now);
}

// Gives the month without its year, so the same month of two years has one name. MonthData keeps
// the years apart.
std::string CalendarName(const LevelPackDescription& pack) {
    return pack.packDate().ToString("MMMM");
}

// Appends without looking for duplicates, so parameters stay in the order of the calls and a key
// added twice is there twice.
void Add(AnalyticsEvent& event, std::initializer_list<std::pair<std::string, AnalyticsEvent::Value>> parameters) {
    event.parameters.insert(event.parameters.end(), parameters);
}

// The caller says whether the level is daily, because the source differs: the start event asks the
// clock, the finish event takes it from the outcome.
void AddDay(AnalyticsEvent& event, const LevelDescription& level, bool isDaily) {
    const DateTime day = level.levelDate();
    Add(event, {{"isDaily", isDaily},
                {"levelDayName", kDayNames[static_cast<int>(day.DayOfWeek())]},
                {"levelDayNumber", day.Day()},
                {"levelMonthNumber", day.Month()},
                {"levelYear", day.Year()}});
}

// The win streak and daily streak keys carry the same two numbers; only the medal streaks are
// worked out separately.
void AddStreaks(AnalyticsEvent& event, const GameProgress& progress, const LevelPackRegistry& registry, DateTime now) {
    const int longestDaily = GetWinStreakLongestDaily(progress, registry, now);
    const int currentDaily = GetWinStreakCurrentDaily(progress, registry, now).days;
    Add(event, {{"maxWinStreak", longestDaily},
                {"maxDailyStreak", longestDaily},
                {"currentWinStreak", currentDaily},
                {"currentDailyStreak", currentDaily},
                {"maxMedalStreak", GetWinStreakLongestMedals(progress, registry, now)},
                {"currentMedalStreak", GetWinStreakCurrentMedals(progress, registry, now).days}});
}

// Without a default case a compiler can warn when a new slot type is not handled. A value that
// matches no case reaches the throw.
CustomizationType TypeOfSlot(SkinSlotType slot) {
    switch (slot) {
        case SkinSlotType::GlumphOutfit:
            return CustomizationType::Outfit;
        case SkinSlotType::GlumphSeat:
            return CustomizationType::Seat;
        case SkinSlotType::GlumphAccessory:
            return CustomizationType::Accessory;
        case SkinSlotType::Rope:
            return CustomizationType::Rope;
        case SkinSlotType::Candy:
            return CustomizationType::Candy;
        case SkinSlotType::Hook:
            return CustomizationType::Hook;
    }
    throw std::out_of_range("slotType");
}

// Practice levels are looked up by index and the others by date. A level without a record gets a
// default one, so callers need no null check. The result is a copy and does not follow later
// changes to the progress.
LevelRecord RecordOf(const GameProgress& progress, const LevelDescription& level) {
    const LevelRecord* record = level.isPractice() ? progress.TryGetPracticeLevelProgress(level.levelIndex())
                                                   : progress.TryGetLevelProgress(level.levelDate());
    return record ? *record : LevelRecord();
}

}  // namespace

REGISTER_COMPONENT(Analytics);

void Analytics::OnCreate() {
    AnalyticsClient::OnCreate();
    // Kept as a plain pointer, so the registry has to outlive this component.
    m_registry = &Services::Get<LevelPackRegistry>();
}

void Analytics::OnStart() {
    // Has to come before UpdateUserId, which uses the telemetry at once.
    m_telemetry = &Services::Get<Telemetry>();
    // Covers the player who is already there; the subscriptions below only tell of later changes.
    UpdateUserId();
    EventBus::Listen<OnPlayerLoggedIn>(*this, &Analytics::OnOrvaneLogin);
    EventBus::Listen<OnPlayerLoggedOut>(*this, &Analytics::UpdateUserId);
    EventBus::Listen<OnPlayerSwitchedProfile>(*this, &Analytics::UpdateUserId);
    EventBus::Listen(*this, &Analytics::OnSkinSlotEquipped);
    // The install waits for this message and not just for the start, because its isReinstall flag
    // is read from the progress.
    EventBus::Listen<OnCloudSaveLoaded>(*this, &Analytics::ReportInstall);
}

void Analytics::OnApplicationPause(bool paused) {
    m_telemetry->LeaveCrashReportingBreadcrumb(paused ? "OnApplicationPaused" : "OnApplicationResumed");
}

void Analytics::Send(std::string_view logLabel, AnalyticsEvent event) {
    // Logging comes first, since the event is moved away in the next step.
    LogEvent(logLabel, event);
    PostEvent(std::move(event));
}

// Differs from Send only in forcing the log line; what is posted is the same.
void Analytics::SendAlwaysLogged(std::string_view logLabel, AnalyticsEvent event) {
    LogEvent(logLabel, event, /*force=*/true);
    PostEvent(std::move(event));
}

// Players

void Analytics::UpdateUserId() {
    // Binding gives back the id to report as the old one. When it is empty there is no switch to
    // report, but the telemetry below is told of the current id all the same.
    if (const std::string oldUserId = BindToCurrentPlayer(); !oldUserId.empty()) {
        PostOrvaneAccountSwitched(oldUserId);
    }
    m_telemetry->OnUserIdUpdated(userId());
}

void Analytics::PostOrvaneAccountSwitched(const std::string& oldUserId) {
    SendAlwaysLogged("OnOrvaneAccountSwitched", {"newOrvaneLogin", {{"oldUserId", oldUserId}}});
}

void Analytics::OnOrvaneLogin() {
    // Binding the new player first means that an account switch is posted ahead of the login, and
    // that the login is posted after the new id is in place.
    UpdateUserId();
    SendAlwaysLogged("OnOrvaneLogin", {"orvaneLogin"});
}

void Analytics::ReportInstall() {
    if (!hasController()) {
        Log::Warning("[Analytics] Could not report install due to no progress.");
        // The flag is still untouched here, so a later cloud save message can report the install.
        return;
    }
    // The exchange sets the flag and gives its old value, so only the first pass gets in. SaveData
    // then keeps the flag, without which the next session could report the install again.
    if (!std::exchange(UserData().reportedInstall, true)) {
        PostNewUserLogin(HasPlayedAtLeastOneLevel(m_player->GetProgress()));
        SaveData();
    }
}

// Progress that exists when the install is first reported counts as the sign of a reinstall: a
// single played level is enough.
void Analytics::PostNewUserLogin(bool hasProgress) {
    SendAlwaysLogged("OnNewUserLogin", {"newUserLogin", {{"isReinstall", hasProgress}}});
}

// Levels

void Analytics::OnLevelStarted(const LevelDescription& level, const std::string& levelLaunchedFrom,
                               LevelStartReason startReason, bool crownModeUnlocked, bool crownGained) {
    const auto& clock = Services::Get<ProtectedTime>();
    // A start for any other reason keeps the old snapshot, so stars and hints are still measured
    // from when the level was new, across all its attempts.
    if (startReason == LevelStartReason::NewLevel) {
        GameProgress& progress = m_player->GetProgress();
        m_levelContext = {
            .starsInMonth = GetCollectedStarsInMonth(progress, level.packDate()),
            .unlockedStarSkinId = LatestStarSkinId(progress, *m_registry, clock.UtcNow()),
            .hints = progress.GetHintsCurrent(),
        };
    }
    // Kept for the finish event, which is not told where the level was launched from.
    m_levelLaunchedFrom = levelLaunchedFrom;

    // A pack may have no seasonal visuals, and then the theme is sent as an empty string.
    const auto& visuals = level.levelPack().levelPack().seasonalVisuals;
    AnalyticsEvent event{"levelStarted", {{"levelId", LevelId(level)}}};
    AddDay(event, level, level.IsToday(clock));
    Add(event, {{"levelStartReason", Name(startReason)},
                {"levelLaunchedFrom", levelLaunchedFrom},
                {"levelTheme", visuals ? visuals->nameForAnalytics : ""},
                {"crownModeUnlocked", crownModeUnlocked},
                {"crownGained", crownGained}});
    Send("OnLevelStarted", std::move(event));
}

void Analytics::OnLevelFinished(const LevelDescription& level, const LevelOutcome& outcome) {
    GameProgress& progress = m_player->GetProgress();
    const DateTime now = Services::Get<ProtectedTime>().UtcNow();
    const LevelRecord record = RecordOf(progress, level);
    // Bonus stars take both a daily level and a success; otherwise the event reports 0.
    const bool earnsBonus = outcome.isDaily && outcome.reason == LevelFinishReason::Success;

    AnalyticsEvent event{"levelCompleted", {{"levelId", LevelId(level)}, {"levelName", LevelName(level)}}};
    AddDay(event, level, outcome.isDaily);
    // The bonus is only what the multiplier adds to the stars collected: 3 stars with a multiplier
    // of 2 give 3 * (2 - 1) = 3, and a multiplier of 1 gives 0.
    Add(event, {{"levelLaunchedFrom", m_levelLaunchedFrom},
                {"starsCollected", outcome.starsCollected},
                {"bonusStarsCollected", earnsBonus ? outcome.starsCollected * (outcome.bonusMultiplier - 1) : 0},
                {"attemptDuration", outcome.attemptDuration},
                {"levelFinishReason", Name(outcome.reason)},
                {"maxStars", record.any.starsCollected},
                {"maxBonusStars", record.bonusStars},
                {"levelAttemptsCount", record.attemptsTotal},
                {"timesSucceed", record.successfulAttempts}});
    AddStreaks(event, progress, *m_registry, now);
    // The hints used follow from the balance: 5 at the snapshot, 2 received and 4 now make 5 + 2 -
    // 4 = 3. Hints gained in some other way lower the result, and the limit at 0 keeps it from
    // going negative.
    Add(event, {{"levelShieldsReward", outcome.levelShields},
                {"gainedShields", outcome.shieldsReceived},
                {"currentShields", progress.GetShieldsCurrent()},
                {"gainedHints", outcome.hintsReceived},
                {"hintsRemained", progress.GetHintsCurrent()},
                {"isFreeHint", record.hintUsedForFree},
                {"hintsUsed", std::max(outcome.hintsReceived + m_levelContext.hints - progress.GetHintsCurrent(), 0)},
                {"crownModeUnlocked", outcome.crownModeUnlocked},
                {"crownGained", outcome.crownGained},
                {"finalScore", outcome.finalScore}});
    Send("levelCompleted", std::move(event));

    // These come after the level's own event, so that an unlock follows the level that brought it.
    // Both compare the progress with the snapshot taken at the start.
    ReportStarSkinUnlock(level.levelPack(), now);
    ReportMonthSkinUnlocks(level.levelPack());
}

// For levels known only by an id. Without a description there are no day parameters, and no
// snapshot is taken, so m_levelContext stays as the last new level with a description left it.
void Analytics::OnLevelStarted(const std::string& levelId, const std::string& levelLaunchedFrom,
                               LevelStartReason startReason) {
    m_levelLaunchedFrom = levelLaunchedFrom;
    Send(fmt::format("OnLevelStarted - {}", Name(startReason)), {"levelStarted",
                                                                 {{"levelId", levelId},
                                                                  {"isDaily", false},
                                                                  {"levelStartReason", Name(startReason)},
                                                                  {"levelLaunchedFrom", levelLaunchedFrom},
                                                                  {"levelTheme", "Cinema"},
                                                                  {"crownModeUnlocked", false},
                                                                  {"crownGained", false}}});
}

// Reports just what it is given: it reads no record or streaks and looks for no unlocks. It still
// needs a start call before it, which sets where the level was launched from.
void Analytics::OnLevelFinished(const std::string& levelId, const std::string& levelTemplateName,
                                LevelFinishReason reason, int attemptDuration, int starsCollected, bool isDaily) {
    Send(fmt::format("levelCompleted - ({})", Name(reason)), {"levelCompleted",
                                                              {{"levelId", levelId},
                                                               {"levelName", levelTemplateName},
                                                               {"isDaily", isDaily},
                                                               {"levelLaunchedFrom", m_levelLaunchedFrom},
                                                               {"starsCollected", starsCollected},
                                                               {"bonusStarsCollected", 0},
                                                               {"attemptDuration", attemptDuration},
                                                               {"levelFinishReason", Name(reason)},
                                                               {"crownModeUnlocked", false},
                                                               {"crownGained", false}}});
}

// Hints

void Analytics::OnHintStarted(const LevelDescription& level) {
    // Lets OnHintFailed report again, which it does at most once for each started hint.
    m_isHintFailed = false;
    GameProgress& progress = m_player->GetProgress();
    // Counted before the event is built, so the number includes this attempt: the first one
    // reports 1.
    ++HintData(level).hintAttemptsCount;
    SaveData();
    Send("OnHintStarted", {"hintStarted",
                           {{"levelId", LevelId(level)},
                            {"levelName", LevelName(level)},
                            {"isFreeHint", RecordOf(progress, level).hintUsedForFree},
                            {"attempts", HintData(level).hintAttemptsCount}}});
}

void Analytics::OnHintFailed(const LevelDescription& level, const std::string& errorId) {
    // Further failures of the same hint are dropped. This keeps the failed count from growing
    // faster than the attempts, which the subtraction in OnHintCompleted relies on.
    if (std::exchange(m_isHintFailed, true)) {
        return;
    }
    GameProgress& progress = m_player->GetProgress();
    AnalyticsLevelData& hint = HintData(level);
    ++hint.hintFailedCount;
    SaveData();
    Send("OnHintFailed", {"hintFailed",
                          {{"levelId", LevelId(level)},
                           {"levelName", LevelName(level)},
                           {"isFreeHint", RecordOf(progress, level).hintUsedForFree},
                           {"errorId", errorId},
                           {"attempts", hint.hintAttemptsCount},
                           {"failedAttempts", hint.hintFailedCount},
                           {"hintsRemained", progress.GetHintsCurrent()}}});
}

// Changes no counter. Successful attempts are not stored but worked out as attempts less failures:
// 5 attempts with 2 failures give 3.
void Analytics::OnHintCompleted(const LevelDescription& level) {
    GameProgress& progress = m_player->GetProgress();
    const AnalyticsLevelData& hint = HintData(level);
    Send("OnHintCompleted", {"hintCompleted",
                             {{"levelId", LevelId(level)},
                              {"levelName", LevelName(level)},
                              {"isFreeHint", RecordOf(progress, level).hintUsedForFree},
                              {"attempts", hint.hintAttemptsCount},
                              {"successfulAttempts", hint.hintAttemptsCount - hint.hintFailedCount},
                              {"hintsRemained", progress.GetHintsCurrent()}}});
}

// Hands out a reference into the user's data, so callers change the counters in place and have to
// call SaveData themselves.
AnalyticsLevelData& Analytics::HintData(const LevelDescription& level) {
    return UserData().levelData[LevelId(level)];
}

// Skins

void Analytics::ReportStarSkinUnlock(const LevelPackDescription& pack, DateTime now) {
    const int skinId = LatestStarSkinId(m_player->GetProgress(), *m_registry, now);
    // The id must differ from the one in the snapshot and also be new to the month's list. The
    // order matters: AddUnique changes the list, and an id that did not change during the level
    // must not get into it.
    if (skinId == m_levelContext.unlockedStarSkinId || !AddUnique(MonthData(pack).unlockedStars, skinId)) {
        return;
    }
    SaveData();
    OnStarSkinUnlocked(pack, skinId);
}

void Analytics::OnStarSkinUnlocked(const LevelPackDescription& pack, int skinId) {
    // A skin id without a reward entry is still reported, with -1 as its streak.
    const auto* skin = Services::Get<WinStreakRewards>().GetStarSkin(skinId);
    Send("OnCustomizationUnlocked (Star)", {"customizationUnlocked",
                                            {{"customizationItemId", std::to_string(skinId)},
                                             {"itemType", Name(CustomizationType::Star)},
                                             {"calendar", CalendarName(pack)},
                                             {"streaksToUnlock", skin ? skin->streakValue : -1}}});
}

void Analytics::ReportMonthSkinUnlocks(const LevelPackDescription& pack) {
    using enum CustomizationType;
    const auto& visuals = pack.levelPack().seasonalVisuals;
    // Without seasonal visuals there are no star requirements to compare with.
    if (!visuals) {
        return;
    }
    const int stars = GetCollectedStarsInMonth(m_player->GetProgress(), pack.packDate());
    // One level can cross several requirements, so all six types are checked and each one reached
    // gets an event of its own.
    for (const auto& [type, starsRequired] :
         {std::pair(Outfit, visuals->glumphSkin.starsRequired),
          std::pair(Accessory, visuals->accessorySprite.starsRequired),
          std::pair(Candy, visuals->candySprite.starsRequired), std::pair(Hook, visuals->hookSprites.starsRequired),
          std::pair(Rope, visuals->ropeSkin.starsRequired), std::pair(Seat, visuals->glumphSeatSprite.starsRequired)}) {
        // Only a requirement crossed since the snapshot counts. With 10 stars then and 14 now, one
        // of 12 is reported, while one of 10 had been reached before and one of 15 is still ahead.
        const bool justReached = m_levelContext.starsInMonth < starsRequired && starsRequired <= stars;
        // The flag is set only when the first test finds the requirement just reached. The
        // exchange then lets each type through once a month, even if the same crossing is seen
        // again after a replay.
        if (!justReached || std::exchange(MonthData(pack).isCustomizationUnlocked[type], true)) {
            continue;
        }
        SaveData();
        PostCustomizationUnlocked(type, pack, starsRequired);
    }
}

void Analytics::PostCustomizationUnlocked(CustomizationType type, const LevelPackDescription& pack, int starsRequired) {
    // Callers must have made sure that the pack has visuals, as ReportMonthSkinUnlocks does by
    // returning early.
    const auto& visuals = *pack.levelPack().seasonalVisuals;
    // Only the outfit has an id of its own. The other types share the id of the visuals, and
    // itemType tells them apart.
    Send("OnCustomizationUnlocked",
         {"customizationUnlocked",
          {{"customizationItemId", type == CustomizationType::Outfit ? visuals.glumphSkin.value : visuals.visualsId},
           {"itemType", Name(type)},
           {"calendar", CalendarName(pack)},
           {"starsToUnlock", starsRequired}}});
}

// The key includes the year, so the same month a year later starts with no unlocks noted. Changes
// made through the reference need a SaveData.
AnalyticsMonthlyData& Analytics::MonthData(const LevelPackDescription& pack) {
    return UserData().monthlyData[pack.packDate().ToString("MM-yyyy")];
}

// Taking a skin off is reported as equipping "default", with the type still telling which slot it
// was.
void Analytics::OnSkinSlotEquipped(const OnSomeSkinSlotEquippedStatusChanged& change) {
    Send("OnSkinSlotEquipped", {"customizationEquipped",
                                {{"customizationItemId", change.isEquipped ? change.id : "default"},
                                 {"itemType", Name(TypeOfSlot(change.slotType))}}});
}

// TypeOfSlot has no case that leads to Star, so the type is given directly here.
void Analytics::PostStarSkinEquipped(int skinId) {
    Send("OnStarSkinEquipped",
         {"customizationEquipped",
          {{"customizationItemId", std::to_string(skinId)}, {"itemType", Name(CustomizationType::Star)}}});
}

// Tutorials

void Analytics::OnTutorialStarted(int id) {
    // The matching finish call brings no id, so it is remembered here. Starting another numbered
    // tutorial before that call replaces it.
    m_tutorialId = id;
    PostEvent({"ftuxStageStarted", {{"ftuxStageId", id}, {"tutorialType", "level"}}});
}

void Analytics::OnTutorialFinished() {
    PostEvent({"ftuxStageCompleted", {{"ftuxStageId", m_tutorialId}, {"tutorialType", "level"}}});
}

// A tutorial known by its type reports stage 0 and leaves m_tutorialId alone, so it can run during
// a numbered one without changing what that one reports at its end.
void Analytics::OnTutorialStarted(const std::string& type) {
    PostEvent({"ftuxStageStarted", {{"ftuxStageId", 0}, {"tutorialType", type}}});
}

void Analytics::OnTutorialFinished(const std::string& type) {
    PostEvent({"ftuxStageCompleted", {{"ftuxStageId", 0}, {"tutorialType", type}}});
}

// Screens

void Analytics::OnScreenShown(const std::string& screenName) {
    // Showing the same screen again is not a new view, so it leaves neither a breadcrumb nor an
    // event.
    if (screenName == m_previousScreen) {
        return;
    }
    m_telemetry->LeaveCrashReportingBreadcrumb(screenName);
    Send("ScreenViewed", {"screenViewed", {{"previousScreen", m_previousScreen}, {"screenName", screenName}}});
    // Replaced last, because the event above still needs the name of the screen before.
    m_previousScreen = screenName;
}

void Analytics::OnStatisticsShared() {
    PostEvent({"shareCompleted", {{"shareableType", "STATISTICS"}, {"screenName", "Statistics"}}});
}

void Analytics::OnLevelResultShared(const std::string& screenName, const LevelDescription& level) {
    PostEvent({"shareCompleted",
               {{"shareableType", "LEVEL_SCORE"},
                {"screenName", screenName},
                {"levelId", LevelId(level)},
                {"levelName", LevelName(level)},
                {"isDaily", level.IsToday(Services::Get<ProtectedTime>())}}});
}

// Posts nothing yet. The offer is held until the popup closes, as that call brings only the
// answer, so this one has to come first.
void Analytics::OnRestoreWinStreakPopupShown(int dailyStreak, int medalStreak, int shieldsPrice) {
    m_restorePopup = {dailyStreak, medalStreak, shieldsPrice};
}

// The streaks and the price are those the popup was shown with, while the shields are read at the
// moment of this call.
void Analytics::OnRestoreWinStreakPopupClosed(bool userAgreed) {
    PostEvent({"streakRecoveryPopupResult",
               {{"streakRecoveryPopupResult", userAgreed ? "RECOVERED" : "SKIPPED"},
                {"currentDailyStreak", m_restorePopup.dailyStreak},
                {"currentMedalStreak", m_restorePopup.medalStreak},
                {"streakRecoveryShieldsPrice", m_restorePopup.shieldsPrice},
                {"currentShields", m_player->GetProgress().GetShieldsCurrent()}}});
}

void Analytics::DifficultyIndicatorChanged(LevelDifficulty previous, LevelDifficulty newTier) {
    SendAlwaysLogged("DifficultyIndicatorChanged",
                     {"difficultyIndicatorChanged", {{"previous", Name(previous)}, {"new", Name(newTier)}}});
}

void Analytics::ShowAnniversary(int anniversaryYearsUnlocked) {
    SendAlwaysLogged("ShowAnniversary", {"anniversaryViewed", {{"year", anniversaryYearsUnlocked}}});
}

// Leaderboards, leagues and friends

void Analytics::OnLeaderBoardViewed(const LeaderboardEventParams& eventParams) {
    // The parameters build the whole event themselves; only its name is chosen here.
    Send("OnLeaderboardViewed", eventParams.ToCustomEvent("leaderboardViewed"));
}

void Analytics::OnLeagueEnded(bool promoted, int previousLeague, int newLeague, int gamesPlayed, int finalScoreLeague) {
    SendAlwaysLogged("leagueEnded", {"leagueEnded",
                                     {{"promoted", promoted},
                                      {"previousLeagueInt", previousLeague},
                                      {"newLeagueInt", newLeague},
                                      {"gamesPlayed", gamesPlayed},
                                      {"finalScoreLeague", finalScoreLeague}}});
}

// Uses the same event name as the star and month skins, but sends no calendar and no requirement,
// so a reader of the data has to allow for their absence.
void Analytics::OnLeagueRewardUnlocked(const std::string& rewardId, CustomizationType rewardType) {
    Send("OnLeagueRewardUnlocked",
         {"customizationUnlocked", {{"customizationItemId", rewardId}, {"itemType", Name(rewardType)}}});
}

// Shares its event name with the slot and star skins; itemType is what separates them.
void Analytics::OnLeagueRewardEquipped(const std::string& rewardId, CustomizationType type) {
    Send("OnLeagueRewardEquipped",
         {"customizationEquipped", {{"customizationItemId", rewardId}, {"itemType", Name(type)}}});
}

void Analytics::OnLeagueRewardsViewed() {
    Send("OnLeagueRewardsViewed", {"leaderboardRewardViewed"});
}

void Analytics::FriendsTabOpened(int friendsCount) {
    Send("FriendsTabOpened", {"friendsTabOpened", {{"friendsCount", friendsCount}}});
}

void Analytics::FriendRecommendationClicked() {
    Send("FriendRecommendationClicked", {"friendRecommendationClicked"});
}

// Live events, missions and quests

void Analytics::EventScreenViewed(const std::string& eventConfigEventName) {
    Send("EventScreenViewed", {"eventScreenViewed", {{"gameplayElement", eventConfigEventName}}});
}

void Analytics::EventStarted(const std::string& runType) {
    Send("EventStarted", {"eventStarted", {{"runType", runType}}});
}

void Analytics::EventSequenceCompleted(int currentTotalPoints, int totalStars, float totalTime, bool isNewBest) {
    Send("EventSequenceCompleted", {"eventSequenceCompleted",
                                    {{"totalScore", currentTotalPoints},
                                     {"totalStars", totalStars},
                                     {"totalTime", totalTime},
                                     {"isNewBest", isNewBest}}});
}

// The tier is sent by its enumerator's name and not by its number, so reordering the tiers leaves
// the data alone while renaming one does not.
void Analytics::EventResultShown(EventRankTypeId badgeTier, int rankPercent) {
    Send("EventResultShown", {"eventResultShown", {{"badgeTier", Name(badgeTier)}, {"rankPercent", rankPercent}}});
}

void Analytics::EventBadgeUnlocked(EventRankTypeId badgeTier) {
    Send("EventBadgeUnlocked", {"eventBadgeUnlocked", {{"badgeTier", Name(badgeTier)}}});
}

// The event id is sent as text, as it is in the mission and quest events below. A switch to a
// number would change the parameter's type.
void Analytics::EventPlaceRibbonUnlocked(int eventId, EventRankTypeId badgeRank, int place) {
    Send("EventPlaceRibbonUnlocked",
         {"eventPlaceRibbonUnlocked",
          {{"eventId", std::to_string(eventId)}, {"badgeTier", Name(badgeRank)}, {"place", place}}});
}

void Analytics::EventLeaderboardViewed() {
    Send("EventLeaderboardViewed", {"eventLeaderboardViewed"});
}

void Analytics::FriendEventLeaderboardViewed() {
    Send("FriendEventLeaderboardViewed", {"friendEventLeaderboardViewed"});
}

// The flag is about the mission before this one, as its key isPreviousOutdated tells.
void Analytics::NewMissionStarted(EventMissionTypeId currentMissionId, bool wasOutdated) {
    Send("NewMissionStarted",
         {"newMissionStarted", {{"missionIdentifier", Name(currentMissionId)}, {"isPreviousOutdated", wasOutdated}}});
}

void Analytics::MissionComplete(int totalCompletedMissions) {
    Send("MissionComplete", {"missionComplete", {{"totalCompletedMissions", totalCompletedMissions}}});
}

// Has the same log label as EventResultShown, so in the log only the event's own name,
// missionResultShown, tells the two apart.
void Analytics::MissionResultShown(int eventId, EventRankTypeId badgeTier, int previousCompletedMissions) {
    Send("EventResultShown", {"missionResultShown",
                              {{"eventId", std::to_string(eventId)},
                               {"badgeTier", Name(badgeTier)},
                               {"completedMissions", previousCompletedMissions}}});
}

// The tier goes under badgeMissionTier here and not under badgeTier as in the events around it.
void Analytics::EventMissionBadgeUnlocked(int previousEventId, EventRankTypeId badgeTier) {
    Send("EventMissionBadgeUnlocked",
         {"eventMissionBadgeUnlocked",
          {{"eventId", std::to_string(previousEventId)}, {"badgeMissionTier", Name(badgeTier)}}});
}

// The total and the player's own part are sent side by side as they come in; nothing here checks
// that the part is within the total.
void Analytics::QuestResultShown(int previousEventId, EventRankTypeId badgeRank, int collectedFruits,
                                 int collectedByPlayer, int activeFriendsCount) {
    Send("EventQuestResultShowed", {"eventQuestResultShowed",
                                    {{"eventId", std::to_string(previousEventId)},
                                     {"badgeTier", Name(badgeRank)},
                                     {"totalFruitsCollected", collectedFruits},
                                     {"playerFruitsCollected", collectedByPlayer},
                                     {"activeFriendsCount", activeFriendsCount}}});
}

void Analytics::EventQuestBadgeUnlocked(int previousEventId, EventRankTypeId badgeTier) {
    Send("EventQuestBadgeUnlocked",
         {"eventQuestBadgeUnlocked", {{"eventId", std::to_string(previousEventId)}, {"badgeTier", Name(badgeTier)}}});
}

}  // namespace Tandwick
