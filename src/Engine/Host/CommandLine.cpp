/*
 * Gathers a program's options in a CLI11 parser, then parses them and runs the program. Each
 * registering call ties a name to a variable of the caller, which is written when Run parses. The
 * program is handed to Run as a function, so it starts with the variables already filled in.
 */
#include "Engine/Host/CommandLine.h"

#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "Engine/Core/Application.h"

namespace Tandwick {
namespace {

// The `%c` catches anything after the height: "800x600" fills two fields and passes, "800x600px"
// fills three and is refused. Five characters a number keep it far from overflow, and a sixth
// digit breaks the match.
Vec2i ParseSize(const std::string& text) {
    constexpr int kSmallest = 100;
    constexpr int kLargest = 8192;
    Vec2i size;
    char extra = 0;
    if (std::sscanf(text.c_str(), "%5dx%5d%c", &size.x, &size.y, &extra) != 2 ||
        size != glm::clamp(size, kSmallest, kLargest)) {
        throw CLI::ValidationError("--size", fmt::format("expected WxH, each from {} to {}", kSmallest, kLargest));
    }
    return size;
}

}  // namespace

CommandLine::CommandLine(const std::string& description) : m_app(std::make_shared<CLI::App>(description)) {
    m_app->set_version_flag("--version", fmt::format("Tandwick {}", Application::Version()));
}

void CommandLine::Flag(const std::string& name, bool& value, const std::string& help) {
    m_app->add_flag(name, value, help);
}

void CommandLine::Option(const std::string& name, int& value, int min, int max, const std::string& help) {
    // Both ends of the range are allowed. The help shows the value the variable holds at this
    // moment, so its default must be set before this call.
    m_app->add_option(name, value, help)->check(CLI::Range(min, max))->capture_default_str();
}

void CommandLine::Option(const std::string& name, std::string& value, const std::string& help) {
    m_app->add_option(name, value, help)->capture_default_str();
}

void CommandLine::Option(const std::string& name, std::filesystem::path& value, const std::string& help) {
    const auto assign = [&value](const std::string& text) { value = text; };
    m_app->add_option_function<std::string>(name, assign, help)->type_name("PATH")->default_str(value.string());
}

void CommandLine::Option(const std::string& name, std::vector<std::string>& values, const std::string& help) {
    m_app->add_option(name, values, help);
}

void CommandLine::Required(const std::string& name, std::string& value, const std::string& help) {
    m_app->add_option(name, value, help)->required();
}

void CommandLine::AddGameOptions(RuntimeSettings& settings, Vec2i& size) {
    Option("--data-dir", settings.dataFolder, "Where progress and options are kept");
    // A ValidationError thrown here leaves through the parse in Run, which prints it.
    const auto assignSize = [&size](const std::string& text) { size = ParseSize(text); };
    m_app->add_option_function<std::string>("--size", assignSize, "The size of the window")->type_name("WxH");
    Option("--time-url", settings.timeUrl, "A time service to trust in place of this machine's clock");
}

void CommandLine::AddDebugOptions(RuntimeSettings& settings) {
    Flag("--authoring", settings.isAuthoring, "Turn on the tools that write into the level files");
    Flag("--local-api", settings.allowsLocalApi, "Let the debug menu replace boards and friends with its mock");
}

CommandLine CommandLine::Subcommand(const std::string& name, const std::string& description) {
    m_app->require_subcommand(1);
    // This pointer leads to the subcommand but shares ownership of the parent, which owns it. The
    // result therefore stays valid even if the parent CommandLine goes first.
    return CommandLine(std::shared_ptr<CLI::App>(m_app, m_app->add_subcommand(name, description)));
}

bool CommandLine::WasGiven() const {
    // Meaningful only once Run has parsed, so ask from within the program.
    return m_app->parsed();
}

int CommandLine::Run(int argc, char** argv, const std::function<int()>& program) {
    try {
        m_app->parse(argc, argv);
        return program();
    } catch (const CLI::Success& helpOrVersion) {
        return m_app->exit(helpOrVersion);
    } catch (const std::exception& problem) {
        fmt::print(stderr, "{}: {}\n", std::filesystem::path(argv[0]).filename().string(), problem.what());
        return EXIT_FAILURE;
    }
}

}  // namespace Tandwick
