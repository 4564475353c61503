/*
 * Collects log lines as they are written, but rebuilds the shown text at most once per update.
 */
#include "Game/Debug/Overlays/LogConsole.h"

#include "Engine/Text/RichText.h"
#include "Engine/Text/Text.h"

namespace Tandwick {

REGISTER_COMPONENT(LogConsole);

void LogConsole::OnCreate() {
    Log::OnWrite().Connect(*this, &LogConsole::Add);
}

void LogConsole::Add(LogLevel level, std::string_view line) {
    constexpr std::size_t kLinesKept = 100;
    constexpr std::size_t kLongestLine = 600;
    constexpr std::array kColors{"#33283f", "#c97a10", "#d1453a", "#8a2bb3"};
    // Cut before escaping, so the cut can't split an escape sequence.
    const std::string text = RichText::Escape(line.substr(0, kLongestLine));
    m_history.push_front(fmt::format("<color={}>{}</color>", kColors[static_cast<int>(level)], text));
    // New lines enter at the front, so shrinking drops the oldest.
    m_history.resize(std::min(m_history.size(), kLinesKept));
    m_hasNews = true;
}

void LogConsole::OnUpdate() {
    // The window is tested first, so news that arrives while it is hidden stays marked until it
    // opens.
    if (m_window->IsActive() && std::exchange(m_hasNews, false)) {
        m_lines->text = fmt::format("{}", fmt::join(m_history, "\n"));
    }
}

}  // namespace Tandwick
