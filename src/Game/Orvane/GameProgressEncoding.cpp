#include "Game/Orvane/GameProgressEncoding.h"

#include "Engine/Core/Log.h"
#include "Engine/Data/Codec.h"

namespace Tandwick::GameProgressEncoding {
namespace {

constexpr std::size_t kLongestText = 32 * 1024 * 1024;
constexpr std::size_t kLongestTextLogged = 1024;

std::optional<GameProgress> Parse(const std::string& text) {
    try {
        return FromJson<std::optional<GameProgress>>(text);
    } catch (const DataError&) {
        return std::nullopt;
    }
}

}  // namespace

Bytes Encode(const GameProgress& progress) {
    return Gzip(ToJson(progress));
}

Bytes Encode(const StoredText& progressText, PieceGzip& compressor) {
    std::vector<PieceGzip::Piece> pieces;
    for (StoredText::Part& part : progressText.Parts()) {
        pieces.push_back({std::move(part.owner), part.text});
    }
    return compressor.Compress(pieces);
}

std::optional<GameProgress> Decode(ByteSpan blob) {
    const std::string text = Gunzip(blob, kLongestText).value_or("");
    std::optional<GameProgress> progress = Parse(text);
    if (!progress && !blob.empty()) {
        Log::Error("Failed to decode GameProgress\n {}", text.substr(0, kLongestTextLogged));
    }
    return progress;
}

}  // namespace Tandwick::GameProgressEncoding
