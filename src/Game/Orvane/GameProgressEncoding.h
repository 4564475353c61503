#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Engine/Storage/Bytes.h"
#include "Engine/Storage/PieceGzip.h"
#include "Game/GameProgress/GameProgress.h"
#include "Modules/Storage/StoredText.h"

/// The cloud save's format: the gzip stream of one progress record's stored JSON. Its first member may name the
/// player it belongs to, which readers that do not look for it pass over like any member they do not know.
namespace Tandwick::GameProgressEncoding {

/// A progress record as the cloud keeps it, and the player it belongs to: empty for a copy that names none.
struct CloudCopy {
    GameProgress progress;
    std::string playerId;
};

Bytes Encode(const GameProgress& progress, std::string_view playerId = {});
/// The same bytes from the record's stored text, on any thread, as the text's pieces never change. The front that
/// the text shares with the one that `compressor` was given last is not compressed again.
Bytes Encode(const StoredText& progressText, PieceGzip& compressor, std::string_view playerId = {});
/// None for a blob that holds anything else, or too much.
std::optional<CloudCopy> DecodeCopy(ByteSpan blob);
std::optional<GameProgress> Decode(ByteSpan blob);

}  // namespace Tandwick::GameProgressEncoding
