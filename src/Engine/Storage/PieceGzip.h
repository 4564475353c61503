#pragma once

#include <map>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "Engine/Storage/Bytes.h"

namespace Tandwick {

/// Makes gzip streams (RFC 1952) of texts that are joined from pieces which never change, and keeps each long piece
/// compressed on its own, so that the next text made mostly of the same pieces compresses only the new ones. Each
/// piece is a run of deflate blocks that refers to nothing before it, so any gzip reader reads the whole as one.
/// Not for two threads at once.
class PieceGzip {
public:
    struct Piece {
        /// Keeps the text alive while it is kept compressed, so that its address names it.
        std::shared_ptr<const void> owner;
        std::string_view text;
    };

    /// Pieces shorter than this go in with their neighbours, and are not kept.
    static constexpr std::size_t kShortestKept = 512;

    PieceGzip();
    ~PieceGzip();
    PieceGzip(const PieceGzip&) = delete;
    PieceGzip& operator=(const PieceGzip&) = delete;

    /// The stream of the pieces joined. Of those kept so far, it keeps the ones it used.
    Bytes Compress(const std::vector<Piece>& pieces);

private:
    struct Deflated {
        std::shared_ptr<const void> owner;
        Bytes bytes;
        unsigned long crc = 0;
    };

    using Name = std::pair<const char*, std::size_t>;

    Deflated Deflate(std::string_view text);

    struct Stream;
    std::unique_ptr<Stream> m_stream;
    std::map<Name, Deflated> m_kept;
};

}  // namespace Tandwick
