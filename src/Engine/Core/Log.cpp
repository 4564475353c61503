/*
 * Formats each message into one line, prints it if its level is high enough, and then passes it to
 * the listeners of OnWrite.
 */
#include "Engine/Core/Log.h"

#include <array>
#include <cstdio>

namespace Tandwick::Log {
namespace {

// Indexed by the value of LogLevel, so the order must match the enum.
constexpr std::array kPrefixes{"", "warning: ", "error: ", "exception: "};

LogLevel g_printLevel = LogLevel::Info;

}  // namespace

void Write(LogLevel level, std::string_view message) {
    if (level >= g_printLevel) {
        // Not fmt::print, which throws when the output is closed or the disk is full.
        const std::string line = fmt::format("{}{}\n", kPrefixes[static_cast<int>(level)], message);
        std::fwrite(line.data(), 1, line.size(), stdout);
        std::fflush(stdout);
    }
    OnWrite().Emit(level, message);
}

void Exception(const std::exception& exception, std::string_view where) {
    Write(LogLevel::Exception, where.empty() ? exception.what() : fmt::format("{} (in {})", exception.what(), where));
}

Signal<LogLevel, std::string_view>& OnWrite() {
    // Made on first use, so it is ready however early something logs.
    static Signal<LogLevel, std::string_view> signal;
    return signal;
}

void SetPrintLevel(LogLevel level) {
    g_printLevel = level;
}

}  // namespace Tandwick::Log
