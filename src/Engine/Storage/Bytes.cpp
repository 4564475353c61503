/*
 * Turns bytes into digests, Base64 text and gzip streams, and reads such streams back under a size
 * limit. Both gzip directions work on a zlib state that a guard ends on each way out, early
 * returns and exceptions included.
 */
#include "Engine/Storage/Bytes.h"

#include <array>
#include <memory>
#include <new>

#include <openssl/evp.h>
#include <openssl/sha.h>

#include "Engine/Storage/GzipStream.h"

namespace Tandwick {
namespace {

constexpr std::size_t kChunkSize = 4096;

using StreamGuard = std::unique_ptr<z_stream, int (*)(z_stream*)>;

}  // namespace

ByteSpan AsBytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

Bytes Sha1(ByteSpan data) {
    Bytes digest(SHA_DIGEST_LENGTH);
    SHA1(data.data(), data.size(), digest.data());
    return digest;
}

// Every three bytes, or part of three, become four characters: a 20-byte digest gives (20 + 2) / 3
// * 4 = 28.
std::string Base64(ByteSpan data) {
    // OpenSSL also writes a closing zero, for which a string always has room.
    std::string text((data.size() + 2) / 3 * 4, '\0');
    EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), data.data(), static_cast<int>(data.size()));
    return text;
}

Bytes Gzip(std::string_view text) {
    z_stream zip{.next_in = AsBytes(text).data(), .avail_in = static_cast<uInt>(text.size())};
    BeginGzip(zip);
    const StreamGuard guard(&zip, deflateEnd);

    // Asked after the state is set up, the bound counts the gzip wrapper too, so one finishing
    // call has room for everything.
    Bytes stream(deflateBound(&zip, text.size()));
    zip.next_out = stream.data();
    zip.avail_out = static_cast<uInt>(stream.size());
    deflate(&zip, Z_FINISH);
    stream.resize(zip.total_out);
    return stream;
}

std::optional<std::string> Gunzip(ByteSpan stream, std::size_t maxSize) {
    z_stream zip{.next_in = stream.data(), .avail_in = static_cast<uInt>(stream.size())};
    if (inflateInit2(&zip, kGzipWindowBits) != Z_OK) {
        throw std::bad_alloc();
    }
    const StreamGuard guard(&zip, inflateEnd);

    std::string text;
    std::array<char, kChunkSize> chunk;
    for (int status = Z_OK; status != Z_STREAM_END;) {
        zip.next_out = reinterpret_cast<Bytef*>(chunk.data());
        zip.avail_out = chunk.size();
        status = inflate(&zip, Z_NO_FLUSH);
        // Input that ends early leaves inflate unable to progress, which gives Z_BUF_ERROR and so
        // nothing instead of an endless loop. The size is checked before the chunk is appended, so
        // the text never outgrows the limit.
        if ((status != Z_OK && status != Z_STREAM_END) || zip.total_out > maxSize) {
            return std::nullopt;
        }
        text.append(chunk.data(), chunk.size() - zip.avail_out);
    }
    return text;
}

}  // namespace Tandwick
