/*
 * Keeps a platform slot and the local progress in step. Commits start uploads, and a requested
 * restore is tried from OnUpdate until the slot has been read. One task handle covers uploads,
 * downloads and deletions, so a request made while one runs doesn't start another. Uploads and
 * downloads meet a conflict in the same order: merge both sides, announce it, tell the platform to
 * keep the local copy, and upload again. Each task carries the id it began with and checks it
 * after waiting, as the player may have changed.
 */
#include "Game/Orvane/CloudSaves.h"

#include "Engine/Tasks/Worker.h"

#include "Game/GameProgress/AllPlayersProgress.h"
#include "Game/GameProgress/PlayerProgress.h"
#include "Game/Orvane/Api/OrvaneApiExtensions.h"
#include "Game/Orvane/GameProgressEncoding.h"
#include "Game/Orvane/OrvaneController.h"
#include "Modules/EventBus/EventBus.h"
#include "Modules/ServiceLocator/Services.h"
#include "Modules/Storage/IStorage.h"

namespace Tandwick {
namespace {

using Orvane::IPlatform;
using OrvaneApiExtensions::CallPlatform;

constexpr float kSecondsBetweenRestores = 180.0f;

void LogOutcome(std::string_view operation, const std::optional<Orvane::Error>& error) {
    if (error) {
        Log::Info("{} error: {} ({})", operation, error->code, error->message);
    } else {
        Log::Info("{}: success", operation);
    }
}

}  // namespace

REGISTER_COMPONENT(CloudSaves);

void CloudSaves::OnCreate() {
    m_player = &Services::Get<PlayerProgress>();
    m_player->onCommitted.Connect(*this, &CloudSaves::OnProgressCommitted);
}

void CloudSaves::OnProgressCommitted() {
    // Save doesn't ask whether anyone is logged in, so the check here keeps commits made while
    // logged out from uploading.
    if (m_controller->IsLoggedIn()) {
        Save();
    }
}

void CloudSaves::Save() {
    if (!IsBusy()) {
        m_operation = Run(Upload(m_controller->PlayerId()));
    }
}

void CloudSaves::Restore() {
    m_shouldRestoreProgress = true;
    // If no download can start now, the zero stays and OnUpdate tries again on its first free
    // frame with a player logged in.
    m_restoreProgressTimer = 0.0f;
    if (!IsBusy() && m_controller->IsLoggedIn()) {
        m_operation = Run(Download(m_controller->PlayerId()));
    }
}

void CloudSaves::Clear() {
    if (!IsBusy() && m_controller->IsLoggedIn()) {
        m_operation = Run(Delete(m_controller->PlayerId()));
    }
}

void CloudSaves::OnUpdate() {
    if (IsBusy() || !m_shouldRestoreProgress || !m_controller->IsLoggedIn()) {
        return;
    }
    // Time spent busy or logged out isn't counted, as the return above comes first.
    m_restoreProgressTimer -= Time::Delta();
    if (m_restoreProgressTimer < 0.0f) {
        Restore();
    }
}

// Goes round again only after a conflict that was resolved, encoding the stored text anew each
// time. Other errors are logged and end it.
Task<> CloudSaves::Upload(std::string playerId) {
    bool isDue = true;
    while (isDue) {
        // Years of records take the encoder several milliseconds, which the frames after a commit need not spend.
        // The text is shared with the last commit's, whose pieces the worker may read while the record changes on,
        // and the compressor is used by one encoding at a time, as the upload waits for each.
        auto& everyone = Services::Get<IStorage>().GetRef<AllPlayersProgress>();
        std::function<Bytes()> encode = [text = everyone.StoredTextOf(playerId), compressor = m_compressor, playerId] {
            return GameProgressEncoding::Encode(*text, *compressor, playerId);
        };
        Task<Bytes> encoding = OnWorkerThread(std::move(encode));
        Bytes blob = co_await encoding;
        // The write names a slot but no player, so after a change of player this blob must not be
        // sent.
        if (!IsPlaying(playerId)) {
            co_return;
        }
        const BlobReply reply = co_await CallPlatform(&IPlatform::WritePlayerBlob, m_slotName, std::move(blob));
        LogOutcome("Cloud save", reply.error);
        const auto* conflict = ConflictOf(reply, playerId);
        if (!conflict) {
            break;
        }
        Log::Info("Cloud save conflict.");
        // Merging comes before the resolution, so what the remote side held is already in the
        // progress when the local copy is declared the winner.
        MergeConflict(*conflict);
        EventBus::Post(OnCloudSaveLoaded{});
        isDue = co_await KeepLocalCopy(playerId);
    }
}

Task<> CloudSaves::Download(std::string playerId) {
    // Set now, so that a player who arrives meanwhile can ask for an earlier turn.
    m_restoreProgressTimer = kSecondsBetweenRestores;
    const BlobReply reply = co_await CallPlatform(&IPlatform::ReadPlayerBlob, m_slotName);
    Log::Info("Cloud restoration task finished");
    if (reply.error) {
        LogOutcome("Cloud progress restoration", reply.error);
    }

    // A plain failure, or a player who has left, passes both branches and leaves the restore
    // pending for the next turn.
    if (const auto* conflict = ConflictOf(reply, playerId)) {
        Log::Info("Cloud progress restoration: conflict");
        MergeConflict(*conflict);
        // Both sides have been read by now, so the restore counts as done even if the resolution
        // below fails.
        m_shouldRestoreProgress = false;
        EventBus::Post(OnCloudSaveLoaded{});
        const bool isDue = co_await KeepLocalCopy(playerId);
        if (isDue) {
            // Awaited directly: this download still counts as the running operation, so Save would
            // do nothing.
            co_await Upload(playerId);
        }
    } else if (!reply.error && reply.data && IsPlaying(playerId)) {
        m_shouldRestoreProgress = false;
        // A slot without a blob also completes the restore, but nothing is merged or announced.
        if (reply.data->blob) {
            LogOutcome("Cloud progress restoration", reply.error);
            MergeBlob(*reply.data->blob);
            EventBus::Post(OnCloudSaveLoaded{});
        }
    }
}

Task<> CloudSaves::Delete(std::string playerId) {
    const BlobReply reply = co_await CallPlatform(&IPlatform::DeletePlayerBlob, m_slotName);
    LogOutcome("Clear progress", reply.error);
    // Here a conflict isn't merged. It is settled for the local copy, which is then uploaded.
    if (!ConflictOf(reply, playerId)) {
        co_return;
    }
    const bool isDue = co_await KeepLocalCopy(playerId);
    if (isDue) {
        co_await Upload(playerId);
    }
}

Task<bool> CloudSaves::KeepLocalCopy(std::string playerId) {
    const auto reply =
        co_await CallPlatform(&IPlatform::ResolveConflict, m_slotName, Orvane::ConflictResolution::KeepLocal);
    if (reply.error) {
        Log::Info("Conflict resolution error = {}", reply.error->code);
        co_return false;
    }
    Log::Info("Conflict resolution: success");
    // The platform has settled the conflict either way, but the caller may go on only if the same
    // player is still there.
    co_return IsPlaying(playerId);
}

bool CloudSaves::IsPlaying(const std::string& playerId) const {
    return m_controller->IsLoggedIn() && m_controller->PlayerId() == playerId;
}

const Orvane::BlobConflict* CloudSaves::ConflictOf(const BlobReply& reply, const std::string& playerId) const {
    // Points into the reply, which must outlive its use. A conflict that arrives after its player
    // has left counts as none.
    return reply.data && reply.data->conflict && IsPlaying(playerId) ? &*reply.data->conflict : nullptr;
}

void CloudSaves::MergeConflict(const Orvane::BlobConflict& conflict) {
    Log::Info("Resolving conflict");
    for (const auto& [side, blob] : {std::pair("local", &conflict.local), std::pair("remote", &conflict.remote)}) {
        // An empty side has nothing to merge, and one that can't be decoded doesn't stop the
        // other.
        if (!blob->empty() && !MergeBlob(*blob)) {
            Log::Warning("Conflict: Failed to decode `{}` progress, blob size = {}", side, blob->size());
        }
    }
}

bool CloudSaves::MergeBlob(ByteSpan blob) {
    std::optional<GameProgressEncoding::CloudCopy> copy = GameProgressEncoding::DecodeCopy(blob);
    if (!copy) {
        return false;
    }
    // A copy that names no player comes from an earlier version, which wrote only its own player's.
    if (!copy->playerId.empty() && copy->playerId != m_controller->PlayerId()) {
        Log::Warning("The cloud copy belongs to the player {} and not to {}, who is playing; it is not merged.",
                     copy->playerId, m_controller->PlayerId());
        // True because the blob was readable; false would make MergeConflict report a decoding
        // failure.
        return true;
    }
    m_player->GetProgress().Merge(std::move(copy->progress));
    return true;
}

}  // namespace Tandwick
