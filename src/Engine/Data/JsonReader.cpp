/*
 * Parses JSON text into a tree owned by JsonDocument and gives checked access to it through
 * JsonReader, a light handle on one value of that tree. Getters check the value's type and call
 * Fail, which throws a DataError with the place of the fault. Readers for nested values come from
 * Child, which hands on the document and the reference scope. In documents that forgive faults,
 * callers catch the error and report it through Forgive or Drop, which share one count for the
 * document.
 */
#include "Engine/Data/JsonReader.h"

#include <fmt/format.h>

#include <algorithm>
#include <boost/json.hpp>
#include <cmath>

#include "Engine/Core/Log.h"
#include "Engine/Data/Files.h"

namespace Tandwick {
namespace {

namespace json = boost::json;

// Used by both the parser and LeaveOutDeepValues, which must agree, or the shortened text would be
// refused again. It also bounds the recursion of PathTo.
constexpr std::size_t kMaxDepth = 96;
/// Stored data with more faults than this is beyond telling them one by one.
constexpr int kMostForgivenLogged = 20;

}  // namespace

// Takes one character at a time: the lead byte gives the length, and 0 marks a byte that cannot
// start a character. An empty text is valid.
bool IsUtf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int length = lead < 0x80           ? 1
                           : (lead >> 5) == 0x6  ? 2
                           : (lead >> 4) == 0xE  ? 3
                           : (lead >> 3) == 0x1E ? 4
                                                 : 0;
        if (length == 0 || i + length > text.size()) {
            return false;
        }
        for (int k = 1; k < length; ++k) {
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) {
                return false;
            }
        }
        if (length > 1) {
            // The mask keeps the lead byte's payload, and each further byte adds six bits: C3 A9
            // gives 3, then 3 * 64 + 0x29 = 0xE9.
            std::uint32_t point = lead & (0x7F >> length);
            for (int k = 1; k < length; ++k) {
                point = (point << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
            }
            constexpr std::uint32_t kShortest[] = {0, 0, 0x80, 0x800, 0x10000};
            // Refuses characters written longer than need be, surrogates, and points past the end
            // of Unicode. C0 AF, for example, decodes to 0x2F, which is below the 0x80 that two
            // bytes must reach.
            if (point < kShortest[length] || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) {
                return false;
            }
        }
        i += length;
    }
    return true;
}

namespace {

/// The end of the string that starts at `start`, past its closing quote.
std::size_t EndOfString(std::string_view text, std::size_t start) {
    for (std::size_t i = start + 1; i < text.size(); ++i) {
        if (text[i] == '\\') {
            // Skips the escaped character, so that `\"` does not end the string.
            ++i;
        } else if (text[i] == '"') {
            return i + 1;
        }
    }
    return text.size();
}

/// The end of the array or object that starts at `start`.
std::size_t EndOfContainer(std::string_view text, std::size_t start) {
    std::size_t depth = 0;
    for (std::size_t i = start; i < text.size();) {
        const char character = text[i];
        // Brackets inside strings must not be counted.
        if (character == '"') {
            i = EndOfString(text, i);
            continue;
        }
        // `start` must be at an opening bracket: it raises the depth to 1, and the bracket that
        // brings it back to 0 is the end.
        depth += character == '[' || character == '{';
        depth -= character == ']' || character == '}';
        ++i;
        if (depth == 0) {
            return i;
        }
    }
    return text.size();
}

/// Stored text in which each value nested past the limit is null instead, with a warning that says where. One
/// pass, without recursion, however deep the text goes.
std::string LeaveOutDeepValues(std::string_view text, std::string_view source) {
    struct Level {
        bool isObject;
        std::string key;
        int index = 0;
    };
    std::vector<Level> levels;
    std::string result;
    result.reserve(text.size());
    // True where the next string in an object is a key, which is after `{` or a comma. The colon
    // ends it, so that a text value is not taken for a key.
    bool atKey = false;
    for (std::size_t i = 0; i < text.size();) {
        const char character = text[i];
        if (character == '"') {
            const std::size_t end = EndOfString(text, i);
            if (atKey && !levels.empty()) {
                levels.back().key.assign(text.substr(i + 1, end - i - 2));
            }
            result.append(text.substr(i, end - i));
            i = end;
            continue;
        }
        if ((character == '[' || character == '{') && levels.size() >= kMaxDepth) {
            std::string path;
            for (const Level& level : levels) {
                // Each open level adds its current key or index, so the third item of the list
                // under "a" is at `/a[2]`.
                path += level.isObject ? fmt::format("/{}", level.key) : fmt::format("[{}]", level.index);
            }
            Log::Warning("{} at {}: nested more than {} deep, and left out", source, path, kMaxDepth);
            // A null in its place keeps the commas and keys around it valid, so the neighbouring
            // values survive.
            result += "null";
            i = EndOfContainer(text, i);
            continue;
        }
        if (character == '[' || character == '{') {
            levels.push_back({character == '{', {}});
            atKey = character == '{';
        } else if ((character == ']' || character == '}') && !levels.empty()) {
            levels.pop_back();
            atKey = false;
        } else if (character == ':') {
            atKey = false;
        } else if (character == ',' && !levels.empty()) {
            atKey = levels.back().isObject;
            // Only lists count their commas, since `atKey` is true in an object.
            levels.back().index += !atKey;
        }
        result += character;
        ++i;
    }
    return result;
}

/// A scene object in a list goes by its name, anything else by its index.
std::string ItemLabel(const json::value& item, std::size_t index) {
    const json::value* name = item.is_object() ? item.get_object().if_contains("name") : nullptr;
    return name && name->is_string() ? std::string(name->get_string()) : std::to_string(index);
}

// Searches the tree for the very same value by its address, as values do not know their parents.
// The result looks like `/objects[Door]/size`, and the root itself gives an empty path. This may
// visit the whole tree, so it is done only when a location is asked for.
std::optional<std::string> PathTo(const json::value& target, const json::value& from) {
    if (&from == &target) {
        return "";
    }
    if (const json::object* object = from.if_object()) {
        for (const auto& member : *object) {
            if (const auto rest = PathTo(target, member.value())) {
                return fmt::format("/{}{}", std::string_view(member.key()), *rest);
            }
        }
    }
    if (const json::array* array = from.if_array()) {
        for (std::size_t i = 0; i < array->size(); ++i) {
            if (const auto rest = PathTo(target, (*array)[i])) {
                return fmt::format("[{}]{}", ItemLabel((*array)[i], i), *rest);
            }
        }
    }
    return std::nullopt;
}

// Forgiven, text may hold bytes that are not UTF-8: the texts made of them fail when read, and only they.
json::value Parse(std::string_view text, JsonStyle style, JsonFaults faults, std::string_view source) {
    const bool forgives = faults == JsonFaults::Forgiven;
    json::parse_options options;
    options.max_depth = kMaxDepth;
    options.allow_comments = options.allow_trailing_commas = style == JsonStyle::Authored;
    options.allow_invalid_utf8 = forgives;
    json::parser parser({}, options);
    // The tree takes its memory from one arena, which is released as a whole. The values share
    // ownership of it, so it outlives the parser.
    parser.reset(json::make_shared_resource<json::monotonic_resource>());
    json::error_code error;
    std::size_t parsed = parser.write(text.data(), text.size(), error);
    // The text is shortened only after the parser has refused it for its depth, so ordinary text
    // is not scanned twice. Text that does not forgive faults fails below instead.
    if (error == json::error::too_deep && forgives) {
        const std::string shallow = LeaveOutDeepValues(text, source);
        parser.reset(json::make_shared_resource<json::monotonic_resource>());
        error = {};
        parsed = parser.write(shallow.data(), shallow.size(), error);
    }
    if (error) {
        const auto line = 1 + std::ranges::count(text.substr(0, parsed), '\n');
        throw DataError(fmt::format("{}:{}: {}", source, line, error.message()));
    }
    return parser.release();
}

}  // namespace

// Parse names the source in its messages and gets `m_source`, since `source` has been moved from
// by then. So `m_source` has to be initialised before `m_root`.
JsonDocument::JsonDocument(std::string_view text, JsonStyle style, std::string source, JsonFaults faults)
    : m_source(std::move(source)),
      m_style(style),
      m_faults(faults),
      m_root(std::make_unique<json::value>(Parse(text, style, faults, m_source))) {}

JsonDocument::JsonDocument(const std::filesystem::path& file)
    : JsonDocument(ReadFile(file), JsonStyle::Authored, file.string()) {}

// Defined here, where json::value is a complete type, as deleting the root requires.
JsonDocument::~JsonDocument() = default;

bool JsonReader::IsNull() const {
    return m_value->is_null();
}

bool JsonReader::IsBool() const {
    return m_value->is_bool();
}

bool JsonReader::IsNumber() const {
    return m_value->is_number();
}

bool JsonReader::IsString() const {
    return m_value->is_string();
}

bool JsonReader::IsArray() const {
    return m_value->is_array();
}

bool JsonReader::IsObject() const {
    return m_value->is_object();
}

bool JsonReader::IsZero() const {
    return IsBool() ? !Bool() : IsNumber() && Number() == 0.0;
}

bool JsonReader::IsStored() const {
    return m_document->m_style == JsonStyle::Stored;
}

bool JsonReader::ForgivesFaults() const {
    return m_document->m_faults == JsonFaults::Forgiven;
}

bool JsonReader::Bool() const {
    if (!IsBool()) {
        Fail("expected true or false");
    }
    return m_value->get_bool();
}

std::int64_t JsonReader::Integer(std::int64_t min, std::int64_t max) const {
    json::error_code error;
    // The conversion must be exact: 3.0 is read as 3, while 3.5 is an error, as is anything that
    // is not a number.
    const auto value = m_value->to_number<std::int64_t>(error);
    if (error || value < min || value > max) {
        Fail(fmt::format("expected a whole number from {} to {}", min, max));
    }
    return value;
}

std::uint64_t JsonReader::Unsigned() const {
    json::error_code error;
    const auto value = m_value->to_number<std::uint64_t>(error);
    if (error) {
        Fail("expected a whole number that is not negative");
    }
    return value;
}

double JsonReader::Number() const {
    json::error_code error;
    const auto value = m_value->to_number<double>(error);
    if (error || !std::isfinite(value)) {
        Fail("expected a number");
    }
    return value;
}

std::string_view JsonReader::String() const {
    if (!IsString()) {
        Fail("expected a text");
    }
    // The view points into the document and must not outlive it.
    const std::string_view text(m_value->get_string().data(), m_value->get_string().size());
    // Without forgiveness the parser has already refused bad bytes, so only forgiven text needs
    // this check.
    if (ForgivesFaults() && !IsUtf8(text)) {
        Fail("expected a text in UTF-8");
    }
    return text;
}

std::size_t JsonReader::Size() const {
    if (!IsArray()) {
        Fail("expected a list");
    }
    return m_value->get_array().size();
}

JsonReader JsonReader::operator[](std::size_t index) const {
    if (index >= Size()) {
        Fail(fmt::format("expected at least {} items", index + 1));
    }
    return Child(m_value->get_array()[index]);
}

std::vector<JsonReader> JsonReader::Items() const {
    std::vector<JsonReader> items;
    // Size() fails for anything but a list, which has to happen before get_array() is used below.
    items.reserve(Size());
    for (const json::value& item : m_value->get_array()) {
        items.push_back(Child(item));
    }
    return items;
}

std::optional<JsonReader> JsonReader::Find(std::string_view key) const {
    if (!IsObject()) {
        Fail("expected an object");
    }
    // A member that is present but null is found; only a missing key gives nullopt.
    const json::value* member = m_value->get_object().if_contains(key);
    return member ? std::optional(Child(*member)) : std::nullopt;
}

JsonReader JsonReader::At(std::string_view key) const {
    const auto member = Find(key);
    if (!member) {
        Fail(fmt::format("\"{}\" is missing", key));
    }
    return *member;
}

std::vector<JsonReader::Member> JsonReader::Members() const {
    if (!IsObject()) {
        Fail("expected an object");
    }
    std::vector<Member> members;
    for (const auto& member : m_value->get_object()) {
        members.emplace_back(std::string_view(member.key()), Child(member.value()));
    }
    return members;
}

std::string JsonReader::Location() const {
    const std::string path = PathTo(*m_value, *m_document->m_root).value_or("");
    return path.empty() ? m_document->m_source : fmt::format("{} at {}", m_document->m_source, path);
}

void JsonReader::Fail(std::string_view problem) const {
    throw DataError(fmt::format("{}: {}", Location(), problem));
}

// Only reports the fault. Putting the default back is up to the caller.
void JsonReader::Forgive(const DataError& problem) const {
    Warn(problem, "the default is used instead");
}

void JsonReader::Drop(const DataError& problem) const {
    Warn(problem, "it is left out, and kept aside");
    // Kept even when the warning is no longer logged, so no dropped value is lost from the
    // document's record.
    m_document->m_droppedTexts.push_back(json::serialize(*m_value));
}

void JsonReader::Warn(const DataError& problem, std::string_view outcome) const {
    // The first 20 faults are logged one by one, the 21st gives a single closing line, and later
    // ones are only counted.
    const int count = ++m_document->m_forgiven;
    if (count <= kMostForgivenLogged) {
        Log::Warning("{}; {}", problem.what(), outcome);
    } else if (count == kMostForgivenLogged + 1) {
        Log::Warning("{}: more values that cannot be used, which are not listed", m_document->m_source);
    }
}

JsonReader JsonReader::Within(const ReferenceScope& scope) const {
    JsonReader reader = *this;
    // Only the address is kept, so the scope must outlive this reader and those made from it.
    reader.m_scope = &scope;
    return reader;
}

const ReferenceScope& JsonReader::References() const {
    if (!m_scope) {
        Fail("only scenes and templates can refer to scene objects");
    }
    return *m_scope;
}

JsonReader JsonReader::Child(const json::value& value) const {
    // Starting from a copy hands on the document and the scope, so that references work at any
    // depth.
    JsonReader reader = *this;
    reader.m_value = &value;
    return reader;
}

}  // namespace Tandwick
