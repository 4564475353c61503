#include "Engine/Storage/PieceGzip.h"

#include <algorithm>
#include <new>
#include <stdexcept>

#include <fmt/format.h>

#include "Engine/Storage/GzipStream.h"

namespace Tandwick {
namespace {

/// The pieces at the end of a text that change most often: a record's newest entries and the members after them.
constexpr std::size_t kTailPieces = 2;
constexpr std::size_t kLeastOutputRoom = 16 * 1024;

bool IsSame(const PieceGzip::Piece& earlier, const PieceGzip::Piece& piece) {
    if (!earlier.owner) {
        // Its bytes may be gone.
        return false;
    }
    const bool isSameBytes = earlier.text.data() == piece.text.data() && earlier.text.size() == piece.text.size();
    return isSameBytes || earlier.text == piece.text;
}

}  // namespace

/// A compressor that stays where it was made, as zlib's state points back at it.
struct PieceGzip::Stream {
    /// As `Gzip` begins, whose bytes these streams repeat.
    Stream() { BeginGzip(zip); }
    /// The same state, from which either can go on alike.
    explicit Stream(const Stream& other) {
        if (deflateCopy(&zip, const_cast<z_stream*>(&other.zip)) != Z_OK) {
            throw std::bad_alloc();
        }
    }
    Stream& operator=(const Stream&) = delete;
    ~Stream() { deflateEnd(&zip); }

    /// Compresses the text onto the end of `stream`, whose first `zip.total_out` bytes it wrote before.
    void Deflate(std::string_view text, Bytes& stream, int flush) {
        zip.next_in = AsBytes(text).data();
        zip.avail_in = static_cast<uInt>(text.size());
        for (;;) {
            // Into the room reserved, or into more, which the vector makes as it grows.
            if (stream.size() - zip.total_out < kLeastOutputRoom) {
                stream.resize(std::max<std::size_t>(stream.capacity(), zip.total_out + kLeastOutputRoom));
            }
            zip.next_out = stream.data() + zip.total_out;
            zip.avail_out = static_cast<uInt>(stream.size() - zip.total_out);
            const int status = deflate(&zip, flush);
            if (status != Z_OK && status != Z_BUF_ERROR && status != Z_STREAM_END) {
                throw std::runtime_error(fmt::format("The compressor failed ({}).", status));
            }
            if (flush == Z_FINISH ? status == Z_STREAM_END : zip.avail_in == 0) {
                break;
            }
        }
    }

    z_stream zip{};
};

PieceGzip::PieceGzip() = default;

PieceGzip::~PieceGzip() = default;

Bytes PieceGzip::Compress(const std::vector<Piece>& pieces) {
    std::vector<std::size_t> starts{0};
    for (const Piece& piece : pieces) {
        starts.push_back(starts.back() + piece.text.size());
    }
    const std::size_t size = starts.back();
    const std::array<std::size_t, kMostKept> wanted =
        WantedAt(size, starts[pieces.size() - std::min(kTailPieces, pieces.size())]);

    // Of the states that saw only what this text starts with, the latest.
    const std::size_t samePieces = SamePiecesAtStart(pieces);
    const Kept* from = nullptr;
    for (Kept& kept : m_kept) {
        if (kept.stream && kept.pieceCount > samePieces) {
            kept = {};
        } else if (kept.stream && (!from || kept.pieceCount > from->pieceCount)) {
            from = &kept;
        }
    }
    auto stream = from ? std::make_shared<Stream>(*from->stream) : std::make_shared<Stream>();
    const std::size_t first = from ? from->pieceCount : 0;
    Bytes bytes;
    bytes.reserve(stream->zip.total_out + deflateBound(&stream->zip, size - starts[first]) + kLeastOutputRoom);
    if (from) {
        bytes.assign(from->written->begin(),
                     from->written->begin() + static_cast<std::ptrdiff_t>(stream->zip.total_out));
    }
    // The states taken from here on are of the new text, which an unfinished compression leaves unknown.
    m_pieces.clear();

    std::vector<std::size_t> takenAt;
    for (std::size_t index = first; index < pieces.size(); ++index) {
        std::shared_ptr<Stream> keptHere;
        for (std::size_t place = 0; place < wanted.size() && index > first; ++place) {
            // The first place of the text at or past the one wanted, and not merely the first of this compression.
            const bool isWantedHere = starts[index] >= wanted[place] && starts[index - 1] < wanted[place];
            if (isWantedHere) {
                keptHere = keptHere ? keptHere : std::make_shared<Stream>(*stream);
                m_kept[place] = {keptHere, nullptr, index};
                takenAt.push_back(place);
            }
        }
        stream->Deflate(pieces[index].text, bytes, Z_NO_FLUSH);
    }
    stream->Deflate({}, bytes, Z_FINISH);
    bytes.resize(stream->zip.total_out);

    // Only when the states change is the stream copied, so that a compression from the tail copies its front once.
    if (!takenAt.empty()) {
        const auto written = std::make_shared<const Bytes>(bytes);
        for (const std::size_t place : takenAt) {
            m_kept[place].written = written;
        }
    }
    m_pieces = pieces;
    m_lastCompressedSize = size - starts[first];
    return bytes;
}

std::size_t PieceGzip::SamePiecesAtStart(const std::vector<Piece>& pieces) const {
    const std::size_t count = std::min(pieces.size(), m_pieces.size());
    std::size_t same = 0;
    while (same < count && IsSame(m_pieces[same], pieces[same])) {
        ++same;
    }
    return same;
}

// Halfway and three quarters of the way bound what a change further back costs; the tail's is the usual change.
std::array<std::size_t, PieceGzip::kMostKept> PieceGzip::WantedAt(std::size_t size, std::size_t tailStart) {
    return {size / 2, size / 4 * 3, tailStart};
}

}  // namespace Tandwick
