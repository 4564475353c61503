/*
 * Keeps track of who is playing and tells the rest of the game when that changes. A player id
 * arrives in the reply to an access request, in an access change from the platform, or from the
 * profile when the Orvane UI closes, and all three end in OnNewPlayerIdReceived. That stores the
 * id before it posts events and starts the cloud restore. A timer shared by the UI and button
 * methods decides when the access button may go.
 */
#include "Game/Orvane/OrvaneController.h"

#include "Game/GameProgress/AllPlayersProgress.h"
#include "Game/GameProgress/PlayerProgress.h"
#include "Game/GameProgress/RestoreStreakExtensions.h"
#include "Game/Levels/DailyBonuses/DailyBonuses.h"
#include "Game/Levels/LevelPackRegistry.h"
#include "Game/Orvane/Api/OrvaneApiExtensions.h"
#include "Game/Orvane/CloudSaves.h"
#include "Game/Tutorial/TutorialLevels.h"
#include "Modules/EventBus/EventBus.h"
#include "Modules/ProtectedTime/ProtectedTime.h"
#include "Modules/ServiceLocator/Services.h"
#include "Modules/Storage/IStorage.h"
#include "Platform/Orvane/IPlatform.h"

namespace Tandwick {
namespace {

// How long the access button stays, in seconds, even where no screen wants it.
constexpr float kButtonTimeAfterLogin = 5.0f;
constexpr float kButtonTimeAfterSheet = 3.0f;
// Just above zero, so that OnUpdate still has a countdown to finish and hides the button at its
// end.
constexpr float kShortestButtonTime = 0.1f;

}  // namespace

REGISTER_COMPONENT(OrvaneController);

void OrvaneController::OnCreate() {
    m_platform = &Services::Get<Orvane::IPlatform>();
    m_storage = &Services::Get<IStorage>();
    m_player = &Services::Get<PlayerProgress>();
}

void OrvaneController::OnStart() {
    m_platform->OnOrvaneUIHidden.Connect(*this, &OrvaneController::OnOrvaneUIHidden);
    m_platform->OnOrvaneUIShown.Connect(*this, &OrvaneController::OnOrvaneUIVisible);
    m_platform->OnPlayerAccessChanged.Connect(*this, &OrvaneController::OnUserStateChange);
}

void OrvaneController::OnUpdate() {
    // The countdown stands still while the Orvane UI is up. Below zero it has run out, so the
    // button is not hidden again on each frame.
    if (m_orvaneUIVisible || m_accessButtonTimer < 0.0f) {
        return;
    }
    m_accessButtonTimer -= Time::Delta();
    // A screen that wants the button keeps it past the countdown; SetOrvaneUIButtonVisible(false)
    // then hides it directly.
    if (m_accessButtonTimer <= 0.0f && !m_showUIButton) {
        m_platform->HideOrvaneAccessButton();
    }
}

GameOptions& OrvaneController::GetOptions() {
    const std::string& owner = m_optionsOwner.Follow(m_playerId);
    auto& everyone = m_storage->GetRef<AllGameOptions>();
    // Without an owner the options live outside AllGameOptions, so CommitOptions does not store
    // them.
    return owner.empty() ? m_detachedOptions : everyone.GetGameOptions(owner);
}

void OrvaneController::CommitOptions() {
    m_storage->Commit(m_storage->GetRef<AllGameOptions>());
}

bool OrvaneController::TutorialIsPassed() {
    const GameProgress& progress = m_player->GetProgress();
    return progress.tutorialLevelsCompleted >= Services::Get<TutorialLevels>().LevelsCount() &&
           progress.practiceLevelsCompleted >= Services::Get<PracticeLevels>().LevelsCount();
}

// The tutorial check needs no clock and so comes before the test for protected time. The streak
// and the bonuses depend on the current time, so without a protected clock the answer is Unknown,
// not No.
ShouldWaitForCloudSave OrvaneController::IsImportantToLoadCloudSaves() {
    if (!IsLoggedIn()) {
        return ShouldWaitForCloudSave::Unknown;
    }
    if (!TutorialIsPassed()) {
        return ShouldWaitForCloudSave::Yes;
    }
    const auto& time = Services::Get<ProtectedTime>();
    if (!time.isProtected()) {
        return ShouldWaitForCloudSave::Unknown;
    }
    auto& bonuses = Services::Get<DailyBonuses>();
    const DateTime now = time.UtcNow();
    const bool matters =
        ShouldShowRestoreStreakPopup(m_player->GetProgress(), Services::Get<LevelPackRegistry>(), now) ||
        bonuses.ShieldsValue(now) > 0 || bonuses.HintsValue(now) > 0;
    return matters ? ShouldWaitForCloudSave::Yes : ShouldWaitForCloudSave::No;
}

bool OrvaneController::CloudSaveRestorationPending() const {
    return m_cloudSaves && m_cloudSaves->CloudSaveRestorationPending();
}

void OrvaneController::ClearCloudSave() {
    m_cloudSaves->Clear();
}

Orvane::Profile OrvaneController::GetPlayerProfile() const {
    // With no data this is a default profile; callers test its playerId for being empty.
    return m_platform->GetCurrentProfile().data.value_or(Orvane::Profile());
}

void OrvaneController::LoginIfNecessary() {
    // One request at a time: RequestAccess raises the flag before it awaits the platform.
    if (m_accessRequestPending) {
        Log::Info("[AccessRequests] OrvaneController::LoginIfNecessary, task is not null");
        return;
    }
    Log::Info("[AccessRequests] OrvaneController::LoginIfNecessary");
    Run(RequestAccess());
}

Task<> OrvaneController::RequestAccess() {
    m_accessRequestPending = true;
    const auto reply = co_await OrvaneApiExtensions::CallPlatform(&Orvane::IPlatform::RequestPlayerAccess);
    // Cleared before the reply is handled, so that code which reacts to the events posted there
    // can ask for access again.
    m_accessRequestPending = false;
    CheckAccessRequestResult(reply);
}

void OrvaneController::CheckAccessRequestResult(const Orvane::Reply<std::string>& reply) {
    if (reply.error || !reply.data) {
        if (reply.error) {
            Log::Info("[AccessRequests] Access request finished with error: {} ({})", reply.error->message,
                      reply.error->code);
        } else {
            Log::Info("[AccessRequests] Access request finished with no result");
        }
        // The id is cleared before the event goes out, so listeners find no player. The event is
        // posted even if nobody was logged in, and LogoutHandler restarts the screens on it.
        SetPlayerId({});
        EventBus::Post(OnPlayerLoggedOut{});
        return;
    }
    Log::Info("[AccessRequests] Access request finished successfully, playerId = {}", *reply.data);

    // The player may have switched profile while the request was under way.
    const std::string playerId = GetPlayerProfile().playerId;
    // Here the id held so far is kept and nothing is announced.
    if (playerId.empty()) {
        Log::Info("[AccessRequests] Access request finished, profile is not available");
        return;
    }
    // A mismatch is only logged; the id in the current profile wins over the one in the reply.
    if (playerId != *reply.data) {
        Log::Info("[AccessRequests] Access request finished, wrong player id received ({} instead of {})", *reply.data,
                  playerId);
    }
    OnNewPlayerIdReceived(playerId);
}

void OrvaneController::OnNewPlayerIdReceived(std::string playerId) {
    Log::Info("[AccessRequests] OnNewPlayerIdReceived: {}", playerId);
    // Both facts must be taken before SetPlayerId overwrites the old id.
    const bool wasLoggedIn = IsLoggedIn();
    const bool changed = playerId != m_playerId;
    SetPlayerId(std::move(playerId));

    const std::string language = IsLoggedIn() ? ReadPreferredLanguage() : std::string();
    // The same id can come in again, for example when the Orvane UI is closed without a switch.
    // Then only the language is announced, and there is no new login countdown or cloud restore.
    if (changed) {
        AnnouncePlayerChange(wasLoggedIn, language);
    } else if (!language.empty()) {
        EventBus::Post(OnPreferredLanguageChecked{language});
    }

    // A new player sees the button even where no screen wants it, and the five-second countdown
    // set below takes it away again.
    if (IsLoggedIn() && (changed || m_showUIButton)) {
        m_platform->ShowOrvaneAccessButton();
    }
    if (IsLoggedIn() && changed) {
        m_accessButtonTimer = kButtonTimeAfterLogin;
        m_cloudSaves->Restore();
    }
}

// Keeps this id and the one in PlayerProgress in step. The first line copies, since the move after
// it gives the string away.
void OrvaneController::SetPlayerId(std::string playerId) {
    m_playerId = playerId;
    m_player->SetPlayer(std::move(playerId));
}

// Gives a language only when the profile has data and no error. Otherwise it is empty, which for
// an unchanged player means that no language event is posted.
std::string OrvaneController::ReadPreferredLanguage() const {
    const auto profile = m_platform->GetCurrentProfile();
    if (profile.error) {
        Log::Warning("[AccessRequests] Failed to get current profile: {} ({})", profile.error->message,
                     profile.error->code);
    }
    if (!profile.data) {
        Log::Info("[AccessRequests] profile.Data == null");
        return {};
    }
    if (profile.error) {
        Log::Info("[AccessRequests] PreferredLanguage == {}", profile.data->preferredLanguage);
        return {};
    }
    Log::Info("[AccessRequests] OnNewPlayerIdReceived, PreferredLanguage == {} (playerId = {} / {})",
              profile.data->preferredLanguage, profile.data->playerId, m_playerId);
    return profile.data->preferredLanguage;
}

// Called after the new id is set. From no player to A is a login, from A to B a switch, and from A
// to none a logout. LogoutHandler restarts the screens for the last two but not for a login.
void OrvaneController::AnnouncePlayerChange(bool wasLoggedIn, const std::string& language) {
    EventBus::Post(OnPlayerStateChanged{});
    if (!IsLoggedIn()) {
        EventBus::Post(OnPlayerLoggedOut{});
    } else if (wasLoggedIn) {
        EventBus::Post(OnPlayerSwitchedProfile{language});
    } else {
        EventBus::Post(OnPlayerLoggedIn{language});
    }
}

void OrvaneController::OnUserStateChange(const Orvane::AccessChange& change) {
    Log::Info("[AccessRequests] OnUserStateChange ({}), old = {}, {} -> {}", EnumName(change.type),
              change.previousPlayerId, m_playerId, change.currentPlayerId);
    // Lost access needs no look at the profile. For other changes a profile error leaves the
    // current player in place.
    if (change.type == Orvane::AccessChangeType::AccessLost) {
        SetPlayerId({});
        EventBus::Post(OnPlayerStateChanged{});
        EventBus::Post(OnPlayerLoggedOut{});
    } else if (m_platform->GetCurrentProfile().error) {
        Log::Warning("[AccessRequests] OnUserStateChange profile == null");
    } else {
        OnNewPlayerIdReceived(change.currentPlayerId);
    }
}

void OrvaneController::OnOrvaneUIVisible() {
    Log::Info("[AccessRequests] OnOrvaneUIVisible");
    m_orvaneUIVisible = true;
    // Raises a short countdown and never cuts a longer one: 1 second left becomes 3, while 5 stays
    // 5. It runs on only once the UI is hidden.
    m_accessButtonTimer = std::max(m_accessButtonTimer, kButtonTimeAfterSheet);
}

void OrvaneController::OnOrvaneUIHidden() {
    // Cleared ahead of the early returns, or the button countdown would stay frozen and a waiting
    // LogoutHandler would not go on.
    m_orvaneUIVisible = false;
    const Orvane::Profile profile = GetPlayerProfile();
    if (profile.playerId.empty()) {
        Log::Info("[AccessRequests] OnOrvaneUIHidden, profile is not available");
        return;
    }
    Log::Info("[AccessRequests] OnOrvaneUIHidden, {} -> {}, language = {}", m_playerId, profile.playerId,
              profile.preferredLanguage);
    // The pending request reads the current profile itself when its reply succeeds, so the player
    // is not handled twice.
    if (m_accessRequestPending) {
        Log::Info("[AccessRequests] OnOrvaneUIHidden, access request task is not finished yet");
        return;
    }
    OnNewPlayerIdReceived(profile.playerId);
}

void OrvaneController::SetOrvaneUIButtonVisible(bool visible) {
    m_showUIButton = visible;
    if (visible) {
        m_platform->ShowOrvaneAccessButton();
    } else if (m_orvaneUIVisible) {
        Log::Info(
            "[AccessRequests] OrvaneController::SetOrvaneUIButtonVisible wait for the fullscreen orvane UI to hide.");
        // Hiding is put off until the UI has closed and OnUpdate has run the countdown down.
        m_accessButtonTimer = std::max(m_accessButtonTimer, kShortestButtonTime);
    } else if (m_accessButtonTimer <= 0.0f) {
        m_platform->HideOrvaneAccessButton();
    }
}

}  // namespace Tandwick
