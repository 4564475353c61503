#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace boost::json {
class value;
}

namespace Tandwick {

class JsonDocument;
class ReferenceScope;

/// Data that cannot be used. The message names the file and the place in it.
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class JsonStyle {
    /// Written by hand under data/: comments allowed, enums by name, an unknown field is an error.
    Authored,
    /// Written by the game: enums as numbers, nulls and zeros neither written nor read, unknown fields ignored,
    /// lists and maps added to what the constructor put there.
    Stored,
};

/// What reading a document does with a value that does not fit.
enum class JsonFaults {
    /// The reading fails with a DataError.
    Refused,
    /// For the game's own stored records: the value keeps its default, with a warning, and only it is lost. Texts
    /// that are not UTF-8 and values nested too deep fail where they are, and not the whole document.
    Forgiven,
};

template <class T>
struct Codec;

bool IsUtf8(std::string_view text);

/// A view of one value in a JsonDocument. Asking for what is not there throws a DataError.
class JsonReader {
public:
    using Member = std::pair<std::string_view, JsonReader>;

    bool IsNull() const;
    bool IsBool() const;
    bool IsNumber() const;
    bool IsString() const;
    bool IsArray() const;
    bool IsObject() const;
    /// Whether it is 0 or false.
    bool IsZero() const;
    bool IsStored() const;
    bool ForgivesFaults() const;

    bool Bool() const;
    std::int64_t Integer(std::int64_t min, std::int64_t max) const;
    std::uint64_t Unsigned() const;
    double Number() const;
    std::string_view String() const;

    std::size_t Size() const;
    JsonReader operator[](std::size_t index) const;
    std::vector<JsonReader> Items() const;

    std::optional<JsonReader> Find(std::string_view key) const;
    JsonReader At(std::string_view key) const;
    std::vector<Member> Members() const;

    /// These two need Codec.h.
    template <class T>
    void Read(T& value) const {
        Codec<T>::Read(*this, value);
    }

    template <class T>
    T As() const {
        T value{};
        Read(value);
        return value;
    }

    /// The file and the path to this value. Slow: meant for messages.
    std::string Location() const;
    [[noreturn]] void Fail(std::string_view problem) const;

    /// Where faults are forgiven: logs the problem as a warning, the first few times in a document. The caller
    /// leaves the value at its default.
    void Forgive(const DataError& problem) const;
    /// The same for a value that is left out altogether. Its text is kept among the document's DroppedTexts.
    void Drop(const DataError& problem) const;

    /// Where names of scene objects are looked up while a component is read.
    JsonReader Within(const ReferenceScope& scope) const;
    const ReferenceScope& References() const;

private:
    friend class JsonDocument;

    JsonReader(const JsonDocument& document, const boost::json::value& value)
        : m_document(&document), m_value(&value) {}
    JsonReader Child(const boost::json::value& value) const;
    void Warn(const DataError& problem, std::string_view outcome) const;

    const JsonDocument* m_document;
    const boost::json::value* m_value;
    const ReferenceScope* m_scope = nullptr;
};

/// Parsed JSON text. Its readers last as long as it does.
class JsonDocument {
public:
    /// Throws a DataError, with the line, when the text does not parse. `source` names it in messages.
    JsonDocument(std::string_view text, JsonStyle style, std::string source = "JSON",
                 JsonFaults faults = JsonFaults::Refused);
    /// An authored file.
    explicit JsonDocument(const std::filesystem::path& file);
    ~JsonDocument();

    JsonReader Root() const { return {*this, *m_root}; }

    /// The texts of the values that the reading left out, which are worth keeping somewhere.
    const std::vector<std::string>& DroppedTexts() const { return m_droppedTexts; }
    /// Whether the reading so far has forgiven or dropped any value.
    bool HasFaults() const { return m_forgiven > 0; }

private:
    friend class JsonReader;

    std::string m_source;
    JsonStyle m_style;
    JsonFaults m_faults;
    std::unique_ptr<boost::json::value> m_root;
    mutable int m_forgiven = 0;
    mutable std::vector<std::string> m_droppedTexts;
};

}  // namespace Tandwick
