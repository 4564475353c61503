/*
 * Checks that markup is split into styled runs, that malformed tags stay visible as text, and that
 * escaped input cannot change the style around it.
 */
#include "Engine/Text/RichText.h"

#include <gtest/gtest.h>

namespace Tandwick {
namespace {

TEST(RichText, ClosesTagsInAnyOrder) {
    const RichText text =
        RichText::Parse(R"(a<b><size=49><color=#fff><material="Ink Outline">b</material></size></b>c</color>d)", 30);

    // Each letter gets a run of its own, because the style changes between them. Closing bold must
    // leave the colour open, so c is still white but back at 30, the size given to Parse.
    ASSERT_EQ(text.runs.size(), 4u);
    EXPECT_EQ(text.ToPlainText(), "abcd");
    const RichText::Style& inside = text.runs[1].style;
    EXPECT_TRUE(inside.bold);
    EXPECT_EQ(inside.size, 49);
    EXPECT_EQ(inside.material, "Ink Outline");
    const RichText::Style& onlyColoured = text.runs[2].style;
    EXPECT_FALSE(onlyColoured.bold);
    EXPECT_EQ(onlyColoured.size, 30);
    EXPECT_EQ(onlyColoured.material, "");
    EXPECT_EQ(onlyColoured.color, Color::White());
    EXPECT_FALSE(text.runs[3].style.color);
}

TEST(RichText, ReadsPicturesByNameAndByNumber) {
    const RichText text = RichText::Parse(R"(<sprite name="TextIconStar" color="#AA2F5B"><sprite=0> 3)", 30);

    EXPECT_EQ(text.runs[0].style.sprite, "TextIconStar");
    EXPECT_EQ(text.runs[0].style.color, Color::Rgb(0xAA2F5B));
    EXPECT_EQ(text.runs[1].style.sprite, "0");
    // The two pictures add no characters of their own; only the text after them remains.
    EXPECT_EQ(text.ToPlainText(), " 3");
}

TEST(RichText, ShowsWhatIsNoTagAsItStands) {
    for (const char* markup :
         {"1 < 2 > 0", "<", "<>", "</>", "a<3", "<wave>", "<size=-4>", "<color=#12>", "<sprite>"}) {
        EXPECT_EQ(RichText::Parse(markup, 30).ToPlainText(), markup);
    }
}

TEST(RichText, AHandleCannotBringTags) {
    const std::string handle = "<size=900></b><lt>Ivy";
    const RichText text = RichText::Parse("<b>" + RichText::Escape(handle) + "</b>", 30);

    EXPECT_EQ(text.ToPlainText(), handle);
    // The closing tag inside the handle must not end the bold around it.
    EXPECT_TRUE(text.runs.back().style.bold);
    EXPECT_EQ(text.runs.back().style.size, 30);
}

}  // namespace
}  // namespace Tandwick
