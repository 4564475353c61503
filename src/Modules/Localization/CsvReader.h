#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Tandwick {

/// Reads the values of a localization file: its double-quoted segments, in which two quotes stand for one.
/// Whatever lies between values is ignored, and so is a last value that is never closed.
class CsvReader {
public:
    /// The text must outlive the reader.
    explicit CsvReader(std::string_view text) : m_rest(text) {}

    std::optional<std::string> Read();
    std::vector<std::string> ReadAll();

private:
    /// Takes the text up to the next quote and skips that; nothing when there is no quote left.
    std::optional<std::string_view> TakeUntilQuote();

    std::string_view m_rest;
};

}  // namespace Tandwick
