#include "Platform/Orvane/Embedded/BlobStore.h"

#include "Engine/Tasks/Worker.h"

namespace Tandwick::Orvane {

// An emptied slot keeps its row, so that revisions never repeat.
const char* const BlobStore::kSchema = R"(
    CREATE TABLE IF NOT EXISTS blobs (
        player TEXT NOT NULL REFERENCES profiles,
        slot TEXT NOT NULL,
        revision INTEGER NOT NULL,
        is_empty INTEGER NOT NULL,
        data BLOB NOT NULL,
        PRIMARY KEY (player, slot));
)";

BlobStore::~BlobStore() {
    FinishWriting();
}

BlobResult BlobStore::Read(const Slot& slot) {
    FinishWriting();
    Copy stored = Load(slot);
    if (const auto held = m_heldChanges.find(slot); held != m_heldChanges.end()) {
        return Hold(slot, held->second.blob, stored);
    }
    m_seenRevisions[slot] = stored.revision;
    return {.blob = std::move(stored.blob)};
}

// Only a conflict needs the stored blob, which may be years of progress, so it is read only then.
BlobResult BlobStore::Change(const Slot& slot, std::optional<Bytes> blob) {
    FinishWriting();
    const auto [holdsBlob, revision] = RevisionOf(slot);
    std::int64_t& seen = m_seenRevisions[slot];
    if (holdsBlob && revision != seen) {
        return Hold(slot, std::move(blob), Load(slot));
    }
    WriteLater(slot, std::move(blob), std::exchange(seen, revision + 1));
    m_heldChanges.erase(slot);
    return {};
}

void BlobStore::Resolve(const Slot& slot, ConflictResolution resolution) {
    FinishWriting();
    const auto held = m_heldChanges.extract(slot);
    if (!held) {
        return;
    }
    m_seenRevisions[slot] = held.mapped().remoteRevision;
    if (resolution == ConflictResolution::KeepLocal) {
        // Held once more if yet another revision has arrived since the conflict was reported.
        Change(slot, held.mapped().blob);
    }
}

std::optional<Bytes> BlobStore::ReadElsewhere(const Slot& slot) {
    FinishWriting();
    return Load(slot).blob;
}

void BlobStore::ChangeElsewhere(const Slot& slot, const std::optional<Bytes>& blob) {
    FinishWriting();
    Write(m_database, slot, blob);
}

void BlobStore::ForgetWhatWasSeen() {
    FinishWriting();
    m_seenRevisions.clear();
    m_heldChanges.clear();
}

void BlobStore::FinishWriting() {
    if (!m_writing) {
        return;
    }
    try {
        m_lastWrite.get();
    } catch (const Sqlite::Error&) {
        m_seenRevisions[m_writing->first] = m_writing->second;
    }
    m_writing.reset();
}

// Years of progress take SQLite a millisecond or two to copy into its pages, which the frame need not wait for. The
// connection is the platform's, which lets one thread use it at a time. On virtual clocks the write is made at once,
// as the frame would otherwise wait for it behind whatever the worker thread has yet to do.
void BlobStore::WriteLater(const Slot& slot, std::optional<Bytes> blob, std::int64_t seenBefore) {
    auto done = std::make_shared<std::promise<void>>();
    m_lastWrite = done->get_future().share();
    ++m_writesBegun;
    m_writing.emplace(slot, seenBefore);
    Worker::Job write = [&database = m_database, slot, blob = std::move(blob), done]() -> Worker::FollowUp {
        try {
            Write(database, slot, blob);
            done->set_value();
        } catch (...) {
            done->set_exception(std::current_exception());
        }
        return nullptr;
    };
    if (FramesWaitForWorker()) {
        write();
    } else {
        Runtime::Get<Worker>().Post(std::move(write));
    }
}

void BlobStore::Write(Sqlite::Database& database, const Slot& slot, const std::optional<Bytes>& blob) {
    database.Execute(
        "INSERT INTO blobs VALUES (?1, ?2, 1, ?3, ?4) "
        "ON CONFLICT DO UPDATE SET revision = revision + 1, is_empty = ?3, data = ?4",
        slot.playerId, slot.name, !blob, blob ? ByteSpan(*blob) : ByteSpan());
}

BlobStore::Copy BlobStore::Load(const Slot& slot) const {
    auto row = m_database.Query("SELECT revision, is_empty, data FROM blobs WHERE player = ? AND slot = ?",
                                slot.playerId, slot.name);
    if (!row.Step()) {
        return {};
    }
    return {.blob = row.Integer(1) != 0 ? std::nullopt : std::optional(row.Blob(2)), .revision = row.Integer(0)};
}

std::pair<bool, std::int64_t> BlobStore::RevisionOf(const Slot& slot) const {
    auto row = m_database.Query("SELECT revision, is_empty FROM blobs WHERE player = ? AND slot = ?", slot.playerId,
                                slot.name);
    if (!row.Step()) {
        return {false, 0};
    }
    return {row.Integer(1) == 0, row.Integer(0)};
}

BlobResult BlobStore::Hold(const Slot& slot, std::optional<Bytes> blob, const Copy& remote) {
    BlobConflict conflict{.local = blob.value_or(Bytes()), .remote = remote.blob.value_or(Bytes())};
    m_heldChanges[slot] = {std::move(blob), remote.revision};
    return {.conflict = std::move(conflict)};
}

}  // namespace Tandwick::Orvane
