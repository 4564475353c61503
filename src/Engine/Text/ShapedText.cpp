/*
 * Parses the markup, picks a font for each character, then shapes each run in stretches of one
 * font and appends the glyphs. Fonts and line breaks are found over the whole text and not per
 * run, so a tag inside a word does not divide it. Both are indexed by character, and a glyph keeps
 * its character and run index to lead back to the text and its style.
 */
#include "Engine/Text/ShapedText.h"

#include "Engine/Graphics/Sprite.h"
#include "Engine/Text/Fonts.h"
#include "Engine/Text/TextSettings.h"
#include "Engine/Text/Unicode.h"

namespace Tandwick {
namespace {

// A picture stands a little taller than a capital, and is centred on one.
constexpr float kPictureHeightEms = 0.95f;
constexpr float kPictureDropEms = 0.14f;
constexpr float kPictureMarginEms = 0.03f;

/// The font of each character. A word is set in one font whenever any has all its letters.
std::vector<const Font*> ChooseFonts(std::u32string_view text) {
    std::vector<const Font*> fonts;
    while (!text.empty()) {
        const auto wordEnd = std::ranges::find_if_not(text, Unicode::IsWordCharacter);
        // A character that belongs to no word is taken as a word of one, which also keeps the loop
        // moving.
        const std::u32string_view word = text.substr(0, std::max<std::size_t>(1, wordEnd - text.begin()));
        const Font* wordFont = Fonts::FindCovering(word);
        for (const char32_t& character : word) {
            // When no font has the whole word, its characters look for fonts one by one. What no
            // font has goes to the language's font.
            const Font* font = wordFont ? wordFont : Fonts::FindCovering({&character, 1});
            fonts.push_back(font ? font : &Fonts::LanguageFont());
        }
        text.remove_prefix(word.size());
    }
    return fonts;
}

void AddPicture(ShapedText& shaped, std::size_t runIndex) {
    const RichText::Run& run = shaped.text.runs[runIndex];
    const float em = run.style.size;
    ShapedText::Glyph picture{.sprite = TextSettings::Get().FindSprite(run.style.sprite),
                              .character = run.begin,
                              .run = runIndex,
                              .size = kPictureHeightEms * em,
                              .offset = Vec2(kPictureMarginEms, -kPictureDropEms) * em};
    // At an em of 100 the picture is 95 high; a sprite twice as wide as high then advances by 190
    // plus a margin of 3 on both sides, 196. Without a sprite the glyph stays in the row but takes
    // no room.
    if (picture.sprite) {
        picture.advance = picture.size * picture.sprite->size.x / picture.sprite->size.y + 2 * picture.offset.x;
    }
    shaped.glyphs.push_back(std::move(picture));
}

void AddLetters(ShapedText& shaped, std::size_t runIndex, std::size_t begin, std::size_t end, const Font& font) {
    const RichText::Style& style = shaped.text.runs[runIndex].style;
    const float size = style.size * font.Scale();
    // At size 50, bold adds 0.8 on each side: the letter moves right by 0.8 and its advance grows
    // by 1.6.
    const float growth = style.bold ? ShapedText::kBoldEms * size : 0.0f;
    const std::u32string_view characters = shaped.text.characters;
    for (const Font::Glyph& glyph : font.Shape(characters.substr(begin, end - begin), Fonts::LanguageTag())) {
        const char32_t character = characters[begin + glyph.character];
        const bool isInvisible = Unicode::IsInvisible(character);
        // A glyph that does not move the pen, such as a combining mark, must get no spacing or
        // bold room either, or it would push the next letter away.
        const bool takesRoom = glyph.advance != 0.0f && !isInvisible;
        shaped.glyphs.push_back(
            {.font = isInvisible ? nullptr : &font,
             .id = glyph.id,
             .character = begin + glyph.character,
             .run = runIndex,
             .size = size,
             .advance = takesRoom ? glyph.advance * size + 2 * growth + shaped.format.letterSpacing * style.size : 0.0f,
             .offset = glyph.offset * size + Vec2(growth, 0.0f),
             .endsLine = character == U'\n',
             .isBlank = Unicode::IsBlank(character)});
    }
}

void AddRun(ShapedText& shaped, std::size_t runIndex, const std::vector<const Font*>& fonts) {
    const RichText::Run& run = shaped.text.runs[runIndex];
    if (!run.style.sprite.empty()) {
        AddPicture(shaped, runIndex);
        return;
    }
    for (std::size_t begin = run.begin, end = run.begin; begin < run.end; begin = end) {
        while (end < run.end && fonts[end] == fonts[begin]) {
            ++end;
        }
        AddLetters(shaped, runIndex, begin, end, *fonts[begin]);
    }
}

/// Pictures count as letters here: they cling to a word beside them, and must not send the search for a font astray.
std::u32string WithPicturesAsLetters(const RichText& text) {
    std::u32string characters = text.characters;
    for (const RichText::Run& run : text.runs) {
        if (!run.style.sprite.empty()) {
            // One character replaces one, so indexes found in this copy also hold for the real
            // text.
            characters[run.begin] = U'#';
        }
    }
    return characters;
}

}  // namespace

// The format member is declared before the text member, so it is already set when the markup is
// parsed with it.
ShapedText::ShapedText(std::string_view markup, const TextFormat& textFormat)
    : format(textFormat),
      text(format.richText ? RichText::Parse(markup, format.fontSize) : RichText::Plain(markup, format.fontSize)) {
    const std::u32string characters = WithPicturesAsLetters(text);
    const std::vector<const Font*> fonts = ChooseFonts(characters);
    for (std::size_t run = 0; run < text.runs.size(); ++run) {
        // Merged in before the run is shaped, since bold changes the advances.
        text.runs[run].style.bold |= format.bold;
        AddRun(*this, run, fonts);
    }
    const std::vector<bool> breaks = Unicode::FindLineBreaks(characters, Fonts::LanguageTag());
    for (std::size_t i = 1; i < glyphs.size(); ++i) {
        const std::size_t next = glyphs[i].character;
        // Several glyphs can come from one character. Those after the first must not start a line,
        // or the character would be torn apart.
        glyphs[i].mayStartLine = next > glyphs[i - 1].character && breaks[next];
    }
}

// Keeps the run of the last glyph, and with it the style, but takes the dots from the default
// font, whatever font that glyph has.
ShapedText::Glyph ShapedText::EllipsisAfter(const Glyph& last) const {
    const Font& font = Fonts::DefaultFont();
    const Font::Glyph dots = font.Shape(U"\u2026", Fonts::LanguageTag()).front();
    const float size = StyleOf(last).size * font.Scale();
    return {.font = &font,
            .id = dots.id,
            .character = last.character,
            .run = last.run,
            .size = size,
            .advance = dots.advance * size};
}

}  // namespace Tandwick
