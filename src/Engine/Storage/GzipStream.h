#pragma once

// For the storage's own sources only: it brings in zlib's names.

#include <new>

#define ZLIB_CONST
#include <zlib.h>

namespace Tandwick {

/// zlib's largest window, with a gzip wrapper: how `Gzip` writes and `Gunzip` reads.
inline constexpr int kGzipWindowBits = MAX_WBITS + 16;

/// Opens `zip` to compress as `Gzip` does, so that every compressor of the storage writes the same bytes.
inline void BeginGzip(z_stream& zip) {
    constexpr int kDefaultMemoryLevel = 8;
    if (deflateInit2(&zip, Z_BEST_SPEED, Z_DEFLATED, kGzipWindowBits, kDefaultMemoryLevel, Z_DEFAULT_STRATEGY) !=
        Z_OK) {
        throw std::bad_alloc();
    }
}

}  // namespace Tandwick
