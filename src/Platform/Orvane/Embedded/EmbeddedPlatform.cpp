/*
 * Answers the game's platform calls from a local database, while ServiceConditions supplies the
 * clock, the delays and the failures. Most requests pass through Attempt, which checks them and
 * does the work, and then through Deliver, which holds the reply back for its trip and discards it
 * if the player has changed. Blob changes also wait for the write on the worker thread. The stores
 * share one database, and m_playerId says on whose behalf they are asked. SetPlayer is where that
 * id changes, together with the login count and what the blob store has seen.
 */
#include "Platform/Orvane/Embedded/EmbeddedPlatform.h"

#include "Engine/Core/Application.h"
#include "Engine/Core/Log.h"
#include "Engine/Tasks/Worker.h"
#include "Platform/Orvane/Sheets/OrvaneOverlay.h"

namespace Tandwick::Orvane {
namespace {

constexpr const char* kFileName = "orvane.db";

std::string Schema() {
    return std::string(ProfileStore::kSchema) + BlobStore::kSchema + BoardStore::kSchema;
}

// Board periods turn by this clock, so they follow the service conditions and not the system time.
DateTime Now() {
    return ServiceConditions::Get().Now();
}

}  // namespace

// m_database is declared before the stores, so it is open by the time they take their references
// to it.
EmbeddedPlatform::EmbeddedPlatform() : m_database(Application::DataFolder() / kFileName, Schema().c_str()) {}

template <class T>
Reply<T> EmbeddedPlatform::Attempt(PlatformService service, const std::function<Reply<T>()>& operation) {
    // The order matters: a failure that is due is used up even when nobody is logged in. Access is
    // exempt from the login check below, since it is the way to log in.
    if (const std::optional<int> code = ServiceConditions::Get().TakeFailure(service)) {
        return Error{*code, "The service is unavailable"};
    }
    if (m_playerId.empty() && service != PlatformService::Access) {
        return Error{ErrorCode::kPlayerNotSelected, "No player is logged in"};
    }
    try {
        return operation();
    } catch (const Sqlite::Error& error) {
        // Only database errors become replies. Anything else that the operation throws goes on to
        // the caller.
        return Error{ErrorCode::kDiskAccess, error.what()};
    }
}

// The work is done at once and only the reply travels, so a save made just before quitting is not lost.
template <class T>
Task<Reply<T>> EmbeddedPlatform::Call(PlatformService service, const std::function<Reply<T>()>& operation) {
    // This is no coroutine: the operation has finished before the task is returned. That is why
    // callers may pass lambdas that capture their own parameters by reference.
    return Deliver(service, Attempt(service, operation));
}

template <class T>
Task<Reply<T>> EmbeddedPlatform::Deliver(PlatformService service, Reply<T> reply) {
    const int callerLogin = m_logins;
    co_await ServiceConditions::Get().Travel(service);
    // If the count was 3 when the reply set out and a switch has made it 4, the caller gets the
    // error, although the work done for the earlier player stands.
    if (m_logins != callerLogin) {
        reply = Error{ErrorCode::kInterruptedByPlayerSwitch, "Another player has taken over"};
    }
    co_return reply;
}

// A blob is written on the worker thread while the reply travels, and a write that failed makes the reply an error.
// The reply is not delivered before the write is done, which frames look for rather than wait for.
template <class T>
Task<Reply<T>> EmbeddedPlatform::CallWritingBlob(const std::function<Reply<T>()>& operation) {
    const int writes = m_blobs.WritesBegun();
    Reply<T> reply = Attempt(PlatformService::Blobs, operation);
    // An unchanged count means that no write was begun, because the attempt failed or the change
    // was held as a conflict. The empty future then keeps an earlier write's error out of this
    // reply.
    return DeliverWritten(std::move(reply),
                          m_blobs.WritesBegun() != writes ? m_blobs.LastWrite() : std::shared_future<void>());
}

template <class T>
Task<Reply<T>> EmbeddedPlatform::DeliverWritten(Reply<T> reply, std::shared_future<void> write) {
    reply = co_await Deliver(PlatformService::Blobs, std::move(reply));
    if (!write.valid()) {
        co_return reply;
    }
    // The reply has made its trip by now, so a slow write can only add to the delay. The future
    // lives in this coroutine's frame, which keeps the reference valid across the wait.
    co_await Until([&write] { return IsReady(write); });
    try {
        // The result is ready, so this does not block; it is called to rethrow the error of a
        // failed write.
        write.get();
    } catch (const Sqlite::Error& error) {
        reply = Error{ErrorCode::kDiskAccess, error.what()};
    }
    co_return reply;
}

Task<Reply<std::string>> EmbeddedPlatform::RequestPlayerAccess() {
    // Unlike in Call, the trip comes first, so nobody is logged in while the request is on its
    // way.
    co_await ServiceConditions::Get().Travel(PlatformService::Access);
    co_return Attempt<std::string>(PlatformService::Access, [this] { return LogIn(); });
}

void EmbeddedPlatform::ShowOrvaneAccessButton() {
    Overlay().SetAccessButtonVisible(true);
}

void EmbeddedPlatform::HideOrvaneAccessButton() {
    // Without an overlay there is no button to hide, so none is made for it.
    if (m_overlay) {
        m_overlay->SetAccessButtonVisible(false);
    }
}

Reply<Profile> EmbeddedPlatform::GetCurrentProfile() {
    // Answers at once, without a trip. Attempt has turned away an empty m_playerId before Find
    // looks it up.
    return Attempt<Profile>(PlatformService::Profiles, [&] { return m_profiles.Find(m_playerId).value(); });
}

Task<Reply<>> EmbeddedPlatform::SetPreferredLanguage(std::string localeCode) {
    return Call<std::monostate>(PlatformService::Profiles, [&] {
        m_profiles.SetPreferredLanguage(m_playerId, localeCode);
        return std::monostate();
    });
}

Task<Reply<BlobResult>> EmbeddedPlatform::WritePlayerBlob(std::string slot, Bytes blob) {
    return CallWritingBlob<BlobResult>([&] { return m_blobs.Change({m_playerId, slot}, std::move(blob)); });
}

Task<Reply<BlobResult>> EmbeddedPlatform::ReadPlayerBlob(std::string slot) {
    return Call<BlobResult>(PlatformService::Blobs, [&] { return m_blobs.Read({m_playerId, slot}); });
}

Task<Reply<BlobResult>> EmbeddedPlatform::DeletePlayerBlob(std::string slot) {
    // Emptying a slot is a change like any other, so it too can end in a conflict.
    return CallWritingBlob<BlobResult>([&] { return m_blobs.Change({m_playerId, slot}, std::nullopt); });
}

Task<Reply<>> EmbeddedPlatform::ResolveConflict(std::string slot, ConflictResolution resolution) {
    return CallWritingBlob<std::monostate>([&] {
        // If the kept blob runs into yet another revision, this reply does not say so; the next
        // ReadPlayerBlob reports the new conflict.
        m_blobs.Resolve({m_playerId, slot}, resolution);
        return std::monostate();
    });
}

void EmbeddedPlatform::DefineBoard(BoardDefinition board) {
    m_boards.Define(board);
}

Task<Reply<>> EmbeddedPlatform::SubmitStatRecordNow(StatRecord record) {
    return Call<std::monostate>(PlatformService::Stats, [&]() -> Reply<> {
        // A score that is no improvement still succeeds; only a stat that feeds no board is an
        // error.
        if (!m_boards.Submit(m_playerId, record, Now())) {
            return Error{ErrorCode::kStatNameNotFound, fmt::format("There is no stat '{}'", record.name)};
        }
        return std::monostate();
    });
}

Task<Reply<std::vector<BoardEntry>>> EmbeddedPlatform::GetTopLeaderboardEntries(std::string board, int maxEntries,
                                                                                Period period) {
    return Call<std::vector<BoardEntry>>(PlatformService::Leaderboards, [&] {
        auto standings = Standings(board, period);
        if (standings.data && std::ssize(*standings.data) > maxEntries) {
            // Of five entries and a maximum of 2 the first two remain. A negative maximum counts
            // as 0 and gives an empty list, not an error.
            standings.data->resize(std::max(maxEntries, 0));
        }
        return standings;
    });
}

Task<Reply<BoardEntry>> EmbeddedPlatform::GetPlayerLeaderboardEntry(std::string board, Period period) {
    return Call<BoardEntry>(PlatformService::Leaderboards, [&]() -> Reply<BoardEntry> {
        const auto standings = Standings(board, period);
        if (standings.error) {
            return *standings.error;
        }
        // The whole board is searched, so rank and position are right however far down the player
        // stands.
        for (const BoardEntry& entry : *standings.data) {
            if (entry.profile.playerId == m_playerId) {
                return entry;
            }
        }
        return Error{ErrorCode::kLeaderboardPlayerEntryNotFound, "The player is not on the board"};
    });
}

Task<Reply<int>> EmbeddedPlatform::GetLeaderboardInfo(std::string board, Period period) {
    return Call<int>(PlatformService::Leaderboards, [&]() -> Reply<int> {
        const auto standings = Standings(board, period);
        if (standings.error) {
            return *standings.error;
        }
        // Counts the entries that this player can see, which on a friends board are the player and
        // their friends.
        return static_cast<int>(standings.data->size());
    });
}

Task<Reply<std::vector<Profile>>> EmbeddedPlatform::GetFriends() {
    return Call<std::vector<Profile>>(PlatformService::Social, [&] { return m_profiles.FriendsOf(m_playerId); });
}

void EmbeddedPlatform::ShowSocialModal(const std::string& playerId) {
    const std::optional<Profile> other = m_profiles.Find(playerId);
    // Refuses an unknown profile, a call while nobody is logged in, and the player's own profile.
    if (!other || m_playerId.empty() || playerId == m_playerId) {
        Log::Warning("[Orvane] '{}' is nobody that '{}' could befriend", playerId, m_playerId);
        return;
    }
    Overlay().ShowSocial(*other);
}

void EmbeddedPlatform::ShowShareModal(const ShareContent& content) {
    Overlay().ShowShare(content);
}

void EmbeddedPlatform::LeaveBreadcrumb(const std::string& text) {
    m_breadcrumbs.Append([&](JsonWriter& json) { json.Write("breadcrumb", text); });
}

void EmbeddedPlatform::LogEvent(const TelemetryEvent& event) {
    m_telemetry.Append([&](JsonWriter& json) {
        // Events are also logged while nobody is logged in, with an empty player id.
        json.Write("player", m_playerId);
        json.Write("event", event.type);
        json.Write("number", event.number);
        json.Write("name", event.name);
        json.Write("type", event.checkpointType);
        json.Write("description", event.description);
    });
}

Profile EmbeddedPlatform::DefaultProfile() {
    const std::optional<Profile> last = m_profiles.LastUsed();
    return last ? *last : m_profiles.Add(m_profiles.SuggestHandle(), ProfileStore::Kind::Local);
}

void EmbeddedPlatform::SwitchPlayer(std::string playerId) {
    if (playerId == m_playerId) {
        return;
    }
    // From "" to "a" is AccessGained, from "a" to "b" PlayerSwitched, and from "a" to ""
    // AccessLost. Equal ids have returned above, so two empty ones never get here.
    const AccessChangeType type = playerId.empty()     ? AccessChangeType::AccessLost
                                  : m_playerId.empty() ? AccessChangeType::AccessGained
                                                       : AccessChangeType::PlayerSwitched;
    // Must be filled in before SetPlayer, which overwrites m_playerId and takes over playerId.
    const AccessChange change{type, m_playerId, playerId};
    SetPlayer(std::move(playerId));
    if (m_overlay) {
        m_overlay->CloseSheet();
    }
    // Comes last, so listeners already find the new player in place and the old player's sheet
    // closed.
    OnPlayerAccessChanged.Emit(change);
}

void EmbeddedPlatform::SetFriend(const std::string& playerId, const std::string& otherId, bool isFriend) {
    // No event is sent when SetFriends returns false.
    if (m_profiles.SetFriends(playerId, otherId, isFriend)) {
        (isFriend ? OnFriendAdded : OnFriendRemoved).Emit();
    }
}

OrvaneOverlay& EmbeddedPlatform::Overlay() {
    if (!m_overlay) {
        m_overlay = Template<OrvaneOverlay>("Orvane/Overlay").Instantiate();
        m_overlay->Object().MakePersistent();
    }
    return *m_overlay;
}

Reply<std::string> EmbeddedPlatform::LogIn() {
    // A player who is already logged in stays so without a new login being counted, so replies on
    // their way still arrive. OnPlayerAccessChanged is not emitted here; the caller learns the id
    // from the reply.
    if (m_playerId.empty()) {
        SetPlayer(DefaultProfile().playerId);
    }
    return m_playerId;
}

void EmbeddedPlatform::SetPlayer(std::string playerId) {
    if (!playerId.empty()) {
        m_profiles.MarkUsed(playerId);
    }
    m_playerId = std::move(playerId);
    // Logging out counts too, so a reply asked for before it is not delivered to whoever logs in
    // next.
    ++m_logins;
    // Replies that are on their way now never arrive, so what they carried must not count as seen.
    m_blobs.ForgetWhatWasSeen();
}

Reply<std::vector<BoardEntry>> EmbeddedPlatform::Standings(const std::string& board, Period period) const {
    // The store's empty result means an unknown board. A known board without scores gives an empty
    // list and no error.
    if (auto standings = m_boards.Standings(board, m_playerId, Now(), period)) {
        return std::move(*standings);
    }
    return Error{ErrorCode::kLeaderboardNotFound, fmt::format("There is no board '{}'", board)};
}

}  // namespace Tandwick::Orvane
