/*
 * Turns script lines into commands, and commands into input, frames and clock changes for a hosted
 * game. Game time moves through RunFrame, which launches the game if needed, runs one host frame,
 * raises what the game logged as an exception and then shows the frame; only SetDate moves the
 * clocks directly. Errors travel up as CommandError, and RunScript puts the place and the line in
 * front of them. A log listener connected in the constructor gathers the lines and the first
 * exception, which is checked after each frame, each command and a quit.
 */
#include "Driver.h"

#include <fstream>

#include "Engine/Core/Application.h"
#include "Engine/Input/Input.h"
#include "Game/Startup/Preloading.h"
#include "ScreenView.h"

namespace Tandwick {
namespace {

constexpr int kFinger = 0;
constexpr int kDeepestInclude = 16;
constexpr std::string_view kStopped = "stopped in the window";

std::string_view Trimmed(std::string_view line) {
    constexpr std::string_view kSpaces = " \t\r";
    // In a blank line nothing is found, and the minimum turns npos into the full length, so the
    // view becomes empty instead of remove_prefix running past its end.
    line.remove_prefix(std::min(line.find_first_not_of(kSpaces), line.size()));
    // For an empty view npos + 1 wraps to 0, which gives an empty result.
    return line.substr(0, line.find_last_not_of(kSpaces) + 1);
}

RuntimeSettings SearchingFirst(RuntimeSettings settings, const std::filesystem::path& folder) {
    settings.extraResourceFolders.insert(settings.extraResourceFolders.begin(), folder);
    return settings;
}

std::optional<WatchWindow> OpenWindow(const Driver::Settings& settings) {
    // Stepping opens the window even when showing was not asked for, because the key it waits for
    // is pressed there.
    if (!settings.showsWindow && !settings.stepsOnKeys) {
        return std::nullopt;
    }
    const Vec2i size = settings.screenSize;
    return std::optional<WatchWindow>(std::in_place,
                                      Window::Settings{.title = "Tandwick", .width = size.x, .height = size.y});
}

}  // namespace

// Members are initialized in the order of the header, not of this list: the host's settings read
// m_replacedFiles, so that folder must stay declared before the host.
Driver::Driver(const Settings& settings)
    : m_window(OpenWindow(settings)),
      m_isStepping(settings.stepsOnKeys),
      m_host(SearchingFirst(settings.runtime, m_replacedFiles.Path()), settings.framesPerSecond),
      m_shotFolder(settings.shotFolder) {
    SetScreenSize(settings.screenSize);
    m_logging = Log::OnWrite().Connect([this](LogLevel level, std::string_view line) {
        m_log.emplace_back(line);
        // Only noted here, since a throw would unwind through the game's own logging call. It is
        // never cleared, so every later ThrowIfGameFailed throws too.
        if (level == LogLevel::Exception && !m_firstException) {
            m_firstException = line;
        }
    });
}

void Driver::RunScript(std::istream& script, const std::string& name) {
    int number = 1;
    for (std::string line; std::getline(script, line); ++number) {
        const std::string place = fmt::format("{}:{}", name, number);
        try {
            RunLine(line, place);
        } catch (const std::exception& problem) {
            // A script run from within a line gets a prefix from each level, so the message reads
            // from the outermost script to the failing line.
            throw CommandError(fmt::format("{}: {}: {}", place, line, problem.what()));
        }
    }
}

void Driver::RunFile(const std::string& path) {
    std::ifstream script(path);
    // On some systems a directory opens as a stream and then yields no lines, which would pass as
    // an empty script.
    if (!script || std::filesystem::is_directory(path)) {
        throw CommandError(fmt::format("cannot read {}", path));
    }
    // Sixteen files may be open within each other; the seventeenth makes the count 17 and throws.
    if (++m_includeDepth > kDeepestInclude) {
        throw CommandError("scripts include each other");
    }
    RunScript(script, path);
    --m_includeDepth;
}

void Driver::RunLine(const std::string& line, std::string_view place) {
    Arguments arguments(line);
    // Skipped before Announce, so stepping does not stop at a line with nothing to run.
    if (arguments.IsEmpty()) {
        return;
    }
    Announce(line, place);
    Command::Find(arguments.Word())(*this, arguments);
    // Each command takes its own arguments, so a surplus shows only once the command has already
    // run.
    if (!arguments.IsEmpty()) {
        throw CommandError(fmt::format("'{}' is one argument too many", arguments.Word()));
    }
    ThrowIfGameFailed();
}

void Driver::Announce(const std::string& line, std::string_view place) {
    if (!m_window) {
        return;
    }
    // Keys pressed while the last command ran are not taken for leave to run this one.
    if (m_window->Poll() == WatchWindow::Request::Stop) {
        throw CommandError(std::string(kStopped));
    }
    const std::string command = fmt::format("{}: {}", place, Trimmed(line));
    m_window->SetTitle(fmt::format("Tandwick: {}", command));
    if (!m_isStepping) {
        return;
    }
    fmt::print("[Step] next {} (Space or Enter runs it, Escape stops)\n", command);
    // Without the flush a buffered prompt could stay unseen while WaitForKey blocks.
    std::fflush(stdout);
    if (m_window->WaitForKey() == WatchWindow::Request::Stop) {
        throw CommandError(std::string(kStopped));
    }
}

void Driver::ShowFrame() {
    if (!m_window) {
        return;
    }
    m_window->ShowFrame(FrameSeconds());
    if (m_window->Poll() == WatchWindow::Request::Stop) {
        throw CommandError(std::string(kStopped));
    }
}

void Driver::ThrowIfGameFailed() const {
    if (m_firstException) {
        throw CommandError(fmt::format("the game logged an exception: {}", *m_firstException));
    }
}

void Driver::Launch() {
    Launch(Preloading::Launch);
}

void Driver::Launch(const std::function<void()>& start) {
    // The flag is set before start runs, so a Launch from inside it does nothing. Clearing the log
    // leaves m_firstException alone, so an earlier exception still fails the script.
    if (!std::exchange(m_isLaunched, true)) {
        m_log.clear();
        start();
    }
}

void Driver::Quit() {
    Application::SetPaused(true);
    m_host.Relaunch();
    m_isLaunched = false;
    // Applied again after the relaunch from the size kept in m_screenSize, so the next launch has
    // the same screen.
    SetScreenSize(m_screenSize);
    ThrowIfGameFailed();
}

void Driver::RunFrame() {
    Launch();
    m_host.RunFrame();
    ThrowIfGameFailed();
    ShowFrame();
    if (Application::IsQuitRequested()) {
        // A quit that the game asks for only pauses it; it counts as launched until Quit is
        // called.
        Application::SetPaused(true);
    }
}

void Driver::RunSeconds(double seconds) {
    // Rounded to whole frames but at least one: at 60 frames a second 0.05 s is 3 frames, and 0 s
    // still runs 1.
    for (auto frames = std::max(std::llround(seconds / FrameSeconds()), 1LL); frames > 0; --frames) {
        RunFrame();
    }
}

void Driver::RunUntil(const std::function<bool()>& condition, std::string_view wanted) {
    Launch();
    // The condition is tested before the first frame, so one that already holds costs no time, and
    // once more after the last. At 60 frames a second patience is 3600 frames.
    for (int frames = RoundToInt(kPatienceSeconds / FrameSeconds()); !condition(); --frames) {
        if (frames == 0) {
            throw CommandError(
                fmt::format("no {} after {} s; the screen: {}", wanted, kPatienceSeconds, ScreenView::Dump()));
        }
        RunFrame();
    }
}

void Driver::SetScreenSize(Vec2i size) {
    m_screenSize = size;
    Screen::SetSize(size);
    if (m_window) {
        m_window->FitScreen(size);
    }
}

void Driver::SetDate(Clock::WallTime date) {
    // From 10:00 to 12:00 a running game advances by 7200 s. Before the launch, or going back,
    // only the wall clock is set.
    if (m_isLaunched && date > Clocks().Wall()) {
        Clocks().Advance(std::chrono::duration<double>(date - Clocks().Wall()).count());
    }
    Clocks().SetWall(date);
}

void Driver::Tap(Vec2 position) {
    constexpr double kTapSeconds = 0.05;
    Swipe(position, position, kTapSeconds);
}

void Driver::Swipe(Vec2 from, Vec2 to, double seconds) {
    Input::PushPointerDown(kFinger, from);
    RunFrame();
    const int frames = std::max(RoundToInt(seconds / FrameSeconds()), 1);
    // Starts at 1 because the press already stands at the start, and ends with a factor of 1, on
    // the target. At 60 frames a second 0.5 s is 30 moves, and 32 frames with the press and the
    // release.
    for (int frame = 1; frame <= frames; ++frame) {
        Input::PushPointerMove(kFinger, Lerp(from, to, static_cast<float>(frame) / frames));
        RunFrame();
    }
    Input::PushPointerUp(kFinger, to);
    RunFrame();
}

void Driver::ForgetLog(std::size_t lineCount) {
    // A count beyond the end of the log empties it.
    m_log.erase(m_log.begin(), m_log.begin() + std::min(lineCount, m_log.size()));
}

}  // namespace Tandwick
