#pragma once

#include <compare>
#include <future>
#include <map>
#include <optional>
#include <string>

#include "Engine/Storage/Sqlite.h"
#include "Platform/Orvane/Records.h"

namespace Tandwick::Orvane {

/// The players' cloud slots. A slot counts its revisions, and this device may only change a revision that it has seen;
/// any other change is held back as a conflict. This device's writes go to the database on the worker thread, one at a
/// time: whatever looks at the slots next waits for the write in progress.
class BlobStore {
public:
    /// One slot of one player.
    struct Slot {
        std::string playerId;
        std::string name;

        auto operator<=>(const Slot&) const = default;
    };

    static const char* const kSchema;

    explicit BlobStore(Sqlite::Database& database) : m_database(database) {}
    ~BlobStore();
    BlobStore(const BlobStore&) = delete;
    BlobStore& operator=(const BlobStore&) = delete;

    /// Reports the conflict again for as long as one is unresolved.
    BlobResult Read(const Slot& slot);
    /// Writes the blob, or with none empties the slot. The write itself finishes later: see LastWrite.
    BlobResult Change(const Slot& slot, std::optional<Bytes> blob);
    /// The write that Change began last, which throws Sqlite::Error if it failed, and how many it has begun.
    std::shared_future<void> LastWrite() const { return m_lastWrite; }
    int WritesBegun() const { return m_writesBegun; }
    void Resolve(const Slot& slot, ConflictResolution resolution);

    /// Looks at and changes a slot the way another device would: this one does not get to see it.
    std::optional<Bytes> ReadElsewhere(const Slot& slot);
    void ChangeElsewhere(const Slot& slot, const std::optional<Bytes>& blob);

    /// Starts over as a device that has seen nothing.
    void ForgetWhatWasSeen();

private:
    struct Copy {
        std::optional<Bytes> blob;
        std::int64_t revision = 0;
    };

    /// A change that waits for a resolution, and the revision that it ran into.
    struct HeldChange {
        std::optional<Bytes> blob;
        std::int64_t remoteRevision = 0;
    };

    /// Lets the write in progress finish. One that failed leaves the slot as this device last saw it.
    void FinishWriting();
    void WriteLater(const Slot& slot, std::optional<Bytes> blob, std::int64_t seenBefore);
    static void Write(Sqlite::Database& database, const Slot& slot, const std::optional<Bytes>& blob);

    Copy Load(const Slot& slot) const;
    /// Whether the slot holds a blob, and its revision.
    std::pair<bool, std::int64_t> RevisionOf(const Slot& slot) const;
    BlobResult Hold(const Slot& slot, std::optional<Bytes> blob, const Copy& remote);

    Sqlite::Database& m_database;
    // Kept for one run only, so that a device whose saves were wiped can never overwrite the cloud's unread.
    std::map<Slot, std::int64_t> m_seenRevisions;
    std::map<Slot, HeldChange> m_heldChanges;
    std::shared_future<void> m_lastWrite;
    int m_writesBegun = 0;
    /// The slot of the write in progress, and the revision that this device had seen of it before.
    std::optional<std::pair<Slot, std::int64_t>> m_writing;
};

}  // namespace Tandwick::Orvane
