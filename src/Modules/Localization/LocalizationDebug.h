/*
 * Puts the module's tag before each message and passes it to the engine's log at the level that
 * the chosen function stands for.
 */
#pragma once

#include "Engine/Core/Log.h"

/// The localization module's lines in the log.
namespace Tandwick::LocalizationDebug {

template <class... Args>
void Write(LogLevel level, fmt::format_string<Args...> format, Args&&... args) {
    // The full qualification is needed, because inside this namespace plain Log names the function
    // template below.
    Tandwick::Log::Write(level, "[Localization] " + fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Log(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Info, format, std::forward<Args>(args)...);
}

template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Warning, format, std::forward<Args>(args)...);
}

template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Error, format, std::forward<Args>(args)...);
}

}  // namespace Tandwick::LocalizationDebug
