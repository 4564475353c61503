// Damaged outside data gets a clear error or a fallback, and never a crash or a hang.
// Each test tries a fixed few hundred inputs. For a real hunt, set TANDWICK_FUZZ_SECONDS under the sanitizers; the
// input that was last tried is then kept in fuzz-<test>.txt.

#include "Engine/Data/Files.h"
#include "Engine/Text/CompositeFormat.h"
#include "Engine/Text/Text.h"
#include "Game/GameProgress/AllPlayersProgress.h"
#include "Game/GameProgress/GameProgressExtensions.h"
#include "Game/Orvane/GameProgressEncoding.h"
#include "Modules/Localization/CsvReader.h"
#include "Modules/Localization/SerializableTranslations.h"
#include "Modules/Localization/TextCatalog.h"
#include "Modules/ProtectedTime/ServerProtectedTime.h"
#include "Robustness/Mutator.h"
#include "Support/PlayerTest.h"

namespace Tandwick {
namespace {

// Each test hands Fuzz some good samples and a function that reads one input. The samples come
// from resource files, played progress or hand-written text, so the damage starts from something a
// reader gets well into. What a reader accepts is often put to use as well, since a bad value may
// only show later.
class FuzzTest : public PlayerTest {
protected:
    /// `read` may refuse an input with a DataError.
    static void Fuzz(std::vector<std::string> samples, const std::function<void(const std::string&)>& read) {
        constexpr int kUsualCount = 300;
        const char* hunt = std::getenv("TANDWICK_FUZZ_SECONDS");
        const std::string name = testing::UnitTest::GetInstance()->current_test_info()->name();
        // The usual run seeds with 1, so it repeats the same 300 inputs and a failure comes back
        // on the next run. A hunt seeds with the time to reach new ones.
        Mutator mutator(std::move(samples), hunt ? std::time(nullptr) : 1);
        const SystemClock clock;
        int count = 0;
        // A setting that is no number reads as 0 seconds, so such a hunt ends before its first
        // input.
        for (; hunt ? clock.Elapsed() < std::atof(hunt) : count < kUsualCount; ++count) {
            const std::string input = mutator.Next();
            // Written before the read, since a crash or a hang leaves no later chance to keep the
            // input. Each input overwrites the one before.
            if (hunt) {
                WriteFile(fmt::format("fuzz-{}.txt", name), input);
            }
            // Only a DataError counts as a refusal. Another exception leaves the loop and fails
            // the test.
            try {
                read(input);
            } catch (const DataError&) {
            }
        }
        Log::Info("{} inputs tried", count);
    }

    static std::vector<std::string> FilesIn(std::string_view folder) {
        std::vector<std::string> texts;
        for (const std::string& name : Resources::List(folder)) {
            texts.push_back(ReadFile(Resources::Require(Resources::JsonPath(folder, name))));
        }
        return texts;
    }

    static std::string PlayedProgress() {
        for (int daysAgo = 0; daysAgo < 4; ++daysAgo) {
            Pass(daysAgo, 10 - daysAgo);
        }
        // The authored style leaves no field out.
        return ToJson(Progress(), JsonStyle::Authored);
    }

    // The merge goes into a copy of the fixture's progress, so one input leaves nothing in it for
    // the next. The record as read and the merged one are both put to use, because a bad value may
    // show in just one of them.
    static void Use(GameProgress read) {
        GameProgress progress = Progress();
        progress.Merge(read);
        for (GameProgress* each : {&read, &progress}) {
            each->GetShieldsCurrent();
            each->GetHintsCurrent();
            GetCollectedStarsTotal(*each);
            GetWinStreakCurrentDaily(*each, Registry(), Now());
            GetWinStreakLongestMedals(*each, Registry(), Now());
            // What was accepted must also survive being written and read again. A DataError is
            // caught here because Fuzz would take it for a refusal of the input.
            EXPECT_NO_THROW(FromJson<GameProgress>(ToJson(*each)));
        }
    }
};

TEST_F(FuzzTest, SavedRecords) {
    // The doubled braces are escapes of fmt, so the sample is {"levels":{"1":...}} around the
    // played record.
    Fuzz({fmt::format(R"({{"levels":{{"1":{}}}}})", PlayedProgress())}, [](const std::string& text) {
        AllPlayersProgress all = FromJson<AllPlayersProgress>(text);
        Use(all.AllProgress()["1"]);
    });
}

TEST_F(FuzzTest, CloudBlobs) {
    const std::string json = PlayedProgress();
    const Bytes blob = Gzip(json);
    Fuzz({json, std::string(blob.begin(), blob.end())}, [](const std::string& input) {
        // Each input is decoded as it stands and also packed afresh. Damage to a gzip stream tends
        // to stop at the unpacking, while damaged JSON inside a sound stream gets through to the
        // parser.
        for (const Bytes& bytes : {Bytes(input.begin(), input.end()), Gzip(input)}) {
            if (const auto progress = GameProgressEncoding::Decode(bytes)) {
                Use(*progress);
            }
        }
    });
}

TEST_F(FuzzTest, LevelsAndTemplates) {
    std::vector<std::string> samples = FilesIn("levels");
    std::ranges::move(FilesIn("templates"), std::back_inserter(samples));
    Fuzz(std::move(samples), [](const std::string& text) {
        const ObjectTree tree(JsonDocument(text, JsonStyle::Authored).Root(), "Fuzzed");
        CloneTree(tree.Root());
    });
}

TEST_F(FuzzTest, LanguageFiles) {
    std::vector<std::string> samples = FilesIn("localization");
    samples.push_back(R"("PLAY","Say ""{0}""","{1:00} of {2,-8:F2}, {{{0:#,0.0#}}}","{1:D3}{1:X}{2:P0}")");
    samples.push_back(ToJson(SerializableTranslations{{{"en.txt", "\"Play\""}}}));
    // Item 0 is text, item 1 a negative whole number and item 2 a fraction, so {1:D3} meets -7 and
    // {2,-8:F2} meets 1234.5. The result is dropped, as only a failure matters.
    const auto fill = [](const std::string& pattern) { CompositeFormat(pattern, "Glumph", -7, 1234.5f); };
    Fuzz(std::move(samples), [&](const std::string& text) {
        std::ranges::for_each(CsvReader(text).ReadAll(), fill);
        // Text that is no map of translations is refused here, and the refusal must end here too,
        // or the last reader would not get its turn.
        try {
            for (const auto& [identifier, translations] :
                 FromJson<std::map<std::string, TextCatalog::Text>>(text, JsonStyle::Authored)) {
                std::ranges::for_each(translations | std::views::values, fill);
            }
        } catch (const DataError&) {
        }
        FromJson<SerializableTranslations>(text);
    });
}

TEST_F(FuzzTest, RichText) {
    // One label serves all the inputs, so each markup also meets what the one before left behind.
    // No frame runs in between, which is why Layout is called directly.
    Text& label = *Spawn(R"({"rect": {"size": [300, 120]}, "Text": {"ellipsis": true}})").Get<Text>();
    Fuzz({"<b>Ten <size=80%>stars</b></size> <color=#fa0>to <sprite name=\"TextIconStar\"> go</color><br><sprite=0>",
          "<material=\"InkOutline\"><size=49>毎日のパズル</material> каждый день"},
         [&](const std::string& markup) {
             label.text = markup;
             label.Layout();
         });
}

TEST_F(FuzzTest, TimeReplies) {
    auto& clock = SceneObject::Create("Clock").Add<ServerProtectedTime>();
    Fuzz({"1798286400", " 253402300799\n"}, [&](const std::string& body) {
        clock.AcceptReply(body);
        // The same clock takes all the replies in turn. Its time may lie at most 366 days before
        // 1970, so no earlier than 1968-12-31.
        EXPECT_GE(clock.UtcNow().AddDays(366), DateTime(1970, 1, 1));
    });
}

// Inputs that a hunt once found a fault with.

TEST_F(FuzzTest, StarsBeyondWhatAnIntHoldsAddUpToTheMost) {
    // The first day alone comes to 2147483657, which is 10 more than an int holds, and the second
    // brings 16 more. The total has to stay at the most whichever day is added first.
    const GameProgress doctored =
        FromJson<GameProgress>(R"({"levels":{"2024_10_12":{"any":{"completed":true,"starsCollected":10},)"
                               R"("bonusStars":2147483647},)"
                               R"("2024_10_13":{"any":{"completed":true,"starsCollected":8},"bonusStars":8}}})");

    EXPECT_EQ(GetCollectedStarsTotal(doctored), std::numeric_limits<int>::max());
    Use(doctored);
}

TEST_F(FuzzTest, AMaterialWithAnEmptyNameIsADataError) {
    const std::string level = R"({"template": "Notepad/Environment", "overrides": {"Frame": {"children": [
        {"name": "Keepsake", "SpriteRenderer": {"sprite": "Seasons/November/Keepsake", "material": ""}}]}}})";
    // Reading and cloning share one function, so the test holds whichever of the two refuses the
    // name.
    const auto build = [&] {
        const ObjectTree tree(JsonDocument(level, JsonStyle::Authored).Root(), "Fuzzed");
        CloneTree(tree.Root());
    };

    EXPECT_THROW(build(), DataError);
}

}  // namespace
}  // namespace Tandwick
