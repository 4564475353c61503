/*
 * Checks hashing, Base64 and gzip on plain bytes, and then that PieceGzip, which takes a text as a
 * list of pieces, gives the same bytes as one Gzip over the joined text. The helpers build a long
 * JSON text out of separately owned strings, so that one piece can be replaced without touching
 * the others. One test cuts a single text at random places; another changes pieces between calls
 * on one compressor and measures how much was compressed again.
 */
#include "Engine/Storage/Bytes.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <functional>

#include "Engine/Core/Random.h"
#include "Engine/Storage/PieceGzip.h"

namespace Tandwick {
namespace {

TEST(Bytes, HashesToKnownText) {
    EXPECT_EQ(Base64(Sha1(AsBytes("abc"))), "qZk+NkcGgWq6PiVxeFDCbJzQ2J0=");
    // The one byte, 0x66, splits into the six-bit values 25 and 32, hence Z and g, and two padding
    // signs fill up the group of four.
    EXPECT_EQ(Base64(AsBytes("f")), "Zg==");
    EXPECT_EQ(Base64({}), "");
}

TEST(Bytes, GunzipGivesBackOnlyWholeStreamsWithinTheLimit) {
    const std::string text(100'000, 'x');
    const Bytes stream = Gzip(text);

    EXPECT_EQ(Gunzip(stream, text.size()), text);
    EXPECT_EQ(Gunzip(Gzip(""), 0), "");
    EXPECT_FALSE(Gunzip(stream, text.size() - 1));
    // The byte cut off is the last of the gzip trailer, so the compressed data itself is complete
    // and the stream must still be refused.
    EXPECT_FALSE(Gunzip(ByteSpan(stream).first(stream.size() - 1), text.size()));
    EXPECT_FALSE(Gunzip(AsBytes("plain text"), text.size()));
    EXPECT_FALSE(Gunzip({}, text.size()));
}

std::shared_ptr<const std::string> Owned(std::string text) {
    return std::make_shared<const std::string>(std::move(text));
}

PieceGzip::Piece PieceOf(std::shared_ptr<const std::string> text) {
    // The view is taken before the move empties the pointer. It stays valid afterwards because
    // only the ownership moves, not the string.
    const std::string_view view = *text;
    return {std::move(text), view};
}

std::string Joined(const std::vector<PieceGzip::Piece>& pieces) {
    std::string text;
    for (const PieceGzip::Piece& piece : pieces) {
        text += piece.text;
    }
    return text;
}

/// A record's text as it is stored: an opening, a piece for each month of daily entries, no two alike, and the
/// members after them.
std::vector<PieceGzip::Piece> MonthsOf(int years, RandomGenerator& random) {
    std::vector<PieceGzip::Piece> pieces{PieceOf(Owned(R"({"playerId":"p-1","levels":{)"))};
    for (int month = 0; month < years * 12; ++month) {
        std::string days;
        for (int day = 1; day <= 30; ++day) {
            // Only month 0 with day 1 adds up to 1, so every other day starts with a comma and the
            // pieces join into one list. Month 14, day 3 becomes 2025_03_03. Each month gets 30
            // days, February too.
            days +=
                fmt::format(R"({}"{}_{:02}_{:02}":{{"any":{{"completed":true,"starsTotal":10,"starsCollected":{}}},)"
                            R"("attemptsTotal":{},"bestScore":{{"completionTime":{}}}}})",
                            month + day == 1 ? "" : ",", 2024 + month / 12, month % 12 + 1, day, random.Range(0, 11),
                            random.Range(1, 40), random.Range(1.0f, 60.0f));
        }
        pieces.push_back(PieceOf(Owned(std::move(days))));
    }
    pieces.push_back(PieceOf(Owned(R"(},"m_progressVersion":6,"starSkinId":3})")));
    return pieces;
}

// The bytes of one pass of Gzip over the whole text, however the text is cut into pieces, and whatever the text
// shares with the one before.
TEST(Bytes, PieceGzipWritesTheBytesOfGzipOverTheWholeText) {
    RandomGenerator random(11);
    const std::vector<PieceGzip::Piece> months = MonthsOf(3, random);
    const std::string text = Joined(months);
    const Bytes whole = Gzip(text);

    PieceGzip compressor;
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE(round);
        std::vector<PieceGzip::Piece> pieces;
        const auto owner = Owned(text);
        for (std::size_t at = 0; at < text.size();) {
            // Odd rounds cut small pieces, even rounds far larger ones. The minimum ends the last
            // piece exactly where the text ends.
            const auto length = std::min<std::size_t>(random.Range(1, round % 2 ? 300 : 70'000), text.size() - at);
            pieces.push_back({owner, std::string_view(*owner).substr(at, length)});
            at += length;
        }
        // This compressor carries state over from the round before, while the new one below has
        // none; both must agree with the single pass.
        EXPECT_EQ(compressor.Compress(pieces), whole);
        EXPECT_EQ(PieceGzip().Compress(pieces), whole);
    }
    EXPECT_EQ(PieceGzip().Compress({}), Gzip(""));
}

// Each text compressed after another is held to a fresh Gzip of it, and only what follows the front that the two
// share is compressed again, or the text after the last kept place before a change further back.
TEST(Bytes, PieceGzipCompressesAgainOnlyWhatChanged) {
    RandomGenerator random(5);
    std::vector<PieceGzip::Piece> pieces = MonthsOf(20, random);
    const auto change = [&](std::size_t index, std::string text) { pieces[index] = PieceOf(Owned(std::move(text))); };
    const auto copyOf = [&](std::size_t index) { change(index, std::string(pieces[index].text)); };
    // Stays 241, for 240 months between the opening and the closing members. Once the case of a
    // new month has inserted its piece, index 241 is that month and the closing members stand at
    // 242. The changes further back fall on 216, 160 and 80.
    const std::size_t last = pieces.size() - 1;
    // Keeps the bytes of piece 1 alive after the piece gives up its owner, so that its view can
    // still be read.
    std::shared_ptr<const void> unowned;
    struct Case {
        const char* name;
        std::function<void()> change;
        /// Of the text's bytes.
        double leastCompressed = 0.0;
        double mostCompressed = 0.01;
    };
    // The order matters: each change works on the pieces that the earlier ones left, and the same
    // compressor sees them all.
    const std::vector<Case> cases = {
        {"the first text", [] {}, 1.0, 1.0},
        {"the same pieces", [] {}},
        {"the members after the months", [&] { change(last, R"(},"m_progressVersion":6,"starSkinId":4})"); }},
        {"the newest month", [&] { change(last - 1, std::string(pieces[last - 1].text) + R"(,"2044_08_01":{})"); }},
        {"a new month", [&] { pieces.insert(pieces.end() - 1, PieceOf(Owned(R"(,"2044_09_01":{})"))); }},
        {"a month at nine tenths", [&] { change(last / 10 * 9, R"(,"2042_01_01":{})"); }, 0.1, 0.25},
        {"a month at two thirds", [&] { change(last / 3 * 2, R"(,"2037_01_01":{})"); }, 0.3, 0.5},
        {"a month a third of the way", [&] { change(last / 3, R"(,"2030_01_01":{})"); }, 1.0, 1.0},
        {"the newest month again", [&] { change(last, R"(,"2044_09_01":{"hintUsed":true})"); }},
        {"pieces made again with the same bytes",
         [&] {
             copyOf(0);
             copyOf(5);
             copyOf(last);
         }},
        {"a piece without an owner", [&] { unowned = std::exchange(pieces[1].owner, nullptr); }},
        // Its bytes may have changed since, for nothing kept them.
        {"the next text", [] {}, 1.0, 1.0},
        {"the opening", [&] { change(0, R"({"playerId":"p-2","levels":{)"); }, 1.0, 1.0},
        {"no months", [&] { pieces.erase(pieces.begin() + 1, pieces.end() - 1); }, 1.0, 1.0},
    };
    PieceGzip compressor;
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        each.change();
        const std::string text = Joined(pieces);
        ASSERT_EQ(compressor.Compress(pieces), Gzip(text));
        const double share = static_cast<double>(compressor.lastCompressedSize()) / static_cast<double>(text.size());
        EXPECT_GE(share, each.leastCompressed);
        EXPECT_LE(share, each.mostCompressed);
    }
}

}  // namespace
}  // namespace Tandwick
