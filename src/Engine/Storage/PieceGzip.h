#pragma once

#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "Engine/Storage/Bytes.h"

namespace Tandwick {

/// Makes the gzip stream of a text joined from pieces, byte for byte the one that `Gzip` makes of the joined text,
/// again and again as the text changes, without compressing again the front that did not change: it keeps the
/// compressor's state as it stood after a few of the last text's pieces, and goes on from the latest of those that
/// the new text still starts with. A compressor that is not told to flush writes the same bytes however its input
/// is divided. Not for two threads at once.
class PieceGzip {
public:
    struct Piece {
        /// Keeps the text alive while it is remembered, so that its address names it.
        std::shared_ptr<const void> owner;
        std::string_view text;
    };

    /// The most states kept, each some 270 KB beside the stream it had written, which states taken together share.
    static constexpr std::size_t kMostKept = 3;

    PieceGzip();
    ~PieceGzip();
    PieceGzip(const PieceGzip&) = delete;
    PieceGzip& operator=(const PieceGzip&) = delete;

    /// The stream of the pieces joined.
    Bytes Compress(const std::vector<Piece>& pieces);

    /// Bytes of the last text that were compressed, those after the state it went on from.
    std::size_t lastCompressedSize() const { return m_lastCompressedSize; }

private:
    struct Stream;
    /// The compressor after the first `pieceCount` pieces of the last text, and a stream that starts with what it
    /// wrote by then.
    struct Kept {
        std::shared_ptr<const Stream> stream;
        std::shared_ptr<const Bytes> written;
        std::size_t pieceCount = 0;
    };

    /// How many of the first pieces are those of the last text.
    std::size_t SamePiecesAtStart(const std::vector<Piece>& pieces) const;
    /// Where each kept state is wanted, in bytes of a text of `size` bytes whose last pieces start at `tailStart`.
    static std::array<std::size_t, kMostKept> WantedAt(std::size_t size, std::size_t tailStart);

    std::vector<Piece> m_pieces;
    /// One for each place in `WantedAt`, empty or not.
    std::array<Kept, kMostKept> m_kept;
    std::size_t m_lastCompressedSize = 0;
};

}  // namespace Tandwick
