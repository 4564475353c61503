#include <fmt/ranges.h>

#include <thread>

#include "Engine/Host/CommandLine.h"
#include "LevelFile.h"
#include "Record.h"
#include "Sheet.h"
#include "Stage.h"
#include "Verify.h"
#include "Workers.h"

namespace Tandwick {
namespace {

constexpr const char* kLevelsHelp = "Names such as Dec26 or Debug/Ropes, beginnings such as 'Dec*', or files";

struct Options {
    int processes = std::max(static_cast<int>(std::thread::hardware_concurrency()), 1);
    std::vector<std::string> levels;

    std::string level;
    std::vector<std::string> touches;
    bool onlyTraces = false;

    std::string picture;
    int columns = 8;
    int width = 240;
};

using LevelJob = std::function<std::string(Stage&, const std::string& name)>;

/// Does a job for each of the levels, reports those that fail, and gives the texts of the others.
class Batch {
public:
    Batch(const std::vector<std::string>& levels, int processes, const LevelJob& job) {
        const std::vector<std::string> names = Select(levels);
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
        const Runtime runtime;
        return LevelFile::Select(levels);
    }

    std::vector<std::string> m_texts;
    int m_failures = 0;
};

int RunRecord(const Options& options) {
    const Solution given = ParseSolution(fmt::to_string(fmt::join(options.touches, " ")));
    const Batch batch({options.level}, options.processes, [&](Stage& stage, const std::string& name) {
        LevelFile file = LevelFile::Read(name);
        const Solution solution = given.empty() ? file.GetSolution() : given;
        if (options.onlyTraces) {
            return fmt::format("{}: {}\n", name, TracePlay(stage, file, solution));
        }
        const std::string summary = RecordHint(stage, file, solution);
        file.Write();
        return fmt::format("{}: {}\n", name, summary);
    });
    fmt::print("{}", fmt::join(batch.Texts(), ""));
    return batch.ExitCode();
}

int RunVerify(const Options& options) {
    const Batch batch(options.levels, options.processes, [](Stage& stage, const std::string& name) {
        VerifyLevel(stage, name);
        return name;
    });
    fmt::print("{} passed, {} failed\n", batch.Texts().size(), batch.Failures());
    return batch.ExitCode();
}

int RunSheet(const Options& options) {
    const Batch batch(options.levels, options.processes, [&](Stage& stage, const std::string& name) {
        const std::vector<std::uint8_t> png = DrawLevel(stage, name, options.width).EncodePng();
        return std::string(png.begin(), png.end());
    });
    std::vector<Bitmap> pictures;
    for (const std::string& png : batch.Texts()) {
        pictures.push_back(Bitmap::DecodePng(std::vector<std::uint8_t>(png.begin(), png.end())));
    }
    if (!pictures.empty()) {
        JoinPictures(pictures, options.columns).SavePng(options.picture);
    }
    return batch.ExitCode();
}

}  // namespace
}  // namespace Tandwick

int main(int argc, char** argv) {
    using namespace Tandwick;
    Options options;
    CommandLine commandLine("Records, checks and draws Tandwick's levels. See docs/content.md.");
    std::vector<std::pair<CommandLine, int (*)(const Options&)>> commands;
    const auto add = [&](const std::string& name, int (*run)(const Options&), const std::string& description) {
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

    return commandLine.Run(argc, argv, [&] {
        return std::ranges::find_if(commands, [](const auto& each) { return each.first.WasGiven(); })->second(options);
    });
}
