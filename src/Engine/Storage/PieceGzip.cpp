#include "Engine/Storage/PieceGzip.h"

#include <new>

#define ZLIB_CONST
#include <zlib.h>

namespace Tandwick {
namespace {

/// Raw deflate, as the gzip wrapper is written here.
constexpr int kRawWindowBits = -MAX_WBITS;
constexpr int kDefaultMemoryLevel = 8;
/// What zlib writes at Z_BEST_SPEED: no modification time, the fastest method, and Unix.
constexpr std::uint8_t kHeader[] = {0x1f, 0x8b, 8, 0, 0, 0, 0, 0, 4, 3};
/// An empty last block of fixed codes, which ends the deflate stream.
constexpr std::uint8_t kLastBlock[] = {0x03, 0x00};

void AppendLittleEndian(Bytes& bytes, std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) {
        bytes.push_back(static_cast<std::uint8_t>(value >> shift));
    }
}

}  // namespace

struct PieceGzip::Stream {
    Stream() {
        if (deflateInit2(&zip, Z_BEST_SPEED, Z_DEFLATED, kRawWindowBits, kDefaultMemoryLevel, Z_DEFAULT_STRATEGY) !=
            Z_OK) {
            throw std::bad_alloc();
        }
    }
    ~Stream() { deflateEnd(&zip); }

    z_stream zip{};
};

PieceGzip::PieceGzip() : m_stream(std::make_unique<Stream>()) {}

PieceGzip::~PieceGzip() = default;

Bytes PieceGzip::Compress(const std::vector<Piece>& pieces) {
    Bytes stream(std::begin(kHeader), std::end(kHeader));
    unsigned long crc = crc32(0, nullptr, 0);
    std::uint64_t size = 0;
    const auto append = [&](const Deflated& deflated, std::size_t length) {
        stream.insert(stream.end(), deflated.bytes.begin(), deflated.bytes.end());
        crc = crc32_combine(crc, deflated.crc, static_cast<z_off_t>(length));
        size += length;
    };

    std::map<Name, Deflated> kept;
    std::string shortRun;
    const auto endShortRun = [&] {
        if (!shortRun.empty()) {
            append(Deflate(shortRun), shortRun.size());
            shortRun.clear();
        }
    };
    for (const Piece& piece : pieces) {
        if (piece.text.size() < kShortestKept) {
            shortRun += piece.text;
            continue;
        }
        endShortRun();
        const Name name(piece.text.data(), piece.text.size());
        auto found = kept.find(name);
        if (found == kept.end()) {
            auto earlier = m_kept.extract(name);
            if (earlier && earlier.mapped().owner == piece.owner) {
                found = kept.insert(std::move(earlier)).position;
            } else {
                Deflated deflated = Deflate(piece.text);
                deflated.owner = piece.owner;
                found = kept.emplace(name, std::move(deflated)).first;
            }
        }
        append(found->second, piece.text.size());
    }
    endShortRun();
    m_kept = std::move(kept);

    stream.insert(stream.end(), std::begin(kLastBlock), std::end(kLastBlock));
    AppendLittleEndian(stream, static_cast<std::uint32_t>(crc));
    AppendLittleEndian(stream, static_cast<std::uint32_t>(size));
    return stream;
}

// A sync flush ends the piece's blocks on a byte, and a reset forgets the piece, so that the next starts clean.
PieceGzip::Deflated PieceGzip::Deflate(std::string_view text) {
    z_stream& zip = m_stream->zip;
    deflateReset(&zip);
    Deflated deflated;
    deflated.crc = crc32(0, reinterpret_cast<const Bytef*>(text.data()), static_cast<uInt>(text.size()));
    deflated.bytes.resize(deflateBound(&zip, text.size()) + 16);
    zip.next_in = reinterpret_cast<const Bytef*>(text.data());
    zip.avail_in = static_cast<uInt>(text.size());
    zip.next_out = deflated.bytes.data();
    zip.avail_out = static_cast<uInt>(deflated.bytes.size());
    while (deflate(&zip, Z_SYNC_FLUSH) == Z_OK && zip.avail_out == 0) {
        const std::size_t written = deflated.bytes.size();
        deflated.bytes.resize(written * 2);
        zip.next_out = deflated.bytes.data() + written;
        zip.avail_out = static_cast<uInt>(deflated.bytes.size() - written);
    }
    deflated.bytes.resize(zip.total_out);
    return deflated;
}

}  // namespace Tandwick
