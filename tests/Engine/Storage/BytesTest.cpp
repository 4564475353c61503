#include "Engine/Storage/Bytes.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace Tandwick
