#pragma once

#include <optional>

#include "Engine/Storage/Bytes.h"
#include "Engine/Storage/PieceGzip.h"
#include "Game/GameProgress/GameProgress.h"
#include "Modules/Storage/StoredText.h"

/// The cloud save's format: the gzip stream of one progress record's stored JSON.
namespace Tandwick::GameProgressEncoding {

Bytes Encode(const GameProgress& progress);
/// The same text from the record's stored one, on any thread, as the text's pieces never change. The pieces that
/// `compressor` kept from the last time are not compressed again, so the stream's bytes differ from the other's.
Bytes Encode(const StoredText& progressText, PieceGzip& compressor);
/// None for a blob that holds anything else, or too much.
std::optional<GameProgress> Decode(ByteSpan blob);

}  // namespace Tandwick::GameProgressEncoding
