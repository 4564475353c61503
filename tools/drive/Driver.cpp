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

}  // namespace

Driver::Driver(const Settings& settings)
    : m_host(settings.runtime, settings.framesPerSecond), m_shotFolder(settings.shotFolder) {
    SetScreenSize(settings.screenSize);
    m_logging = Log::OnWrite().Connect([this](LogLevel level, std::string_view line) {
        m_log.emplace_back(line);
        if (level == LogLevel::Exception && !m_firstException) {
            m_firstException = line;
        }
    });
}

void Driver::RunScript(std::istream& script, const std::string& name) {
    int number = 1;
    for (std::string line; std::getline(script, line); ++number) {
        try {
            RunLine(line);
        } catch (const std::exception& problem) {
            throw CommandError(fmt::format("{}:{}: {}: {}", name, number, line, problem.what()));
        }
    }
}

void Driver::RunFile(const std::string& path) {
    std::ifstream script(path);
    if (!script || std::filesystem::is_directory(path)) {
        throw CommandError(fmt::format("cannot read {}", path));
    }
    if (++m_includeDepth > kDeepestInclude) {
        throw CommandError("scripts include each other");
    }
    RunScript(script, path);
    --m_includeDepth;
}

void Driver::RunLine(const std::string& line) {
    Arguments arguments(line);
    if (arguments.IsEmpty()) {
        return;
    }
    Command::Find(arguments.Word())(*this, arguments);
    if (!arguments.IsEmpty()) {
        throw CommandError(fmt::format("'{}' is one argument too many", arguments.Word()));
    }
    ThrowIfGameFailed();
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
    if (!std::exchange(m_isLaunched, true)) {
        m_log.clear();
        start();
    }
}

void Driver::Quit() {
    Application::SetPaused(true);
    m_host.Relaunch();
    m_isLaunched = false;
    SetScreenSize(m_screenSize);
    ThrowIfGameFailed();
}

void Driver::RunFrame() {
    Launch();
    m_host.RunFrame();
    ThrowIfGameFailed();
    if (Application::IsQuitRequested()) {
        Application::SetPaused(true);
    }
}

void Driver::RunSeconds(double seconds) {
    for (auto frames = std::max(std::llround(seconds / FrameSeconds()), 1LL); frames > 0; --frames) {
        RunFrame();
    }
}

void Driver::RunUntil(const std::function<bool()>& condition, std::string_view wanted) {
    Launch();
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
}

void Driver::SetDate(Clock::WallTime date) {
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
    for (int frame = 1; frame <= frames; ++frame) {
        Input::PushPointerMove(kFinger, Lerp(from, to, static_cast<float>(frame) / frames));
        RunFrame();
    }
    Input::PushPointerUp(kFinger, to);
    RunFrame();
}

void Driver::ForgetLog(std::size_t lineCount) {
    m_log.erase(m_log.begin(), m_log.begin() + std::min(lineCount, m_log.size()));
}

}  // namespace Tandwick
