#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Core/Runtime.h"
#include "Platform/JsonLinesFile.h"
#include "Platform/Orvane/Embedded/BlobStore.h"
#include "Platform/Orvane/Embedded/BoardStore.h"
#include "Platform/Orvane/Embedded/ProfileStore.h"
#include "Platform/Orvane/IPlatform.h"
#include "Platform/ServiceConditions.h"

namespace Tandwick::Orvane {

class OrvaneOverlay;

/// The platform that players run on. It lives in a file of its own in the data folder and needs no network; the
/// profiles of one machine share its boards and can be friends.
class EmbeddedPlatform final : public IPlatform, public System {
public:
    static EmbeddedPlatform& Get() { return Runtime::Get<EmbeddedPlatform>(); }

    EmbeddedPlatform();

    /// Logs in the default profile, unless somebody is playing.
    Task<Reply<std::string>> RequestPlayerAccess() override;
    void ShowOrvaneAccessButton() override;
    void HideOrvaneAccessButton() override;

    Reply<Profile> GetCurrentProfile() override;
    Task<Reply<>> SetPreferredLanguage(std::string localeCode) override;

    Task<Reply<BlobResult>> WritePlayerBlob(std::string slot, Bytes blob) override;
    Task<Reply<BlobResult>> ReadPlayerBlob(std::string slot) override;
    Task<Reply<BlobResult>> DeletePlayerBlob(std::string slot) override;
    Task<Reply<>> ResolveConflict(std::string slot, ConflictResolution resolution) override;

    void DefineBoard(BoardDefinition board) override;
    Task<Reply<>> SubmitStatRecordNow(StatRecord record) override;
    Task<Reply<std::vector<BoardEntry>>> GetTopLeaderboardEntries(std::string board, int maxEntries,
                                                                  Period period) override;
    Task<Reply<BoardEntry>> GetPlayerLeaderboardEntry(std::string board, Period period) override;
    Task<Reply<int>> GetLeaderboardInfo(std::string board, Period period) override;

    Task<Reply<std::vector<Profile>>> GetFriends() override;
    void ShowSocialModal(const std::string& playerId) override;
    void ShowShareModal(const ShareContent& content) override;

    void LeaveBreadcrumb(const std::string& text) override;
    void LogEvent(const TelemetryEvent& event) override;

    // For the platform's own sheets, and for scripts.

    /// Empty while nobody is logged in.
    const std::string& playerId() const { return m_playerId; }
    /// Whoever played last. The first launch makes a profile.
    Profile DefaultProfile();
    /// Lets another local profile play or, given an empty id, nobody.
    void SwitchPlayer(std::string playerId);
    /// Makes or ends a friendship, and tells the game.
    void SetFriend(const std::string& playerId, const std::string& otherId, bool isFriend);

    ProfileStore& profiles() { return m_profiles; }
    BlobStore& blobs() { return m_blobs; }
    BoardStore& boards() { return m_boards; }

private:
    template <class T>
    Reply<T> Attempt(PlatformService service, const std::function<Reply<T>()>& operation);
    template <class T>
    Task<Reply<T>> Call(PlatformService service, const std::function<Reply<T>()>& operation);
    template <class T>
    Task<Reply<T>> Deliver(PlatformService service, Reply<T> reply);
    template <class T>
    Task<Reply<T>> CallWritingBlob(const std::function<Reply<T>()>& operation);
    template <class T>
    Task<Reply<T>> DeliverWritten(Reply<T> reply, std::shared_future<void> write);

    OrvaneOverlay& Overlay();
    Reply<std::string> LogIn();
    void SetPlayer(std::string playerId);
    Reply<std::vector<BoardEntry>> Standings(const std::string& board, Period period) const;

    Sqlite::Database m_database;
    ProfileStore m_profiles{m_database};
    BlobStore m_blobs{m_database};
    BoardStore m_boards{m_database};
    JsonLinesFile m_telemetry{"telemetry.jsonl"};
    JsonLinesFile m_breadcrumbs{"breadcrumbs.jsonl"};
    /// Made when it is first needed.
    Ref<OrvaneOverlay> m_overlay;
    std::string m_playerId;
    /// Counts the changes of player. A reply is delivered only within the login that asked for it.
    int m_logins = 0;
};

}  // namespace Tandwick::Orvane
