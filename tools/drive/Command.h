#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Math.h"

namespace Tandwick {

class Driver;

/// A command that was written wrongly, or that found the game otherwise than it expected.
class CommandError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The words of one line of a script, which its command takes from the left. Taking what is not there throws.
class Arguments {
public:
    /// Splits at spaces, keeps "quoted texts" whole (with \" \\ and \n), and drops a # comment.
    explicit Arguments(std::string_view line);

    bool IsEmpty() const { return m_next == m_words.size(); }
    bool NextIsQuoted() const { return !IsEmpty() && m_words[m_next].isQuoted; }
    bool NextIsNumber() const;

    std::string Word();
    /// Takes the next word only if it is this one.
    bool Take(std::string_view word);
    double Number();
    int Integer();
    /// Two fractions of the screen from its top left, as screen pixels.
    Vec2 Point();

private:
    struct Token {
        std::string text;
        bool isQuoted = false;
    };

    std::vector<Token> m_words;
    std::size_t m_next = 0;
};

/// One word of the script language. Defining one at namespace scope adds it.
class Command {
public:
    using Action = void (*)(Driver& driver, Arguments& arguments);

    Command(std::string_view name, Action action);

    /// Throws when there is none.
    static Action Find(std::string_view name);
};

}  // namespace Tandwick
