/*
 * Runs the tool's commands from the command line. Main ties each command's arguments to one shared
 * Options and then calls the function paired with the command that was given. Recording, checking,
 * composing, measuring and drawing go through RunJobs, directly or by way of Batch, while
 * importing and previewing use one Stage here. A job hands back only a text, or the reason why it
 * failed. The functions report failures and make an exit code of them, so one failed level does
 * not hide the results of the others.
 */
#include <fmt/ranges.h>

#include <thread>

#include "Compose/Composer.h"
#include "DailyRules.h"
#include "Engine/Host/CommandLine.h"
#include "Game/Scenes/Menu/MainMenu/GameElementsPreviews/GeneratedLevelPreview.h"
#include "Import.h"
#include "LevelFile.h"
#include "Preview.h"
#include "Record.h"
#include "Sheet.h"
#include "Stage.h"
#include "Stats.h"
#include "Verify.h"
#include "Workers.h"

namespace Tandwick {
namespace {

constexpr const char* kLevelsHelp = "Names such as Dec26 or Debug/Ropes, beginnings such as 'Dec*', or files";
constexpr const char* kDaysHelp = "Names such as Dec26, or beginnings such as 'Dec*'. By default, the whole year";

struct Options {
    // hardware_concurrency may give 0 when it cannot tell, and at least one process has to work.
    int processes = std::max(static_cast<int>(std::thread::hardware_concurrency()), 1);
    std::vector<std::string> levels;

    std::string level;
    // May come as one quoted argument or as many, for RunRecord joins them with spaces.
    std::vector<std::string> touches;
    bool onlyTraces = false;

    std::string picture;
    int columns = 8;
    int width = 240;

    int seed = 0;
    std::string motif;

    std::vector<std::string> sketches;
    bool onlyCheck = false;

    /// Of the miniature; those not given keep what the card would choose.
    std::string previewScale;
    // Kept as text, so that empty can mean not given.
    std::string previewOffset;
    bool withoutGlumph = false;
    bool withGlumphBubble = false;
    bool withoutStars = false;
    bool wholeMagicPaths = false;
    bool hideTopGradient = false;
};

using LevelJob = std::function<std::string(Stage&, const std::string& name)>;

/// Does a job for each of the levels, reports those that fail, and gives the texts of the others.
class Batch {
public:
    Batch(const std::vector<std::string>& levels, int processes, const LevelJob& job) {
        const std::vector<std::string> names = Select(levels);
        // Result i belongs to name i, so failures and texts come out in the order of the names,
        // whichever job ends first.
        const auto results =
            RunJobs(names.size(), processes, [&](Stage& stage, auto i) { return job(stage, names[i]); });
        for (std::size_t i = 0; i < names.size(); ++i) {
            if (results[i].succeeded) {
                m_texts.push_back(results[i].text);
            } else {
                fmt::print("{} failed: {}\n", names[i], results[i].text);
                ++m_failures;
            }
        }
    }

    const std::vector<std::string>& Texts() const { return m_texts; }
    int Failures() const { return m_failures; }
    int ExitCode() const { return m_failures == 0 ? EXIT_SUCCESS : EXIT_FAILURE; }

private:
    static std::vector<std::string> Select(const std::vector<std::string>& levels) {
        // Looking up levels needs this, but only until the names are selected; it is gone before
        // the jobs start.
        const Runtime runtime;
        return LevelFile::Select(levels);
    }

    // Failed levels have no entry, so an index here need not be that of the name.
    std::vector<std::string> m_texts;
    int m_failures = 0;
};

int RunRecord(const Options& options) {
    // Parsed once, ahead of the jobs. Empty means that each level plays the touches in its own
    // file.
    const Solution given = ParseSolution(fmt::to_string(fmt::join(options.touches, " ")));
    // The one level may be a beginning such as Dec*, and then every level it stands for gets the
    // same treatment.
    const Batch batch({options.level}, options.processes, [&](Stage& stage, const std::string& name) {
        LevelFile file = LevelFile::Read(name);
        const Solution solution = given.empty() ? file.GetSolution() : given;
        if (options.onlyTraces) {
            return fmt::format("{}: {}\n", name, TracePlay(stage, file, solution));
        }
        const std::string summary = RecordHint(stage, file, solution);
        // Comes after the recording, so that one that throws does not get as far as this write.
        file.Write();
        return fmt::format("{}: {}\n", name, summary);
    });
    fmt::print("{}", fmt::join(batch.Texts(), ""));
    return batch.ExitCode();
}

int RunVerify(const Options& options) {
    const Batch batch(options.levels, options.processes, [](Stage& stage, const std::string& name) {
        VerifyLevel(stage, LevelFile::Read(name));
        return name;
    });
    // The one in Batch is gone by now, and the check of the year runs in this process.
    const Runtime runtime;
    // These are faults of the year as a whole, so they are looked for only when no levels were
    // named.
    const std::vector<std::string> faults = options.levels.empty() ? FindFaultsOfYear() : std::vector<std::string>();
    for (const std::string& fault : faults) {
        fmt::print("{}\n", fault);
    }
    fmt::print("{} passed, {} failed\n", batch.Texts().size(), batch.Failures() + faults.size());
    return faults.empty() ? batch.ExitCode() : EXIT_FAILURE;
}

/// The days that names such as "Dec26" and "Dec*" stand for, in the calendar's order. No names are the whole year.
std::vector<Day> SelectDays(const std::vector<std::string>& names) {
    const auto means = [](std::string_view name, Day day) {
        return name.ends_with('*') ? day.Name().starts_with(name.substr(0, name.size() - 1)) : day.Name() == name;
    };
    std::vector<Day> days = Day::Year();
    for (const std::string& name : names) {
        // Each name must fit some day, or a misspelt one would go unnoticed beside others that do
        // fit.
        if (std::ranges::none_of(days, std::bind_front(means, name))) {
            throw DataError(fmt::format("{} is no day of the year", name));
        }
    }
    // Erasing from the year keeps the calendar's order and gives a day once, even if two names fit
    // it.
    std::erase_if(days, [&](Day day) {
        return !names.empty() && std::ranges::none_of(names, [&](const auto& name) { return means(name, day); });
    });
    return days;
}

int RunCompose(const Options& options) {
    // A month is one job, since each of its levels has to know the chains that the others use.
    std::vector<std::vector<Day>> months;
    for (const Day& day : SelectDays(options.levels)) {
        // The days come in calendar order, so comparing with the last group is enough. Two days of
        // March and one of December make two jobs.
        if (months.empty() || months.back().front().date.month() != day.date.month()) {
            months.emplace_back();
        }
        months.back().push_back(day);
    }
    const auto results = RunJobs(months.size(), options.processes, [&](Stage& stage, std::size_t month) {
        ComposeDays(stage, months[month], options.seed, options.motif);
        return std::string();
    });
    for (std::size_t month = 0; month < months.size(); ++month) {
        if (!results[month].succeeded) {
            // A failure is told by month, since the whole month was the job.
            fmt::print("{} failed: {}\n", months[month].front().MonthName(), results[month].text);
        }
    }
    return std::ranges::all_of(results, &JobResult::succeeded) ? EXIT_SUCCESS : EXIT_FAILURE;
}

int RunStats(const Options& options) {
    std::vector<std::string> names;
    // Goes by days and not by levels, so debug levels and others outside the calendar are left
    // out.
    std::ranges::transform(SelectDays(options.levels), std::back_inserter(names), &Day::Name);
    // Figures travel as JSON, since a job can return nothing but text; they are read back below. A
    // level that failed is missing from the figures.
    const Batch batch(names, options.processes,
                      [](Stage& stage, const std::string& name) { return ToJson(LevelStats::Measure(stage, name)); });
    std::vector<LevelStats> levels;
    for (const std::string& json : batch.Texts()) {
        levels.push_back(FromJson<LevelStats>(json));
    }
    fmt::print("{}", FormatStats(levels));
    return batch.ExitCode();
}

int RunImport(const Options& options) {
    // The command line lets this list be empty, so it is caught here, before a stage is set up.
    if (options.sketches.empty()) {
        fmt::print("Name one or more sketches to import\n");
        return EXIT_FAILURE;
    }
    // Shared by all sketches, which are imported one after another; a failure is counted and the
    // next one still gets its turn.
    Stage stage;
    int failures = 0;
    for (const std::string& sketch : options.sketches) {
        try {
            fmt::print("{}\n", ImportSketch(stage, sketch, options.onlyCheck));
        } catch (const std::exception& problem) {
            fmt::print("{} failed: {}\n", sketch, problem.what());
            ++failures;
        }
    }
    return failures == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

int RunPreview(const Options& options) {
    Stage stage;
    // Scale and offset change only when given, but the switches are always set, whatever the
    // parameters held before.
    const auto adjust = [&](PreviewGenerationParameters& parameters) {
        if (!options.previewScale.empty()) {
            parameters.scale = std::stof(options.previewScale);
        }
        if (!options.previewOffset.empty()) {
            // 1.5,-2 has its comma at 3, which gives 1.5 and -2. Text that is no number makes stof
            // throw.
            const std::size_t comma = options.previewOffset.find(',');
            parameters.offset = {std::stof(options.previewOffset.substr(0, comma)),
                                 std::stof(options.previewOffset.substr(comma + 1))};
        }
        parameters.showGlumph = !options.withoutGlumph;
        parameters.showGlumphBubble = options.withGlumphBubble;
        parameters.showStars = !options.withoutStars;
        parameters.cutMagicPaths = !options.wholeMagicPaths;
        parameters.hideTopGradient = options.hideTopGradient;
    };
    try {
        fmt::print("{}\n", StorePreview(stage, options.level, adjust, options.picture));
    } catch (const std::exception& problem) {
        fmt::print("{} failed: {}\n", options.level, problem.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}

int RunSheet(const Options& options) {
    const Batch batch(options.levels, options.processes, [&](Stage& stage, const std::string& name) {
        const std::vector<std::uint8_t> png = DrawLevel(stage, name, options.width).EncodePng();
        // The PNG bytes travel in a string that is built by length, so zeros among them do not cut
        // it short.
        return std::string(png.begin(), png.end());
    });
    std::vector<Bitmap> pictures;
    for (const std::string& png : batch.Texts()) {
        pictures.push_back(Bitmap::DecodePng(std::vector<std::uint8_t>(png.begin(), png.end())));
    }
    // Without any picture, no file is written and an earlier one stays. Otherwise the pictures
    // close up over the levels that failed.
    if (!pictures.empty()) {
        JoinPictures(pictures, options.columns).SavePng(options.picture);
    }
    return batch.ExitCode();
}

}  // namespace
}  // namespace Tandwick

int main(int argc, char** argv) {
    using namespace Tandwick;
    // The commands are tied to these fields and fill them while Run parses, so this has to outlive
    // them.
    Options options;
    CommandLine commandLine("Composes, records, checks and draws Tandwick's levels. See docs/content.md.");
    std::vector<std::pair<CommandLine, int (*)(const Options&)>> commands;
    const auto add = [&](const std::string& name, int (*run)(const Options&), const std::string& description) {
        // The options are added to a copy while WasGiven is asked of the one in the list, so both
        // must stand for the same subcommand.
        CommandLine command = commands.emplace_back(commandLine.Subcommand(name, description), run).first;
        command.Option("-j,--jobs", options.processes, 1, 256, "How many processes share the work");
        return command;
    };

    CommandLine record = add("record", RunRecord, "Turn timed touches into a level's hint");
    record.Required("LEVEL", options.level, kLevelsHelp);
    record.Option("TOUCHES", options.touches, "Such as '40 cut Hook; 95 tap 2 -3'. By default, the level's own");
    record.Flag("--trace", options.onlyTraces, "Write nothing, and print the candy's way");

    CommandLine verify = add("verify", RunVerify, "Check that levels can be won as their hints show");
    verify.Option("LEVEL", options.levels, kLevelsHelp);

    CommandLine sheet = add("sheet", RunSheet, "Draw levels side by side, with their solutions");
    sheet.Required("OUT", options.picture, "The PNG file to write");
    sheet.Option("LEVEL", options.levels, kLevelsHelp);
    sheet.Option("--columns", options.columns, 1, 64, "Levels in a row");
    sheet.Option("--width", options.width, 32, 2048, "Of each level, in pixels");

    CommandLine compose =
        add("compose", RunCompose, "Make new levels for days of the year, in place of their old ones");
    compose.Option("DAY", options.levels, kDaysHelp);
    compose.Option("--seed", options.seed, 0, 1'000'000, "Another number gives other levels");
    compose.Option("--motif", options.motif, "A motif that each level is to have, such as bubble or puff");

    CommandLine stats = add("stats", RunStats, "Print the figures of each month, and of each kind of element");
    stats.Option("DAY", options.levels, kDaysHelp);

    CommandLine import =
        add("import", RunImport, "Build levels from sketches of the old editor, among the debug levels");
    import.Option("SKETCH", options.sketches, "Files such as data/levels/Sketches/Winter/level7.sketch");
    import.Flag("--check", options.onlyCheck, "Build and load each level, and write nothing");

    CommandLine preview = add("preview", RunPreview, "Store a miniature of a level for its card in the main menu");
    preview.Required("LEVEL", options.level, kLevelsHelp);
    preview.Option("--offset", options.previewOffset, "X,Y: where the level's middle lies on the card, in its units");
    preview.Flag("--no-glumph", options.withoutGlumph, "Leave the mascot out");
    preview.Flag("--glumph-bubble", options.withGlumphBubble, "Show the mascot's bubble");
    preview.Flag("--no-stars", options.withoutStars, "Leave the stars out");
    preview.Flag("--whole-paths", options.wholeMagicPaths, "Draw magic paths beyond the card's edges too");
    preview.Flag("--hide-top-gradient", options.hideTopGradient, "Take the fade from the top of the card");
    preview.Option("--picture", options.picture, "A PNG file to draw the card in");
    preview.Option("--scale", options.previewScale, "At 1 the level is as wide as the card");

    return commandLine.Run(argc, argv, [&] {
        // Takes the first command that was given. There has to be one by now, as the end of the
        // list has no function to call.
        return std::ranges::find_if(commands, [](const auto& each) { return each.first.WasGiven(); })->second(options);
    });
}
