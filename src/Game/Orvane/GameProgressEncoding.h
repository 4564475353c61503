#pragma once

#include <optional>

#include "Engine/Storage/Bytes.h"
#include "Game/GameProgress/GameProgress.h"
#include "Modules/Storage/StoredText.h"

/// The cloud save's format: the gzip stream of one progress record's stored JSON.
namespace Tandwick::GameProgressEncoding {

Bytes Encode(const GameProgress& progress);
/// The same from the record's stored text; safe on any thread, as the text's pieces never change.
Bytes Encode(const StoredText& progressText);
/// None for a blob that holds anything else, or too much.
std::optional<GameProgress> Decode(ByteSpan blob);

}  // namespace Tandwick::GameProgressEncoding
