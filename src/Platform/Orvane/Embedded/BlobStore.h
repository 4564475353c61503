#pragma once

#include <compare>
#include <map>
#include <optional>
#include <string>

#include "Engine/Storage/Sqlite.h"
#include "Platform/Orvane/Records.h"

namespace Tandwick::Orvane {

/// The players' cloud slots. A slot counts its revisions, and this device may only change a revision that it has seen;
/// any other change is held back as a conflict.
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

    /// Reports the conflict again for as long as one is unresolved.
    BlobResult Read(const Slot& slot);
    /// Writes the blob, or with none empties the slot.
    BlobResult Change(const Slot& slot, std::optional<Bytes> blob);
    void Resolve(const Slot& slot, ConflictResolution resolution);

    /// Looks at and changes a slot the way another device would: this one does not get to see it.
    std::optional<Bytes> ReadElsewhere(const Slot& slot) const;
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

    Copy Load(const Slot& slot) const;
    /// Whether the slot holds a blob, and its revision.
    std::pair<bool, std::int64_t> RevisionOf(const Slot& slot) const;
    BlobResult Hold(const Slot& slot, std::optional<Bytes> blob, const Copy& remote);

    Sqlite::Database& m_database;
    // Kept for one run only, so that a device whose saves were wiped can never overwrite the cloud's unread.
    std::map<Slot, std::int64_t> m_seenRevisions;
    std::map<Slot, HeldChange> m_heldChanges;
};

}  // namespace Tandwick::Orvane
