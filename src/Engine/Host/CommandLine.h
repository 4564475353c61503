#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Core/Runtime.h"

namespace CLI {
class App;
}

namespace Tandwick {

/// The options of one of our programs, with --help and --version. A name without dashes is an argument by position.
/// The variables that are given hold the defaults, and must last until Run.
class CommandLine {
public:
    explicit CommandLine(const std::string& description);

    void Flag(const std::string& name, bool& value, const std::string& help);
    void Option(const std::string& name, int& value, int min, int max, const std::string& help);
    void Option(const std::string& name, std::string& value, const std::string& help);
    void Option(const std::string& name, std::filesystem::path& value, const std::string& help);
    void Option(const std::string& name, std::vector<std::string>& values, const std::string& help);
    void Required(const std::string& name, std::string& value, const std::string& help);

    /// --data-dir, --size and --time-url.
    void AddGameOptions(RuntimeSettings& settings, Vec2i& size);
    /// --authoring and --local-api.
    void AddDebugOptions(RuntimeSettings& settings);

    /// Adds a word that must come first, with options of its own, and says whether it was the one given.
    CommandLine Subcommand(const std::string& name, const std::string& description);
    bool WasGiven() const;

    /// Parses, and returns what `program` does. A bad option or an exception is one line on standard error, and 1.
    int Run(int argc, char** argv, const std::function<int()>& program);

private:
    explicit CommandLine(std::shared_ptr<CLI::App> app) : m_app(std::move(app)) {}

    std::shared_ptr<CLI::App> m_app;
};

}  // namespace Tandwick
