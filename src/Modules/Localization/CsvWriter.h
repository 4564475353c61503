#pragma once

#include <span>
#include <string>
#include <string_view>

namespace Tandwick {

/// Writes values in the form that CsvReader reads.
class CsvWriter {
public:
    explicit CsvWriter(std::string separator = ",") : m_separator(std::move(separator)) {}

    void Write(std::string_view value);
    void WriteMultiple(std::span<const std::string> values);
    void Clear() { m_text.clear(); }

    const std::string& text() const { return m_text; }

private:
    std::string m_separator;
    std::string m_text;
};

}  // namespace Tandwick
