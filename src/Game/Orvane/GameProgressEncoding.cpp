/*
 * Turns a progress record into a compressed JSON blob and back, with the owner's id placed in
 * front. One encoder starts from the record itself, the other from stored pieces of text, so that
 * the compressor can reuse the front shared with its previous input. Decoding unpacks within a
 * size limit, parses, and gives nothing when the parser rejects the text.
 */
#include "Game/Orvane/GameProgressEncoding.h"

#include "Engine/Core/Log.h"
#include "Engine/Data/Codec.h"

namespace Tandwick::GameProgressEncoding {
namespace {

// 32 MiB of unpacked text, which bounds what a small blob can grow into.
constexpr std::size_t kLongestText = 32 * 1024 * 1024;
constexpr std::size_t kLongestTextLogged = 1024;
constexpr std::string_view kPlayerIdKey = "playerId";

std::optional<CloudCopy> Parse(const std::string& text) {
    try {
        const JsonDocument document(text, JsonStyle::Stored, "the cloud copy");
        const JsonReader root = document.Root();
        if (root.IsNull()) {
            // JSON null parses without an error but holds no record, so it counts as unreadable.
            return std::nullopt;
        }
        CloudCopy copy;
        root.Read(copy.progress);
        // A missing id leaves the field empty, which is how CloudSaves recognises a copy without
        // an owner.
        if (const std::optional<JsonReader> owner = root.IsObject() ? root.Find(kPlayerIdKey) : std::nullopt) {
            copy.playerId = owner->String();
        }
        return copy;
    } catch (const DataError&) {
        return std::nullopt;
    }
}

/// The record's text with the player's id as its first member.
std::string Named(std::string text, std::string_view playerId) {
    if (playerId.empty() || !text.starts_with('{')) {
        return text;
    }
    JsonWriter member(JsonStyle::Stored);
    member.Key(kPlayerIdKey);
    member.String(playerId);
    // Inserted right after the brace. "{}" has no member to follow, so it gets no comma; '{"a":1}'
    // gets one before "a".
    text.insert(1, member.TakeText() + (text == "{}" ? "" : ","));
    return text;
}

}  // namespace

Bytes Encode(const GameProgress& progress, std::string_view playerId) {
    return Gzip(Named(ToJson(progress), playerId));
}

Bytes Encode(const StoredText& progressText, PieceGzip& compressor, std::string_view playerId) {
    std::vector<PieceGzip::Piece> pieces;
    // The owner travels with each view, so the text stays alive while the compressor reads it.
    for (StoredText::Part& part : progressText.Parts()) {
        if (!part.text.empty()) {
            pieces.push_back({std::move(part.owner), part.text});
        }
    }
    // The player's id comes first, in a piece of its own that takes the record's opening brace.
    if (!playerId.empty() && !pieces.empty() && pieces.front().text.starts_with('{')) {
        const bool isEmpty = pieces.size() == 1 && pieces.front().text == "{}";
        // For a record with members, Named sees a lone "{" and returns the brace, the id and a
        // comma, ready for the remaining text.
        auto opening = std::make_shared<const std::string>(Named(isEmpty ? "{}" : "{", playerId));
        if (isEmpty) {
            pieces.clear();
        } else {
            // The opening already has the brace. Only the view is shortened; the shared text stays
            // as it is.
            pieces.front().text.remove_prefix(1);
        }
        // Taken before the pointer is moved away. The view stays valid because the piece then owns
        // the same string.
        const std::string_view text = *opening;
        pieces.insert(pieces.begin(), {std::move(opening), text});
    }
    return compressor.Compress(pieces);
}

std::optional<CloudCopy> DecodeCopy(ByteSpan blob) {
    // A blob that can't be unpacked goes on as empty text, so the failure is reported in one place
    // below.
    const std::string text = Gunzip(blob, kLongestText).value_or("");
    std::optional<CloudCopy> copy = Parse(text);
    // An empty blob isn't logged as an error. For others the log shows at most the first 1024
    // bytes of text.
    if (!copy && !blob.empty()) {
        Log::Error("Failed to decode GameProgress\n {}", text.substr(0, kLongestTextLogged));
    }
    return copy;
}

std::optional<GameProgress> Decode(ByteSpan blob) {
    std::optional<CloudCopy> copy = DecodeCopy(blob);
    return copy ? std::optional(std::move(copy->progress)) : std::nullopt;
}

}  // namespace Tandwick::GameProgressEncoding
