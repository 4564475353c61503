/*
 * Turns a script line into words and finds the action that its command name stands for. The line
 * is split in full at construction; an action then takes the words from the left through a cursor
 * that only moves forward. Commands register themselves in a shared map, and errors of wording are
 * thrown as CommandError.
 */
#include "Command.h"

#include <fmt/format.h>

#include <charconv>
#include <map>
#include <optional>
#include <ranges>

#include "Engine/Core/Screen.h"

namespace Tandwick {
namespace {

constexpr std::string_view kSpaces = " \t\r";

// A static inside the function is built on first use, so commands defined in other source files
// can register in whatever order their globals are initialized.
std::map<std::string_view, Command::Action>& Commands() {
    static std::map<std::string_view, Command::Action> commands;
    return commands;
}

/// Takes a quoted text off the front of `line`.
std::string TakeQuoted(std::string_view& line) {
    std::string text;
    for (std::size_t i = 1; i < line.size(); ++i) {
        if (line[i] == '"') {
            line.remove_prefix(i + 1);
            return text;
        }
        // An escape skips the backslash and takes the next character as it is, except that n
        // becomes a line break. So "a\"b" gives a"b.
        const bool isEscape = line[i] == '\\' && i + 1 < line.size();
        i += isEscape;
        text += isEscape && line[i] == 'n' ? '\n' : line[i];
    }
    throw CommandError("a quote is not closed");
}

template <class T>
std::optional<T> Parse(std::string_view text) {
    T number{};
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    // The whole word must be used up, so 12px is no number, and the words inf and nan, which
    // from_chars accepts, are refused.
    return error == std::errc() && end == text.end() && std::isfinite(number) ? std::optional(number) : std::nullopt;
}

template <class T>
T Require(const std::string& word, std::string_view kind) {
    if (const auto number = Parse<T>(word)) {
        return *number;
    }
    throw CommandError(fmt::format("'{}' is not {}", word, kind));
}

}  // namespace

Arguments::Arguments(std::string_view line) {
    while (true) {
        line.remove_prefix(std::min(line.find_first_not_of(kSpaces), line.size()));
        // A # starts a comment only where a word would start; a#b stays one word.
        if (line.empty() || line.front() == '#') {
            return;
        }
        if (line.front() == '"') {
            m_words.push_back({TakeQuoted(line), true});
        } else {
            m_words.push_back({std::string(line.substr(0, line.find_first_of(kSpaces)))});
            line.remove_prefix(m_words.back().text.size());
        }
    }
}

bool Arguments::NextIsNumber() const {
    return !IsEmpty() && !NextIsQuoted() && Parse<double>(m_words[m_next].text);
}

std::string Arguments::Word() {
    if (IsEmpty()) {
        throw CommandError("an argument is missing");
    }
    return m_words[m_next++].text;
}

bool Arguments::Take(std::string_view word) {
    // A quoted word never matches, so a text that happens to equal a keyword can still be passed.
    const bool matches = !IsEmpty() && !NextIsQuoted() && m_words[m_next].text == word;
    m_next += matches;
    return matches;
}

double Arguments::Number() {
    return Require<double>(Word(), "a number");
}

int Arguments::Integer() {
    return Require<int>(Word(), "a whole number");
}

Vec2 Arguments::Point() {
    const double x = Number();
    const double y = Number();
    // Screen pixels count upwards from the bottom, hence the flip: 0.25 0.1 on a screen of 540 by
    // 1170 gives (135, 1053).
    return Vec2(x, 1.0 - y) * Screen::Size();
}

Command::Command(std::string_view name, Action action) {
    // The first command of a name stays; emplacing a second one changes nothing.
    Commands().emplace(name, action);
}

Command::Action Command::Find(std::string_view name) {
    const auto command = Commands().find(name);
    if (command == Commands().end()) {
        throw CommandError(fmt::format("no such command; there are: {}", fmt::join(std::views::keys(Commands()), " ")));
    }
    return command->second;
}

}  // namespace Tandwick
