#include "Engine/Storage/Bytes.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <functional>

#include "Engine/Storage/PieceGzip.h"

namespace Tandwick {
namespace {

TEST(Bytes, HashesToKnownText) {
    EXPECT_EQ(Base64(Sha1(AsBytes("abc"))), "qZk+NkcGgWq6PiVxeFDCbJzQ2J0=");
    EXPECT_EQ(Base64(AsBytes("f")), "Zg==");
    EXPECT_EQ(Base64({}), "");
}

TEST(Bytes, GunzipGivesBackOnlyWholeStreamsWithinTheLimit) {
    const std::string text(100'000, 'x');
    const Bytes stream = Gzip(text);

    EXPECT_EQ(Gunzip(stream, text.size()), text);
    EXPECT_EQ(Gunzip(Gzip(""), 0), "");
    EXPECT_FALSE(Gunzip(stream, text.size() - 1));
    EXPECT_FALSE(Gunzip(ByteSpan(stream).first(stream.size() - 1), text.size()));
    EXPECT_FALSE(Gunzip(AsBytes("plain text"), text.size()));
    EXPECT_FALSE(Gunzip({}, text.size()));
}

// Each long piece is compressed once and kept, short ones go in with their neighbours, and whatever mix of kept and
// new pieces a text has, any gzip reader gives back the text, its length and checksum whole.
TEST(Bytes, PieceGzipReadsBackAsOneStreamHoweverItsPiecesWereKept) {
    const auto piece = [](std::string text) {
        auto owned = std::make_shared<const std::string>(std::move(text));
        return PieceGzip::Piece{owned, *owned};
    };
    std::vector<PieceGzip::Piece> pieces;
    for (int month = 0; month < 12; ++month) {
        pieces.push_back(piece(fmt::format(R"(,"m{}":{{)", month)));
        std::string days;
        for (int day = 0; day < 31; ++day) {
            days += fmt::format(R"(,"2025_{:02}_{:02}":{{"stars":{}}})", month + 1, day + 1, (month * day) % 11);
        }
        pieces.push_back(piece(days));
    }
    const auto join = [](const std::vector<PieceGzip::Piece>& all) {
        std::string text;
        for (const PieceGzip::Piece& each : all) {
            text += each.text;
        }
        return text;
    };

    PieceGzip compressor;
    const std::vector<std::function<void()>> changes = {
        [] {},
        [&] { pieces[5] = piece(std::string(PieceGzip::kShortestKept * 3, 'z')); },
        [&] { pieces.insert(pieces.begin() + 2, piece("short")); },
        [&] { pieces.erase(pieces.begin(), pieces.begin() + 4); },
        [&] { pieces[1].text = pieces[1].text.substr(1); },
        [&] { pieces.clear(); },
    };
    for (std::size_t round = 0; round < changes.size(); ++round) {
        SCOPED_TRACE(round);
        changes[round]();
        const std::string text = join(pieces);
        const Bytes stream = compressor.Compress(pieces);
        EXPECT_EQ(Gunzip(stream, text.size()), text);
        EXPECT_EQ(compressor.Compress(pieces), stream);
        EXPECT_LT(stream.size(), text.size() / 2 + 64);
    }
}

}  // namespace
}  // namespace Tandwick
