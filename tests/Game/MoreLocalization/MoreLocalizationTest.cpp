/*
 * Checks the text that depends on the chosen language: locale codes, time spans, numbers, dates
 * and the order of fallback fonts. Most tests set a language on the shared localization and read
 * the result straight away, so a change must take effect without a frame being run. The
 * identifiers debug mode is used to show that numbers and dates then ignore the language set
 * before.
 */
#include "Engine/Text/Fonts.h"
#include "Game/MoreLocalization/FallbackFontsReorderer.h"
#include "Game/MoreLocalization/LocaleHelper.h"
#include "Game/MoreLocalization/LocalizedDateComponent.h"
#include "Game/MoreLocalization/TimeSpanLocalization.h"
#include "Modules/Localization/Localization.h"
#include "Support/EngineTest.h"

namespace Tandwick {
namespace {

using namespace std::chrono_literals;
using MoreLocalizationTest = EngineTest;

TEST_F(MoreLocalizationTest, LocaleCodesMapToTagsAndBack) {
    for (const Language& language : Localization::languages()) {
        EXPECT_EQ(LocaleHelper::LocaleTag(LocaleHelper::OrvaneLocaleCode(language.id)), language.id);
    }
    // Regional codes fold into the one supported tag whatever their letter case. A language that
    // is not supported comes back unchanged, and so does an empty code.
    const std::pair<const char*, const char*> cases[] = {{"pt-PT", "pt-BR"}, {"es-MX", "es-419"}, {"EN-gb", "en"},
                                                         {"ZH-HANS", "zh"},  {"nl-NL", "nl-NL"},  {"", ""}};
    for (const auto& [code, tag] : cases) {
        EXPECT_EQ(LocaleHelper::LocaleTag(code), tag);
    }
}

TEST_F(MoreLocalizationTest, TimeSpansShowTheirLargestParts) {
    using TimeSpanLocalization::ToLocalizedString;
    // Without options the hours are not turned into days, so 26 hours stay 26.
    EXPECT_EQ(ToLocalizedString(26h + 5min + 3s), "26h 05m 03s");
    EXPECT_EQ(ToLocalizedString(59s), "59s");

    // The first option limits the number of parts, counted from the largest that is not zero: 51 h
    // 10 min is 2 days and 3 hours, and the minutes are dropped. Zeros between parts stay, as in
    // "1d 00h 05m", while those at the end go unless the options keep them, as in the last case.
    const std::tuple<TimeSpan, TimeFormatOptions, const char*> cases[] = {
        {51h + 10min, TimeFormatOptions{2}, "2d 03h"},
        {45s, TimeFormatOptions{2}, "45s"},
        {1h, TimeFormatOptions{1}, "01h"},
        {24h + 5min, TimeFormatOptions::Default(), "1d 00h 05m"},
        {0s, TimeFormatOptions::Default(), "00s"},
        {5h, {4, true, true}, "5h 00m 00s"},
    };
    for (const auto& [span, options, expected] : cases) {
        EXPECT_EQ(ToLocalizedString(span, options), expected);
    }
}

TEST_F(MoreLocalizationTest, SecondsAreWrittenAsTheLanguageWritesNumbers) {
    const std::pair<const char*, const char*> cases[] = {
        {"English", "8.63s"}, {"German", "8,63s"}, {"Russian", "8,63с"}, {"French", "8,63s"}, {"Japanese", "8.63秒"},
    };
    for (const auto& [language, expected] : cases) {
        Localization::SetLanguage(language);
        EXPECT_EQ(TimeSpanLocalization::ToLocalizedSecondsWithPostfix(8.63f), expected) << language;
    }
    Localization::SetLanguage("German");
    // German uses a point for thousands and a comma for decimals, and two decimals are written
    // even when the last is zero.
    EXPECT_EQ(TimeSpanLocalization::ToLocalizedSeconds(1234.5f), "1.234,50");
    Localization::StartDebugMode(DebugMode::IDENTIFIERS);
    EXPECT_EQ(TimeSpanLocalization::ToLocalizedSeconds(8.63f), "8.63");
}

TEST_F(MoreLocalizationTest, DatesAndWeekdaysFollowTheLanguage) {
    SceneObject& page = Spawn(R"({"children": [
        {"WorldText": {}, "LocalizedDateComponent": {}},
        {"WorldText": {}, "LocalizedDateComponent": {"renderType": "Month"}},
        {"WorldText": {}, "LocalizedDayOfWeekComponent": {"dayOfWeek": "Saturday"}}]})");
    for (const Ref<LocalizedDateComponent>& date : page.GetAllInChildren<LocalizedDateComponent>()) {
        date->SetDate({2026, 12, 31, 23, 59});
    }
    // Joins the texts in the order of the children, closing each with a bar, so one comparison
    // covers the day, the month and the weekday.
    const auto shown = [&] {
        std::string texts;
        for (const Ref<TextElement>& element : page.GetAllInChildren<TextElement>()) {
            texts += element->text + "|";
        }
        return texts;
    };

    Localization::SetLanguage("Russian");
    EXPECT_EQ(shown(), "31 декабря|Декабрь|Суббота|");
    Localization::SetLanguage("Japanese");
    // The date is not set again after the switch, so the components must rewrite their own text
    // when the language changes.
    EXPECT_EQ(shown(), "12月31日|12月|土曜日|");
    Localization::StartDebugMode(DebugMode::IDENTIFIERS);
    EXPECT_EQ(shown(), "December 31|December|Saturday|");
}

TEST_F(MoreLocalizationTest, TheLanguagesFontMovesUpBehindTheCommonOnes) {
    FallbackFontsReorderer reorderer;
    reorderer.Initialize();

    for (const char* language : {"Korean", "Chinese Simplified", "German"}) {
        Localization::SetLanguage(language);
    }
    // Korean first moves its font up behind Andika, then Chinese moves LXGW WenKai ahead of that.
    // German changes nothing, so the earlier moves remain and Yusei Magic is still last.
    EXPECT_THAT(Fonts::Fallbacks(), testing::ElementsAre("Andika", "LXGW WenKai", "NanumSquareRound", "Yusei Magic"));

    Localization::SetLanguage("Japanese");
    EXPECT_EQ(Fonts::LanguageFont().Family(), "Yusei Magic");
}

}  // namespace
}  // namespace Tandwick
