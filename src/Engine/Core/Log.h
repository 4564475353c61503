#pragma once

#include <fmt/format.h>

#include <exception>
#include <string_view>

#include "Engine/Core/Signal.h"

namespace Tandwick {

enum class LogLevel { Info, Warning, Error, Exception };

/// The engine's log, on standard output. Main thread only.
namespace Log {

void Write(LogLevel level, std::string_view message);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Reports an exception that nobody handled. Tests and driver scripts fail on these.
void Exception(const std::exception& exception, std::string_view where = {});

/// Emitted for every line.
Signal<LogLevel, std::string_view>& OnWrite();

/// Lines under this level reach OnWrite but are not printed.
void SetPrintLevel(LogLevel level);

}  // namespace Log

/// Runs a callback whose failure must not stop its caller.
template <class Function>
void LogExceptions(std::string_view where, Function&& function) {
    try {
        function();
    } catch (const std::exception& exception) {
        Log::Exception(exception, where);
    }
}

}  // namespace Tandwick
