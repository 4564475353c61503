#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "Engine/Data/JsonReader.h"

namespace Tandwick {

class ReferenceScope;

/// Writes JSON text as it is called, without building a document first.
class JsonWriter {
public:
    explicit JsonWriter(JsonStyle style, bool indented = false) : m_style(style), m_indented(indented) {}

    bool IsStored() const { return m_style == JsonStyle::Stored; }

    void Null();
    void Bool(bool value);
    void Integer(std::int64_t value);
    void Unsigned(std::uint64_t value);
    /// The shortest text that reads back the same. JSON has no infinities or NaN: they are written as 0.
    void Number(float value);
    void Number(double value);
    /// Bytes that are not UTF-8 are replaced, so that the text always parses.
    void String(std::string_view value);

    void BeginArray() { Open('['); }
    void EndArray() { Close(']'); }
    void BeginObject() { Open('{'); }
    void Key(std::string_view key);
    void EndObject() { Close('}'); }

    /// These two need Codec.h.
    template <class T>
    void Write(const T& value) {
        Codec<T>::Write(*this, value);
    }

    template <class T>
    void Write(std::string_view key, const T& value) {
        Key(key);
        Write(value);
    }

    std::string TakeText() { return std::move(m_text); }

    /// Where references to scene objects are written from while a component is written. Null outside scenes and
    /// templates, where a reference cannot be written.
    void SetReferences(const ReferenceScope* scope) { m_scope = scope; }
    const ReferenceScope* References() const { return m_scope; }

private:
    enum class After { Opening, Key, Value };

    void BeginValue();
    void Literal(std::string_view text);
    void Open(char bracket);
    void Close(char bracket);
    void BreakLine();

    std::string m_text;
    JsonStyle m_style;
    bool m_indented;
    int m_depth = 0;
    After m_after = After::Key;
    const ReferenceScope* m_scope = nullptr;
};

}  // namespace Tandwick
