/*
 * Builds JSON as one growing string, with no document in between. Scalars and opening brackets
 * pass through BeginValue, which reads m_after to decide whether a comma or a line break goes
 * first. Key and Close set m_after themselves for what follows. Nesting is not checked, so the
 * caller must pair the brackets and put a key before each value in an object.
 */
#include "Engine/Data/JsonWriter.h"

#include <fmt/format.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <cmath>

namespace Tandwick {
namespace {

/// How many bytes at the start of a text need neither escaping nor checking.
std::size_t PlainLength(std::string_view text) {
    const auto isPlain = [](unsigned char byte) { return byte >= ' ' && byte < 0x80 && byte != '"' && byte != '\\'; };
    return std::ranges::find_if_not(text, isPlain) - text.begin();
}

}  // namespace

void JsonWriter::Null() {
    Literal("null");
}

void JsonWriter::Bool(bool value) {
    Literal(value ? "true" : "false");
}

void JsonWriter::Integer(std::int64_t value) {
    // The text lives inside the format_int temporary, which lasts until Literal has copied it.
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
    BeginValue();
    m_text += '"';
    // Keys, and most other texts, are plain throughout.
    std::size_t next = PlainLength(value);
    m_text += value.substr(0, next);
    while (next < value.size()) {
        const std::size_t start = next;
        UChar32 character = 0;
        // Moves next past the whole character, or past the bad bytes, for which it gives a
        // negative character.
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
    m_text += ':';
    if (m_indented) {
        m_text += ' ';
    }
    // String has left After::Value behind. Without this, the member's value would get a comma in
    // front.
    m_after = After::Key;
}

void JsonWriter::BeginValue() {
    if (m_after == After::Value) {
        m_text += ',';
    }
    // A value stays on its key's line. A new writer also starts in After::Key, so the text does
    // not begin with a break.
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
    // An empty array or object closes on the same line, as [] or {}.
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
