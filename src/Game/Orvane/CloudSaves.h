#pragma once

#include <string>

#include "Engine/Scene/Component.h"
#include "Engine/Storage/PieceGzip.h"
#include "Platform/Orvane/Records.h"
#include "Platform/Orvane/Reply.h"

namespace Tandwick {

class OrvaneController;
class PlayerProgress;

/// Mirrors the player's progress in a slot of the platform's, one operation at a time. Whatever the slot holds is
/// merged into the local copy, which then wins. An answer that comes after its player has left is ignored.
class CloudSaves final : public Component {
public:
    bool CloudSaveRestorationPending() const { return m_shouldRestoreProgress; }
    bool IsBusy() const { return m_operation.IsRunning(); }

    /// Skipped when busy: the next commit brings the slot up to date.
    void Save();
    /// Reads the slot as soon as it can, and goes on trying until that has worked.
    void Restore();
    /// Skipped when busy.
    void Clear();

private:
    using BlobReply = Orvane::Reply<Orvane::BlobResult>;

    void OnCreate() override;
    void OnUpdate() override;
    /// Every commit of a player's progress uploads it.
    void OnProgressCommitted();

    Task<> Upload(std::string playerId);
    Task<> Download(std::string playerId);
    Task<> Delete(std::string playerId);
    /// Says whether the slot now waits for that player's local copy.
    Task<bool> KeepLocalCopy(std::string playerId);

    bool IsPlaying(const std::string& playerId) const;
    const Orvane::BlobConflict* ConflictOf(const BlobReply& reply, const std::string& playerId) const;
    void MergeConflict(const Orvane::BlobConflict& conflict);
    bool MergeBlob(ByteSpan blob);

    Ref<OrvaneController> m_controller;
    PlayerProgress* m_player = nullptr;
    std::string m_slotName = "main_save";

    /// Keeps the compressor as it stood after the front of the last blob, which the next one mostly shares.
    std::shared_ptr<PieceGzip> m_compressor = std::make_shared<PieceGzip>();
    TaskHandle m_operation;
    bool m_shouldRestoreProgress = false;
    /// Seconds until the next attempt to restore.
    float m_restoreProgressTimer = 0.0f;

    COMPONENT(CloudSaves, Component, (m_controller, m_slotName))
};

}  // namespace Tandwick
