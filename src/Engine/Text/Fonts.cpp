/*
 * Chooses the font for a word and keeps each font it opens. FindCovering tries the language's
 * font, then the default one, then the fallbacks in order, and last any other font of the machine.
 * The state lives in one Library held by Runtime. A change of language or of fallback order raises
 * the revision, by which a caller can tell that an earlier choice may be out of date.
 */
#include "Engine/Text/Fonts.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Text/TextSettings.h"

namespace Tandwick::Fonts {
namespace {

struct Library final : System {
    // A copy, so reordering the fallbacks leaves the settings as they are.
    std::vector<std::string> fallbacks = TextSettings::Get().fallbackFonts;
    std::string language = "en";
    // Null until it is asked for. It points into one of the maps below, whose entries are never
    // removed.
    const Font* languageFont = nullptr;
    int revision = 0;
    /// Null where the family is not installed.
    std::map<std::string, std::unique_ptr<Font>> byFamily;
    /// Other fonts of this machine, by the character they were opened for; null where there was none.
    std::map<char32_t, std::unique_ptr<Font>> byCharacter;
};

Library& GetLibrary() {
    return Runtime::Get<Library>();
}

const Font* OpenFamily(const std::string& family) {
    // The entry is added before the font is opened and stays null on failure, so a missing family
    // is searched for and warned about only once.
    const auto [entry, isNew] = GetLibrary().byFamily.try_emplace(family);
    if (isNew) {
        entry->second = Font::Open(family, TextSettings::Get().ScaleOf(family));
        if (!entry->second) {
            Log::Warning("The font \"{}\" is not installed", family);
        }
    }
    return entry->second.get();
}

const Font* OpenForCharacter(char32_t character) {
    const auto [entry, isNew] = GetLibrary().byCharacter.try_emplace(character);
    if (isNew) {
        entry->second = Font::OpenForCharacter(character);
    }
    return entry->second.get();
}

const Font* FindListed(const auto& suits) {
    if (suits(DefaultFont())) {
        return &DefaultFont();
    }
    for (const std::string& family : Fallbacks()) {
        if (const Font* font = OpenFamily(family); font && suits(*font)) {
            return font;
        }
    }
    return nullptr;
}

/// Players' handles may be in any script, so whatever else is installed is the last resort.
const Font* FindUnlisted(std::u32string_view word) {
    // Fonts opened earlier for other characters are tried first, which may save a search of the
    // system.
    for (const auto& [character, font] : GetLibrary().byCharacter) {
        if (font && font->Covers(word)) {
            return font.get();
        }
    }
    // The word must not be empty. FindCovering sees to that, as any font covers an empty word and
    // it returns sooner.
    const Font* font = OpenForCharacter(word.front());
    // Having the first character does not mean having the rest. If this font lacks one, the word
    // gets null.
    return font && font->Covers(word) ? font : nullptr;
}

void RebuildAllTexts() {
    // The choice depends on both language and fallback order, so it is made afresh at the next
    // request.
    GetLibrary().languageFont = nullptr;
    ++GetLibrary().revision;
}

}  // namespace

const Font& DefaultFont() {
    const Font* font = OpenFamily(TextSettings::Get().defaultFont);
    // If the default family is missing, any font with a plain Latin letter will do.
    font = font ? font : OpenForCharacter(U'a');
    if (!font) {
        throw std::runtime_error("No font is installed");
    }
    return *font;
}

const Font& LanguageFont() {
    Library& library = GetLibrary();
    if (!library.languageFont) {
        const Font* font = FindListed([&](const Font& listed) { return listed.CoversLanguage(library.language); });
        // When no listed font has all the language's letters, the default one stands in, and
        // FindCovering still looks further for each word.
        library.languageFont = font ? font : &DefaultFont();
    }
    return *library.languageFont;
}

const Font* FindCovering(std::u32string_view word) {
    if (LanguageFont().Covers(word)) {
        return &LanguageFont();
    }
    const Font* font = FindListed([word](const Font& listed) { return listed.Covers(word); });
    return font ? font : FindUnlisted(word);
}

const std::string& LanguageTag() {
    return GetLibrary().language;
}

void SetLanguage(const std::string& languageTag) {
    GetLibrary().language = languageTag;
    RebuildAllTexts();
}

const std::vector<std::string>& Fallbacks() {
    return GetLibrary().fallbacks;
}

void MoveFallback(std::string_view family, std::size_t position) {
    std::vector<std::string>& list = GetLibrary().fallbacks;
    const auto found = std::ranges::find(list, family);
    // An unknown family changes nothing, so the revision stays too.
    if (found == list.end()) {
        return;
    }
    std::string moved = std::move(*found);
    list.erase(found);
    // The position counts in the list without the moved family and is held to its end: in A, B, C,
    // moving A to 1 gives B, A, C, and moving it to 5 gives B, C, A.
    list.insert(list.begin() + std::min(position, list.size()), std::move(moved));
    RebuildAllTexts();
}

int Revision() {
    return GetLibrary().revision;
}

}  // namespace Tandwick::Fonts
