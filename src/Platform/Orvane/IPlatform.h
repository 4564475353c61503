#pragma once

#include <string>
#include <vector>

#include "Engine/Core/Signal.h"
#include "Engine/Tasks/Task.h"
#include "Platform/Orvane/Records.h"
#include "Platform/Orvane/Reply.h"

namespace Tandwick::Orvane {

/// The game-service platform: who is playing, their cloud saves, boards and friends.
/// A call that returns a task is made for the player of that moment and completes on a later frame.
class IPlatform {
public:
    virtual ~IPlatform() = default;

    // Access

    /// Logs a player in and answers their id.
    virtual Task<Reply<std::string>> RequestPlayerAccess() = 0;
    virtual void ShowOrvaneAccessButton() = 0;
    virtual void HideOrvaneAccessButton() = 0;

    /// One of the platform's sheets has covered the game, or has left it again.
    Signal<> OnOrvaneUIShown;
    Signal<> OnOrvaneUIHidden;
    Signal<const AccessChange&> OnPlayerAccessChanged;

    // Profiles

    virtual Reply<Profile> GetCurrentProfile() = 0;
    virtual Task<Reply<>> SetPreferredLanguage(std::string localeCode) = 0;

    // Cloud saves

    virtual Task<Reply<BlobResult>> WritePlayerBlob(std::string slot, Bytes blob) = 0;
    virtual Task<Reply<BlobResult>> ReadPlayerBlob(std::string slot) = 0;
    virtual Task<Reply<BlobResult>> DeletePlayerBlob(std::string slot) = 0;
    virtual Task<Reply<>> ResolveConflict(std::string slot, ConflictResolution resolution) = 0;

    // Stats and leaderboards

    /// Tells the platform of a board. The game does so at start-up for each board that its configs name.
    virtual void DefineBoard(BoardDefinition board) = 0;
    virtual Task<Reply<>> SubmitStatRecordNow(StatRecord record) = 0;
    virtual Task<Reply<std::vector<BoardEntry>>> GetTopLeaderboardEntries(std::string board, int maxEntries,
                                                                          Period period) = 0;
    virtual Task<Reply<BoardEntry>> GetPlayerLeaderboardEntry(std::string board, Period period) = 0;
    /// Answers the number of players on the board.
    virtual Task<Reply<int>> GetLeaderboardInfo(std::string board, Period period) = 0;

    // Friends and sharing

    virtual Task<Reply<std::vector<Profile>>> GetFriends() = 0;
    /// Opens the sheet on which the player can befriend another.
    virtual void ShowSocialModal(const std::string& playerId) = 0;
    virtual void ShowShareModal(const ShareContent& content) = 0;

    Signal<> OnFriendAdded;
    Signal<> OnFriendRemoved;

    // Reports

    virtual void LeaveBreadcrumb(const std::string& text) = 0;
    virtual void LogEvent(const TelemetryEvent& event) = 0;
};

}  // namespace Tandwick::Orvane
