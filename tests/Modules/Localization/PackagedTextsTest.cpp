#include <regex>

#include "Engine/Data/Resources.h"
#include "Engine/Text/Font.h"
#include "Engine/Text/RichText.h"
#include "Engine/Text/TextSettings.h"
#include "Engine/Text/Unicode.h"
#include "Modules/Localization/Localization.h"
#include "Support/EngineTest.h"

namespace Tandwick {
namespace {

/// The file that the tests bring along; it holds a few languages on purpose.
constexpr std::string_view kTestFile = "Test";

/// An identifier and its text in each language, as one feature file has them.
struct PackagedText {
    std::string file;
    std::string identifier;
    std::map<std::string, std::string> byTag;
};

std::vector<PackagedText> ReadPackagedTexts() {
    std::vector<PackagedText> texts;
    for (const std::string& file : Resources::List("localization")) {
        if (file == kTestFile) {
            continue;
        }
        const JsonDocument document(Resources::Require(Resources::JsonPath("localization", file)));
        for (const auto& [identifier, text] : document.Root().Members()) {
            PackagedText& packaged = texts.emplace_back(file, std::string(identifier));
            for (const auto& [tag, words] : text.Members()) {
                packaged.byTag.emplace(tag, words.String());
            }
        }
    }
    return texts;
}

/// What a translation must carry over from the English text unchanged: holes, tags and variables, in any order.
std::multiset<std::string> MarkupOf(const std::string& text) {
    static const std::regex markup(R"(\{\d+(:[^}]*)?\}|<[^<>]+>|%[^%\s]+%)");
    std::multiset<std::string> found;
    for (auto match = std::sregex_iterator(text.begin(), text.end(), markup); match != std::sregex_iterator();
         ++match) {
        found.insert(match->str());
    }
    return found;
}

class PackagedTextsTest : public EngineTest {
protected:
    std::vector<PackagedText> m_texts = ReadPackagedTexts();
};

TEST_F(PackagedTextsTest, EveryTextIsInEveryLanguage) {
    ASSERT_FALSE(m_texts.empty());
    for (const PackagedText& text : m_texts) {
        for (const Language& language : Localization::languages()) {
            EXPECT_TRUE(text.byTag.contains(language.id))
                << text.identifier << " in localization/" << text.file << ".json has no \"" << language.id << "\"";
        }
        for (const auto& [tag, words] : text.byTag) {
            EXPECT_TRUE(std::ranges::count(Localization::languages(), tag, &Language::id) == 1)
                << text.identifier << " has a text in \"" << tag << "\", which is no language of the game";
            EXPECT_FALSE(words.empty() && !text.byTag.at("en").empty()) << text.identifier << " in " << tag;
        }
    }
}

TEST_F(PackagedTextsTest, TranslationsKeepHolesTagsAndVariables) {
    for (const PackagedText& text : m_texts) {
        const std::multiset<std::string> english = MarkupOf(text.byTag.at("en"));
        for (const auto& [tag, words] : text.byTag) {
            EXPECT_EQ(MarkupOf(words), english) << text.identifier << " in " << tag << ": " << words;
        }
    }
}

/// Whether no font has to draw the character: an inline picture stands in its place, or it is a pictograph, which
/// appears only in texts that players share, where the reader's own fonts draw it.
bool NeedsNoFont(char32_t character) {
    constexpr char32_t kPicture = U'\uFFFC';
    return character == kPicture || character >= 0x1F000 || (character >= 0x2600 && character <= 0x27BF) ||
           character == 0x2B50 || character == 0xFE0F;
}

/// A word is set in one font, so each word of every text must be covered whole by one of the packaged fonts.
TEST_F(PackagedTextsTest, EveryWordHasAPackagedFont) {
    std::vector<std::unique_ptr<Font>> fonts;
    std::vector<std::string> families = TextSettings::Get().fallbackFonts;
    families.insert(families.begin(), TextSettings::Get().defaultFont);
    for (const std::string& family : families) {
        if (std::unique_ptr<Font> font = Font::Open(family)) {
            fonts.push_back(std::move(font));
        } else {
            ADD_FAILURE() << "The font \"" << family << "\" is not installed";
        }
    }
    const auto isCovered = [&](std::u32string_view word) {
        return std::ranges::any_of(fonts, [&](const auto& font) { return font->Covers(word); });
    };

    for (const PackagedText& text : m_texts) {
        for (const auto& [tag, words] : text.byTag) {
            const std::u32string characters = RichText::Parse(words, 1.0f).characters;
            std::u32string_view rest = characters;
            while (!rest.empty()) {
                const auto wordEnd = std::ranges::find_if_not(rest, Unicode::IsWordCharacter);
                const std::size_t length = std::max<std::size_t>(1, wordEnd - rest.begin());
                const std::u32string_view word = rest.substr(0, length);
                EXPECT_TRUE(NeedsNoFont(word.front()) || isCovered(word))
                    << text.identifier << " in " << tag << ": no packaged font has all of \"" << Unicode::Encode(word)
                    << "\"";
                rest.remove_prefix(length);
            }
        }
    }
}

/// The options open the help page in the player's language; English is the page without a tag.
TEST_F(PackagedTextsTest, TheHelpPageIsInEveryLanguage) {
    for (const Language& language : Localization::languages()) {
        const std::string page = language.id == "en" ? "pages/help.html" : "pages/help." + language.id + ".html";
        EXPECT_TRUE(Resources::Find(page)) << page;
    }
}

/// Earlier versions had one Spanish; a choice saved then still finds Spanish, and each kind has its own texts.
TEST_F(PackagedTextsTest, BothKindsOfSpanishHaveTheirOwnTexts) {
    Localization::SetLanguage("Spanish");
    EXPECT_EQ(Localization::language().id, "es-ES");
    EXPECT_EQ(Localization::GetTranslation("CALENDAR_WEEKDAY_WEDNESDAY"), "X");

    Localization::SetLanguage("Spanish (Latin America)");
    EXPECT_EQ(Localization::language().id, "es-419");
    EXPECT_EQ(Localization::GetTranslation("CALENDAR_WEEKDAY_WEDNESDAY"), "M");
}

}  // namespace
}  // namespace Tandwick
