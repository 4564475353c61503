/*
 * Scans the text from quote to quote, with m_rest marking what is still unread. Read drops what
 * precedes the opening quote, then joins pieces until a quote that is not doubled closes the
 * value.
 */
#include "Modules/Localization/CsvReader.h"

namespace Tandwick {

std::optional<std::string> CsvReader::Read() {
    if (!TakeUntilQuote()) {
        return std::nullopt;
    }
    std::string value;
    while (const std::optional<std::string_view> piece = TakeUntilQuote()) {
        value += *piece;
        // For "a""b" the first piece is a, the quote that follows directly adds one quote to the
        // value, and the second piece b ends it, giving a"b.
        if (!m_rest.starts_with('"')) {
            return value;
        }
        value += '"';
        m_rest.remove_prefix(1);
    }
    return std::nullopt;
}

std::vector<std::string> CsvReader::ReadAll() {
    std::vector<std::string> values;
    while (std::optional<std::string> value = Read()) {
        values.push_back(*std::move(value));
    }
    return values;
}

std::optional<std::string_view> CsvReader::TakeUntilQuote() {
    const std::size_t quote = m_rest.find('"');
    if (quote == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view piece = m_rest.substr(0, quote);
    m_rest.remove_prefix(quote + 1);
    return piece;
}

}  // namespace Tandwick
