/*
 * Writes and reads one record in the stored and the authored JSON style, which treat zeros and
 * lists differently.
 */
#include "Engine/Data/Codec.h"

#include <gtest/gtest.h>

namespace Tandwick {
namespace {

BOOST_DEFINE_ENUM_CLASS(Flavour, Plain, Mint);

struct Sweet {
    int count = 0;
    bool wrapped = true;
    Flavour flavour = Flavour::Plain;
    std::optional<int> rank;
    std::vector<float> weights{1.0f};
    std::map<int, std::string> m_notes;

    RECORD(Sweet, (count, wrapped, flavour, rank, weights, (m_notes, "remarks")))
};

TEST(CodecTest, StoredRecordsLeaveOutZerosAndFillInPlace) {
    // The zero count and the false flag are left out, but a rank of 0 stays because the optional
    // holds a value. The byte that is not valid UTF-8 becomes the replacement character.
    const std::string text = ToJson(Sweet{0, false, Flavour::Mint, 0, {0.1f}, {{-3, "a \"b\"\n\xff"}}});
    EXPECT_EQ(text, R"({"flavour":1,"rank":0,"weights":[0.1],"remarks":{"-3":"a \"b\"\n\ufffd"}})");

    // A stored false counts as absent, so the default true survives, and list items are appended
    // to the default ones.
    const auto read = FromJson<Sweet>(R"({"wrapped":false,"rank":0,"weights":[2],"count":null,"unknown":1})");
    EXPECT_TRUE(read.wrapped);
    EXPECT_EQ(read.rank, 0);
    EXPECT_EQ(read.weights, (std::vector{1.0f, 2.0f}));
}

TEST(CodecTest, AuthoredRecordsAreTakenAtTheirWord) {
    const auto read =
        FromJson<Sweet>(R"({"wrapped": false, /* cool */ "flavour": "Mint", "weights": [2],})", JsonStyle::Authored);
    EXPECT_FALSE(read.wrapped);
    EXPECT_EQ(read.flavour, Flavour::Mint);
    EXPECT_EQ(read.weights, std::vector{2.0f});
}

TEST(CodecTest, WrongValuesAreRefused) {
    // The count of 3000000000 does not fit a 32-bit int.
    for (const char* text : {"", "[]", "{} x", R"({"count":1.5})", R"({"count":3000000000})", R"({"flavour":"Mud"})",
                             R"({"remarks":{"x":""}})"}) {
        EXPECT_THROW(FromJson<Sweet>(text), DataError) << text;
    }
}

}  // namespace
}  // namespace Tandwick
