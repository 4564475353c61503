#pragma once

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <span>

#include "Command.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Screen.h"
#include "Engine/Data/TemporaryFolder.h"
#include "Engine/Host/VirtualHost.h"
#include "Engine/Host/WatchWindow.h"

namespace Tandwick {

/// Plays the real game by a script, on virtual clocks. Any exception that the game logs ends the script. It may show
/// the game in a window as it plays, at the pace of those clocks, and wait for a key before each command.
class Driver {
public:
    /// How long a command waits for what it needs, in game time.
    static constexpr float kPatienceSeconds = 60.0f;

    struct Settings {
        RuntimeSettings runtime;
        Vec2i screenSize = Screen::kDefaultSize;
        int framesPerSecond = 60;
        /// Where `shot` puts a picture whose name is relative.
        std::filesystem::path shotFolder;
        /// Shows each frame in a window, so that what the script plays takes as long as it says.
        bool showsWindow = false;
        /// Stops before each command until Space or Enter is pressed in the window. Needs the window.
        bool stepsOnKeys = false;
    };

    explicit Driver(const Settings& settings);

    /// Throws at the first line that fails, naming it.
    void RunScript(std::istream& script, const std::string& name);
    void RunFile(const std::string& path);

    /// Starts the game unless it runs already. The first frame does this, so what comes before it sets the stage.
    void Launch();
    /// The same, with another way of starting it.
    void Launch(const std::function<void()>& start);
    /// Pauses the game and ends it, as closing the window does. The next frame launches it again.
    void Quit();

    void RunFrame();
    void RunSeconds(double seconds);
    /// Throws when patience runs out, saying what was `wanted` and what the screen shows.
    void RunUntil(const std::function<bool()>& condition, std::string_view wanted);

    float FrameSeconds() const { return m_host.FrameSeconds(); }
    VirtualClock& Clocks() { return m_host.Clocks(); }
    void SetScreenSize(Vec2i size);
    std::filesystem::path ShotPath(const std::string& name) const { return m_shotFolder / name; }
    /// Searched before the packaged files, so that a file put here stands in for the packaged one of that path.
    const std::filesystem::path& ReplacedFilesFolder() const { return m_replacedFiles.Path(); }

    /// Sets the device's and the platform's time. Going forward in a running game, that much time really passes.
    void SetDate(Clock::WallTime date);

    void Tap(Vec2 position);
    void Swipe(Vec2 from, Vec2 to, double seconds);

    /// The log since the game was launched, or since ForgetLog.
    std::span<const std::string> LogLines() const { return m_log; }
    void ForgetLog(std::size_t lineCount);

private:
    void RunLine(const std::string& line, std::string_view place);
    /// Names the command in the window, and waits there for the key that lets it run when stepping.
    void Announce(const std::string& line, std::string_view place);
    void ShowFrame();
    void ThrowIfGameFailed() const;

    std::vector<std::string> m_log;
    std::optional<std::string> m_firstException;
    Subscription m_logging;
    // Before the host, so that the graphics device outlasts every runtime's textures.
    std::optional<WatchWindow> m_window;
    // Before the host, whose runtimes search it.
    TemporaryFolder m_replacedFiles;
    bool m_isStepping = false;
    VirtualHost m_host;
    Vec2i m_screenSize;
    std::filesystem::path m_shotFolder;
    bool m_isLaunched = false;
    int m_includeDepth = 0;
};

}  // namespace Tandwick
