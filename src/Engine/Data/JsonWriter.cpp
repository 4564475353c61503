#include "Engine/Data/JsonWriter.h"

#include <fmt/format.h>
#include <unicode/utf8.h>

#include <cmath>

namespace Tandwick {

void JsonWriter::Null() {
    Literal("null");
}

void JsonWriter::Bool(bool value) {
    Literal(value ? "true" : "false");
}

void JsonWriter::Integer(std::int64_t value) {
    Literal(fmt::format_int(value).c_str());
}

void JsonWriter::Unsigned(std::uint64_t value) {
    Literal(fmt::format_int(value).c_str());
}

void JsonWriter::Number(float value) {
    Literal(fmt::to_string(std::isfinite(value) ? value : 0.0f));
}

void JsonWriter::Number(double value) {
    Literal(fmt::to_string(std::isfinite(value) ? value : 0.0));
}

void JsonWriter::String(std::string_view value) {
    Literal("\"");
    for (std::size_t next = 0; next < value.size();) {
        const std::size_t start = next;
        UChar32 character = 0;
        U8_NEXT(value.data(), next, value.size(), character);
        if (character < 0) {
            m_text += "\\ufffd";
        } else if (character == '"' || character == '\\') {
            m_text += {'\\', value[start]};
        } else if (character == '\n') {
            m_text += "\\n";
        } else if (character < ' ') {
            m_text += fmt::format("\\u{:04x}", character);
        } else {
            m_text += value.substr(start, next - start);
        }
    }
    m_text += '"';
}

void JsonWriter::Key(std::string_view key) {
    String(key);
    m_text += m_indented ? ": " : ":";
    m_after = After::Key;
}

void JsonWriter::BeginValue() {
    if (m_after == After::Value) {
        m_text += ',';
    }
    if (m_after != After::Key) {
        BreakLine();
    }
    m_after = After::Value;
}

void JsonWriter::Literal(std::string_view text) {
    BeginValue();
    m_text += text;
}

void JsonWriter::Open(char bracket) {
    BeginValue();
    m_text += bracket;
    ++m_depth;
    m_after = After::Opening;
}

void JsonWriter::Close(char bracket) {
    --m_depth;
    if (m_after != After::Opening) {
        BreakLine();
    }
    m_text += bracket;
    m_after = After::Value;
}

void JsonWriter::BreakLine() {
    if (m_indented) {
        m_text += '\n';
        m_text.append(2 * m_depth, ' ');
    }
}

}  // namespace Tandwick
