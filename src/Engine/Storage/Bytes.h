#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Tandwick {

using Bytes = std::vector<std::uint8_t>;
using ByteSpan = std::span<const std::uint8_t>;

ByteSpan AsBytes(std::string_view text);

Bytes Sha1(ByteSpan data);
std::string Base64(ByteSpan data);

/// Compresses into a gzip stream (RFC 1952).
Bytes Gzip(std::string_view text);
/// None when the stream is not gzip, is cut short, or holds more than `maxSize` bytes.
std::optional<std::string> Gunzip(ByteSpan stream, std::size_t maxSize);

}  // namespace Tandwick
