/*
 * Checks the text components in a spawned scene: what counts as visible, the size they ask for,
 * their font and their drawn pixels. The last test leaves the scene out and sends random markup
 * straight through shaping, layout and mesh.
 */
#include "Engine/Text/Text.h"

#include <random>

#include "Engine/Core/Screen.h"
#include "Engine/Graphics/Graphics.h"
#include "Engine/Text/Fonts.h"
#include "Engine/Text/TextLayout.h"
#include "Engine/Text/TextMesh.h"
#include "Support/EngineTest.h"
#include "Support/Pixels.h"

namespace Tandwick {
namespace {

using TextTest = EngineTest;

// The first two texts are listed in the order of the children. Tags are dropped from the first and
// kept as plain letters in the second, which has rich text off and, unable to shrink, overflows.
// An inactive object, a group with alpha 0 and a scale of 0 each keep a text out.
TEST_F(TextTest, ListsOnlyWhatThePlayerCanSee) {
    Spawn(R"({"Canvas": {}, "children": [
        {"rect": {"size": [400, 100]}, "Text": {"text": "<b>Play</b>"}},
        {"rect": {"size": [40, 20]}, "Text": {"text": "<b>Ivy", "richText": false, "shrinkToFit": false}},
        {"active": false, "Text": {"text": "inactive"}},
        {"CanvasGroup": {"alpha": 0}, "children": [{"Text": {"text": "faded"}}]},
        {"scale": 0, "Text": {"text": "not popped up yet"}}]})");
    RunFrame();

    const std::vector<TextElement::Visible> visible = TextElement::FindVisible();
    ASSERT_EQ(visible.size(), 2u);
    EXPECT_EQ(visible[0].text, "Play");
    EXPECT_FALSE(visible[0].overflows);
    EXPECT_EQ(visible[1].text, "<b>Ivy");
    EXPECT_TRUE(visible[1].overflows);
}

TEST_F(TextTest, AsksForTheHeightThatItsWidthNeeds) {
    Text& text = *Spawn(R"({"rect": {"size": [2000, 10]}, "Text": {"text": "twine twine"}})").Get<Text>();
    const float oneLine = *text.Measure(kVertical).preferred;

    // Five units less than the single line needs forces the two words apart. At that width a line
    // holds one word, so the third word below makes it three lines. No frame runs in between:
    // Measure has to notice the new width and text by itself.
    text.UiRect().SetWidth(*text.Measure(kHorizontal).preferred - 5);
    EXPECT_FLOAT_EQ(*text.Measure(kVertical).preferred, 2 * oneLine);

    text.text += " twine";
    EXPECT_FLOAT_EQ(*text.Measure(kVertical).preferred, 3 * oneLine);
}

TEST_F(TextTest, ChangesFontWithTheLanguage) {
    const Text& text = *Spawn(R"({"Text": {"text": "10"}})").Get<Text>();
    EXPECT_EQ(text.Layout().glyphs.front().glyph.font, &Fonts::DefaultFont());

    // The same component is asked again without a frame in between, so a layout kept from before
    // the change would fail here.
    Fonts::SetLanguage("ru");
    EXPECT_NE(text.Layout().glyphs.front().glyph.font, &Fonts::DefaultFont());
}

TEST_F(TextTest, DrawsTheLetterOverItsOutline) {
    Screen::SetSize({200, 200});
    Spawn(R"({"children": [
        {"position": [0, 0, -10], "Camera": {"orthographicSize": 100, "background": "#ffffff"}},
        {"WorldText": {"text": "l", "fontSize": 200, "color": "#ff0000", "textMaterial": "InkOutline"}}]})");

    const Bitmap shot = Graphics::Capture();
    // The samples walk right from the middle of the letter: its own colour, then the outline 20
    // pixels on, then the background. An outline drawn last would cover the first one.
    EXPECT_THAT(shot.GetPixel(100, 100), IsColor("#ff0000"));
    EXPECT_THAT(shot.GetPixel(120, 100), IsColor("#33283f"));
    EXPECT_THAT(shot.GetPixel(140, 100), IsColor("#ffffff"));
}

TEST_F(TextTest, SurvivesAnyTextInAnyBox) {
    // Some pieces are broken on purpose: the byte ff never occurs in UTF-8, and e3 81 is a
    // three-byte character without its end.
    const std::vector<std::string> pieces{"<", ">",  "<b>",  "</size>", "<size=90>", "<sprite=1>", "\n",
                                          " ", "W",  "\xff", "\u0301",  "\u200D",    "語",         "مرحبا",
                                          "😀", "\t", "=\"",  "<color=", "<br>",      "\xe3\x81"};
    // The fixed seed repeats the same texts on each run, so a failure can be reproduced.
    std::mt19937 random(1);
    for (int round = 0; round < 2000; ++round) {
        std::string markup;
        for (auto count = random() % 10; count > 0; --count) {
            markup += pieces[random() % pieces.size()];
        }
        // Remainders by 2 and 3 go through all four pairs of wrap and ellipsis within six rounds.
        // The box below may be 0 wide or high.
        const ShapedText text(markup, {.wrap = round % 2 == 0, .ellipsis = round % 3 == 0});
        const TextLayout layout(text, Rect::FromCenter({0, 0}, {random() % 200, random() % 100}));
        const TextMesh mesh(text, layout, Color::White(), {});
        // An infinity or NaN in either term spoils the sum, so one check covers both. The caret
        // index may lie past the end of the text.
        ASSERT_TRUE(std::isfinite(layout.bounds.Width() + layout.CaretBefore(random() % 10).min.x)) << markup;
    }
}

}  // namespace
}  // namespace Tandwick
