/*
 * Lays out short texts and checks where lines break, which fonts are used, and how the font size
 * and bounds answer to the box. Box widths come largely from measuring a piece of the same text,
 * so these expectations don't depend on the widths of a font's letters. The helpers turn a layout
 * back into strings or a set of fonts that can be compared directly. Fonts::SetLanguage stays in
 * force for the lines after it, so the order of the checks within a test matters.
 */
#include "Engine/Text/TextLayout.h"

#include <gtest/gtest.h>

#include "Engine/Core/Runtime.h"
#include "Engine/Text/Fonts.h"
#include "Engine/Text/Unicode.h"

namespace Tandwick {
namespace {

class TextLayoutTest : public testing::Test {
protected:
    static float WidthOf(std::string_view text) { return TextLayout::Measure({text, {}}).x; }

    static TextLayout Lay(std::string_view text, Vec2 box, const TextFormat& format = {}) {
        return {{text, format}, Rect::FromCorner({0, 0}, box)};
    }

    // Rebuilds the lines from the glyphs: a new baseline opens a new string, and each glyph adds
    // the character it came from. Shrinking is off, so a narrow box has to break the text instead
    // of reducing its font. The box has no height, yet the glyphs of all lines are expected.
    static std::vector<std::string> LinesOf(std::string_view text, float width) {
        const std::u32string characters = Unicode::Decode(text);
        std::vector<std::string> lines;
        std::optional<float> baseline;
        for (const auto& [glyph, position] : Lay(text, {width, 0}, {.shrinkToFit = false}).glyphs) {
            // The exchange stores the new baseline and gives back the old one. At the first glyph
            // the optional is still empty, which differs from any number, so lines.back() has a
            // string to add to.
            if (std::exchange(baseline, position.y) != position.y) {
                lines.emplace_back();
            }
            lines.back() += Unicode::Encode(characters.substr(glyph.character, 1));
        }
        return lines;
    }

    // Glyph id 0 is the one a font shows for a character it lacks, so a sample can't pass by using
    // one font that doesn't cover it.
    static std::set<const Font*> FontsOf(std::string_view text) {
        std::set<const Font*> fonts;
        for (const ShapedText::Glyph& glyph : ShapedText(text, {}).glyphs) {
            EXPECT_NE(glyph.id, 0u) << "a missing glyph in " << text;
            fonts.insert(glyph.font);
        }
        return fonts;
    }

    Runtime runtime;
};

using Lines = std::vector<std::string>;

TEST_F(TextLayoutTest, BreaksLinesWhereTheLanguageAllows) {
    // The box is exactly as wide as "cut the"; the blank that follows stays on the first line
    // without needing room.
    EXPECT_EQ(LinesOf("cut the twine", WidthOf("cut the")), (Lines{"cut the ", "twine"}));
    // "cut the" would fit here, but the no-break space ties "the" to "twine", so the break moves
    // back to the blank before them.
    EXPECT_EQ(LinesOf("cut the\u00A0twine", WidthOf("the twine")), (Lines{"cut ", "the\u00A0twine"}));
    EXPECT_EQ(LinesOf("a\n\nb", 500), (Lines{"a\n", "\n", "b"}));
    // A number keeps its unit.
    Fonts::SetLanguage("ru");
    // "10" still fits on the first line and moves down only because of its unit. The next check
    // shows that a newline in the text parts the two all the same.
    EXPECT_EQ(LinesOf("Осталось 10 с", WidthOf("Осталось 10 ")), (Lines{"Осталось ", "10 с"}));
    EXPECT_EQ(LinesOf("Осталось 10\nс", 500), (Lines{"Осталось 10\n", "с"}));
    // Japanese breaks between phrases, not inside a word.
    Fonts::SetLanguage("ja");
    // The box has room for the first character of the last word, so a break between any two
    // characters would leave it behind.
    EXPECT_EQ(LinesOf("エフェクトを減らす: オフ", WidthOf("エフェクトを減らす: オ")),
              (Lines{"エフェクトを減らす: ", "オフ"}));
    // Nor inside a compound, a compound verb or a word with a small tsu, which its phrases would part.
    EXPECT_EQ(LinesOf("バッジはみんなで分け合えます。", WidthOf("バッジはみんなで分け合")),
              (Lines{"バッジはみんなで", "分け合えます。"}));
    // Six characters fit. The compound with its particle needs five, so it can't follow the first
    // two, and the verb after it needs a third line.
    EXPECT_EQ(LinesOf("日も連続記録を守って", WidthOf("日も連続記録")), (Lines{"日も", "連続記録を", "守って"}));
    EXPECT_EQ(LinesOf("上位に入ったよ。", WidthOf("上位に入った")), (Lines{"上位に", "入ったよ。"}));
    // A preposition of one letter goes to the next line with its word.
    Fonts::SetLanguage("ru");
    EXPECT_EQ(LinesOf("Одна головоломка в день", WidthOf("Одна головоломка в д")),
              (Lines{"Одна головоломка ", "в день"}));
    Fonts::SetLanguage("pl");
    EXPECT_EQ(LinesOf("Gwiazdy w każdym dniu", WidthOf("Gwiazdy w k")), (Lines{"Gwiazdy ", "w każdym ", "dniu"}));
    Fonts::SetLanguage("ko");
    EXPECT_EQ(LinesOf("매일 새로운", WidthOf("매일 새로")), (Lines{"매일 ", "새로운"}));
}

TEST_F(TextLayoutTest, TellsALineThatStartsInsideAWord) {
    // Positions count decoded characters, not bytes: in "e-mail", 2 is the "m" after the hyphen.
    const auto startsWhole = [](std::string_view text, std::size_t at, const char* language) -> bool {
        return Unicode::FindWordBreaks(Unicode::Decode(text), language).at(at);
    };
    EXPECT_FALSE(startsWhole("オフ", 1, "ja"));
    EXPECT_TRUE(startsWhole("減らす: オフ", 5, "ja"));
    EXPECT_FALSE(startsWhole("twine", 2, "en"));
    EXPECT_TRUE(startsWhole("e-mail", 2, "en"));
    EXPECT_TRUE(startsWhole("设置", 1, "zh"));
    // The phrases of ICU part these; a player reads them as one word.
    EXPECT_FALSE(startsWhole("分け合えます", 2, "ja"));
    EXPECT_FALSE(startsWhole("連続記録", 2, "ja"));
    EXPECT_TRUE(startsWhole("記録を守って", 3, "ja"));
    // Position 17 is the one-letter preposition and 19 the word it belongs to, so a line may start
    // at the first but not at the second. English has no such tie: the "second" after "a" may
    // start a line.
    EXPECT_FALSE(startsWhole("Одна головоломка в день", 19, "ru"));
    EXPECT_TRUE(startsWhole("Одна головоломка в день", 17, "ru"));
    EXPECT_TRUE(startsWhole("Pass the day a second time", 15, "en"));
}

TEST_F(TextLayoutTest, ABoxOfTheMeasuredSizeHoldsTheTextUnshrunk) {
    const ShapedText text("A new <size=70>puzzle</size> every day", {});
    for (const float width : {0.0f, 333.3f}) {
        const Vec2 size = TextLayout::Measure(text, width);
        // The uneven centre makes the corners inexact floats, so the box may come out a hair
        // smaller than measured. A fit without tolerance would then shrink the font.
        const TextLayout layout(text, Rect::FromCenter({17.1f, -3.3f}, size));
        EXPECT_EQ(layout.fontSize, text.format.fontSize);
        EXPECT_FALSE(layout.overflows);
    }
}

TEST_F(TextLayoutTest, ShrinksALongWordRatherThanSplitIt) {
    const float width = WidthOf("Einstellungen");

    const TextLayout shrunk = Lay("Einstellungen", {width * 0.75f, 500});
    EXPECT_EQ(shrunk.lineCount, 1);
    // Three quarters of the width gives 36, which means 48 at full size. At 0.3 the word would
    // need about 14, but shrinking stops at 24 and the layout reports the overflow.
    EXPECT_NEAR(shrunk.fontSize, 36, 0.5f);
    EXPECT_FALSE(shrunk.overflows);

    const TextLayout hopeless = Lay("Einstellungen", {width * 0.3f, 500});
    EXPECT_EQ(hopeless.fontSize, 24);
    EXPECT_TRUE(hopeless.overflows);
}

TEST_F(TextLayoutTest, CutsOffWithDotsInsideTheBox) {
    for (const bool wrap : {false, true}) {
        const TextLayout layout = Lay("a handle that goes on and on and on", {200, 120},
                                      {.wrap = wrap, .shrinkToFit = false, .ellipsis = true});
        EXPECT_EQ(layout.lineCount, wrap ? 2 : 1);
        EXPECT_LE(layout.bounds.Width(), 200);
        // The cut text has to end in the ellipsis character itself, so its glyph id is compared
        // with the one the default font gives for it.
        EXPECT_EQ(layout.glyphs.back().glyph.id, Fonts::DefaultFont().Shape(U"\u2026", "en").front().id);
    }
}

TEST_F(TextLayoutTest, AlignsWithoutTheBlanksAtALinesEnd) {
    const TextLayout layout = Lay("star  ", {400, 200}, {.alignment = TextAlignment::TopRight});

    // The right edge of "star" lies at 400 as if the two blanks weren't there. The top is max.y,
    // since y grows upwards.
    EXPECT_NEAR(layout.glyphs.front().position.x, 400 - WidthOf("star"), 0.01f);
    EXPECT_NEAR(layout.bounds.max.y, 200, 0.01f);
}

TEST_F(TextLayoutTest, EachLanguageIsSetInOneFontThatCoversIt) {
    const std::pair<const char*, const char*> samples[] = {
        {"de", "Größe 10"},      {"pl", "Zażółć gęślą 10"},   {"tr", "Play Günlük ışığı 10"},
        {"ru", "Play Ёжик 10"},  {"ja", "Play 毎日のパズル"}, {"ko", "Play 매일 퍼즐"},
        {"zh", "Play 每日谜题"}, {"zh-TW", "Play 每日謎題"},
    };
    for (const auto& [tag, sample] : samples) {
        Fonts::SetLanguage(tag);
        EXPECT_EQ(FontsOf(sample).size(), 1u) << tag;
    }
}

// In "Doğan" a single letter is enough to move the entire word, plain letters included, out of the
// default font.
TEST_F(TextLayoutTest, AForeignWordChangesFontAsAWhole) {
    for (const char* word : {"Doğan", "Русский", "简体中文", "한국어"}) {
        const std::set<const Font*> fonts = FontsOf(word);
        EXPECT_EQ(fonts.size(), 1u) << word;
        EXPECT_FALSE(fonts.contains(&Fonts::DefaultFont())) << word;
    }
}

}  // namespace
}  // namespace Tandwick
