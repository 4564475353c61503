#pragma once

#include <string>
#include <string_view>

namespace Tandwick {

class JsonReader;
class JsonWriter;

/// The identifier of a text, for a field that data sets. The data check fails on one that data/localization lacks.
class TextId {
public:
    TextId() = default;
    TextId(std::string identifier) : m_identifier(std::move(identifier)) {}
    TextId(std::string_view identifier) : m_identifier(identifier) {}
    TextId(const char* identifier) : m_identifier(identifier) {}

    const std::string& Name() const { return m_identifier; }
    bool IsEmpty() const { return m_identifier.empty(); }

    bool operator==(const TextId&) const = default;

    void ReadJson(const JsonReader& json);
    void WriteJson(JsonWriter& json) const;

private:
    std::string m_identifier;
};

}  // namespace Tandwick
