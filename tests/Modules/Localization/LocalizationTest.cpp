/*
 * Checks the path of a text from quoted files to the words a player sees. The first tests take the
 * reader, the writer and the translator alone; the others go through Localization in a running
 * engine, with its saved language, debug modes and cached data sets. A cached set is stored
 * through FileController and takes effect when translations are loaded or updated, with packaged
 * texts filling what it lacks. The last test goes over the loaded catalog itself.
 */
#include "Modules/Localization/Localization.h"

#include "Engine/Data/Files.h"
#include "Engine/Storage/Preferences.h"
#include "Modules/Localization/CsvReader.h"
#include "Modules/Localization/CsvWriter.h"
#include "Modules/Localization/FileController.h"
#include "Modules/Localization/SerializableTranslations.h"
#include "Modules/Localization/TextCatalog.h"
#include "Modules/Localization/Translator.h"
#include "Support/EngineTest.h"

namespace Tandwick {
namespace {

using Values = std::vector<std::string>;

// The data set id under which cached files are accepted; files saved under another id are ignored.
constexpr const char* kDataSet = "tandwick-1";

// Text outside quotes is skipped, commas included. Inside a value a doubled quote stands for one
// quote, but between values the same two characters are an empty value, as in the third case. A
// value that is never closed is dropped, while those before it are kept.
TEST(CsvReader, ReadsOnlyWhatIsQuoted) {
    const std::pair<const char*, Values> cases[] = {
        {R"("a","b""c")", {"a", "b\"c"}},
        {"no quotes", {}},
        {"x\"a,\nb\" ignored \"\",\"c\" rest", {"a,\nb", "", "c"}},
        {R"("a","never closed)", {"a"}},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(CsvReader(text).ReadAll(), expected) << text;
    }
}

TEST(CsvWriter, WritesWhatTheReaderReadsBack) {
    // Empty values at both ends, a lone quote, and a comma and line break inside a value are what
    // a careless writer would lose.
    const Values values{"", "\"", "a,\"b\"\n", ""};
    CsvWriter writer;
    writer.WriteMultiple(values);
    EXPECT_EQ(CsvReader(writer.text()).ReadAll(), values);
}

TEST(Translator, KeepsListenersUpToDateWithVariables) {
    Translator translator;
    // The escaped \% does not open a variable; if it did, "% and 9%" would be read as one. The
    // backslash stays in the result.
    translator.Learn("HELLO", R"(Hi %name%, 5\% and 9% off)");
    Values heard;
    const Subscription listening =
        translator.StartListeningForChanges("HELLO", [&](const std::string& text) { heard.push_back(text); });

    translator.SetVariable("name", "%name%!");
    // Setting the same value again changes no text, so the listener is not called.
    translator.SetVariable("name", "%name%!");
    translator.Learn("HELLO", "Bye");
    translator.SetVariable("name", "Ivy");

    // The first entry comes from subscribing, when a variable without a value shows its bare name.
    // The value "%name%!" is put in as it is and not expanded again. Setting "Ivy" adds no entry
    // because "Bye" holds no variable.
    EXPECT_EQ(heard, (Values{R"(Hi name, 5\% and 9% off)", R"(Hi %name%!, 5\% and 9% off)", "Bye"}));
    // Learning a new text replaces the translation, but the source remains the text learned first.
    EXPECT_EQ(translator.GetSource("HELLO"), R"(Hi %name%, 5\% and 9% off)");
}

using LocalizationTest = EngineTest;

TEST_F(LocalizationTest, SwitchesByAPartOfTheNameAndRemembersIt) {
    EXPECT_EQ(Localization::language().id, "en");
    int changes = 0;
    const Subscription listening = Localization::onLanguageChanged().Connect([&] { ++changes; });

    Localization::SetLanguage("chinesetraditional");
    Localization::SetLanguage("Chinese Traditional");
    Localization::SetLanguage("Klingon");
    // Case and spaces do not matter in a name, so the second call picks the language already set,
    // and the unknown name leaves it alone. Only the first call counts as a change.
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(Logged("\"Klingon\" is not a supported language"));

    Preferences::Save();
    Relaunch();
    EXPECT_EQ(Localization::language().id, "zh-TW");
}

TEST_F(LocalizationTest, AnUnknownSavedLanguageGivesEnglish) {
    Preferences::SetString("Localization/Language", "Klingon");
    EXPECT_EQ(Localization::GetTranslation("TEST_GREETING"), "Hello");
}

TEST_F(LocalizationTest, AMissingTranslationFallsBackToTheBaseLanguageThenEnglish) {
    Localization::SetLanguage("Latin America");
    // The words come from the base language "es", which is not itself on offer. Korean has neither
    // its own text nor a base that has one, so it goes straight to English.
    EXPECT_EQ(Localization::GetTranslation("TEST_GREETING"), "Hola");
    Localization::SetLanguage("Korean");
    EXPECT_EQ(Localization::GetTranslation("TEST_GREETING"), "Hello");
    EXPECT_EQ(Localization::GetTranslation("TEST_UNKNOWN"), "TEST_UNKNOWN");
}

TEST_F(LocalizationTest, DebugModesAreNotSaved) {
    Localization::SetLanguage("Japanese");
    // LONGEST does not go by bytes: "Привет" has 6 characters in 12 bytes of UTF-8 and beats
    // "こんにちは" with 5 characters in 15 bytes.
    const std::pair<DebugMode, const char*> cases[] = {{DebugMode::IDENTIFIERS, "TEST_GREETING"},
                                                       {DebugMode::SOURCES, "Hello"},
                                                       {DebugMode::EMPTY, ""},
                                                       {DebugMode::LONGEST, "Привет"}};
    for (const auto& [mode, expected] : cases) {
        Localization::StartDebugMode(mode);
        EXPECT_EQ(Localization::GetTranslation("TEST_GREETING"), expected);
    }
    Localization::StopDebugMode();
    EXPECT_EQ(Localization::language().id, "ja");
}

TEST_F(LocalizationTest, ACachedDataSetWinsOnlyUnderTheExpectedId) {
    Localization::Initialize();
    // The two lists belong together by position, and so do the values inside the files: the first
    // value in English.txt is the text for the first identifier.
    const auto dataSet = FromJson<SerializableTranslations>(
        R"({"m_fileNames": ["IDENTIFIERS.txt", "English.txt"], "m_fileContents": ["\"TEST_GREETING\"", "\"Howdy\""]})");

    FileController::SaveFiles("another", dataSet.files);
    Finish(Localization::UpdateTranslations());
    EXPECT_EQ(Localization::GetTranslation("TEST_GREETING"), "Hello");

    FileController::SaveFiles(kDataSet, dataSet.files);
    Finish(Localization::UpdateTranslations());
    EXPECT_EQ(Localization::GetTranslation("TEST_GREETING"), "Howdy");

    // The cached set has no Russian file, so the packaged Russian text still serves.
    Localization::SetLanguage("Russian");
    EXPECT_EQ(Localization::GetTranslation("TEST_GREETING"), "Привет");
    Localization::StartDebugMode(DebugMode::EMPTY);
    EXPECT_EQ(Localization::language().id, "ru");
}

TEST_F(LocalizationTest, DamagedCachedFilesAreNamedAndPassedOver) {
    // Languages.txt is well quoted but holds no valid JSON. English.txt closes one value for two
    // identifiers, so the whole file is passed over, and even the readable "Howdy" is not used.
    FileController::SaveFiles(kDataSet, {{"Languages.txt", R"("{not json")"},
                                         {"IDENTIFIERS.txt", R"("TEST_GREETING","TEST_STARS")"},
                                         {"English.txt", R"("Howdy","cut of)"}});

    EXPECT_EQ(Localization::GetTranslation("TEST_GREETING"), "Hello");
    EXPECT_EQ(Localization::languages().size(), 14u);
    EXPECT_TRUE(Logged("'Languages' is damaged"));
    EXPECT_TRUE(Logged("'English' is damaged"));
}

TEST_F(LocalizationTest, NoNameLeadsOutOfTheCacheFolder) {
    FileController::SaveFiles(kDataSet, {{"Kept.txt", R"("kept")"}});
    WriteFile(DataFolder() / "Secret.txt", R"("secret")");

    EXPECT_THROW(FileController::SaveFiles("other", {{"../Out.txt", ""}}), std::invalid_argument);
    EXPECT_FALSE(std::filesystem::exists(DataFolder() / "Out.txt"));
    // Shows that a plain name loads from this data set, so the refusals below are due to the
    // names. An absolute path needs its own check because joining one to a folder with
    // std::filesystem drops the folder.
    EXPECT_TRUE(FileController().TryLoad("Kept", kDataSet));
    EXPECT_FALSE(FileController().TryLoad("../Secret", kDataSet));
    EXPECT_FALSE(FileController().TryLoad((DataFolder() / "Secret").string(), kDataSet));
}

/// The numbers of the holes in a pattern.
std::set<char> HolesOf(std::string_view text) {
    std::set<char> holes;
    // Ends on npos, which is never below the bound; for an empty text the bound itself wraps round
    // to npos. A brace at the very end is left out, as no character follows it. "{1} of {0} {1}"
    // gives 0 and 1, so neither order nor repetition matters.
    for (std::size_t at = text.find('{'); at < text.size() - 1; at = text.find('{', at + 1)) {
        holes.insert(text[at + 1]);
    }
    return holes;
}

TEST_F(LocalizationTest, EveryPackagedTextIsSound) {
    // "es" is a base that other kinds of Spanish fall back to, so texts may carry it although no
    // language on offer has that id.
    std::set<std::string> tags{"es"};
    for (const Language& language : Localization::languages()) {
        tags.insert(language.id);
    }
    EXPECT_FALSE(Logged("is defined in another file too"));
    for (const auto& [identifier, text] : Runtime::Get<TextCatalog>().texts()) {
        for (const auto& [tag, words] : text) {
            SCOPED_TRACE(identifier + " in " + tag);
            EXPECT_TRUE(tags.contains(tag));
            EXPECT_NE(words, identifier) << "would be taken for a missing translation";
            // A text without English makes at() throw, which fails the test as well.
            EXPECT_EQ(HolesOf(words), HolesOf(text.at("en")));
            EXPECT_LT(std::ranges::count(words, '%'), 2) << "what lies between two percent signs is a variable";
        }
    }
}

}  // namespace
}  // namespace Tandwick
