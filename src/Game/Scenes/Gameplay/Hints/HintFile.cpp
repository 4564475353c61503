#include "Game/Scenes/Gameplay/Hints/HintFile.h"

#include "Engine/Data/Resources.h"
#include "Game/Levels/HintLevelRecord.h"
#include "Game/Levels/LevelLoader.h"

namespace Tandwick::HintFile {
namespace {

constexpr std::size_t kLineWidth = 120;
constexpr std::string_view kListIndent = "        ";
/// Checkpoints are kept to a thousandth, which is a tenth of what a replay lets pass.
constexpr float kCheckpointsPerUnit = 1000.0f;

/// A stretch of a text.
struct Span {
    std::size_t begin = 0;
    std::size_t end = 0;

    std::string_view In(std::string_view text) const { return text.substr(begin, end - begin); }
};

/// The next string, or other single character, of well-formed JSON with comments.
Span NextToken(std::string_view text, std::size_t at) {
    at = text.find_first_not_of(" \t\r\n", at);
    if (text[at] == '/') {
        return NextToken(text, text[at + 1] == '/' ? text.find('\n', at) : text.find("*/", at + 2) + 2);
    }
    std::size_t last = at;
    if (text[at] == '"') {
        for (++last; text[last] != '"';) {
            last += text[last] == '\\' ? 2 : 1;
        }
    }
    return {at, last + 1};
}

/// The value that starts after `at`, up to its last token.
Span NextValue(std::string_view text, std::size_t at) {
    Span value{NextToken(text, at).begin, at};
    for (int depth = 0;;) {
        const Span token = NextToken(text, value.end);
        const char mark = text[token.begin];
        if (depth == 0 && (mark == ',' || mark == '}')) {
            return value;
        }
        depth += (mark == '{' || mark == '[') - (mark == '}' || mark == ']');
        value.end = token.end;
    }
}

/// The value of a key in the object that opens at `object`. A missing one is added at the end, as an empty object.
Span RequireMember(std::string& text, std::size_t object, std::string_view key, std::string_view lead) {
    const std::string quotedKey = fmt::format("\"{}\"", key);
    std::size_t end = object + 1;
    for (Span token = NextToken(text, end); token.In(text) != "}"; token = NextToken(text, token.end)) {
        if (token.In(text) != ",") {
            const Span value = NextValue(text, NextToken(text, token.end).end);
            if (token.In(text) == quotedKey) {
                return value;
            }
            end = token.end = value.end;
        }
    }
    const std::string opening = fmt::format("{}{}{}: ", end == object + 1 ? "" : ",", lead, quotedKey);
    text.insert(end, opening + "{}");
    return {end + opening.size(), end + opening.size() + 2};
}

/// Breaks a list between its entries where it would be too long for a line.
void AppendWrapped(std::string& text, std::string_view list) {
    std::size_t entryStart = 0;
    int depth = 0;
    for (std::size_t i = 0; i < list.size(); ++i) {
        depth += (list[i] == '[') - (list[i] == ']');
        if ((list[i] == ',' && depth == 1) || i + 1 == list.size()) {
            const std::string_view entry = list.substr(entryStart, i + 1 - entryStart);
            if (text.size() - text.rfind('\n') + entry.size() >= kLineWidth) {
                text += fmt::format("\n{}", kListIndent);
            } else if (entryStart > 0) {
                text += ' ';
            }
            text += entry;
            entryStart = i + 1;
        }
    }
}

std::string Format(HintLevelRecord hint) {
    hint.allCandyPositions.clear();
    for (HintLevelRecord::CandyPosition& checkpoint : hint.candyPositions) {
        checkpoint.position = glm::round(checkpoint.position * kCheckpointsPerUnit) / kCheckpointsPerUnit;
    }
    FieldList fields;
    HintLevelRecord::ListFields(hint, fields);

    std::string text = "{";
    for (const Field& field : fields) {
        JsonWriter json(JsonStyle::Authored);
        field.type->write(json, field.value);
        if (const std::string value = json.TakeText(); value != "[]") {
            text += fmt::format("{}\n    \"{}\": ", text.size() > 1 ? "," : "", field.name);
            AppendWrapped(text, value);
        }
    }
    return text + "\n  }";
}

}  // namespace

std::filesystem::path Locate(std::string_view levelName) {
    return Resources::Require(fmt::format("levels/{}/{}.json", LevelLoader::kLevelPathPrefix, levelName));
}

std::string WithHint(std::string levelText, HintLevelRecord hint) {
    // Parsed first, because the search below trusts the text.
    const JsonDocument document(levelText, JsonStyle::Authored, "the level");
    if (const auto levelInfo = document.Root().Find("LevelInfo"); !levelInfo.value_or(document.Root()).IsObject()) {
        document.Root().Fail("expected an object");
    }
    const Span levelInfo = RequireMember(levelText, NextToken(levelText, 0).begin, "LevelInfo", "\n  ");
    const Span old = RequireMember(levelText, levelInfo.begin, "hint", " ");
    return levelText.replace(old.begin, old.end - old.begin, Format(std::move(hint)));
}

}  // namespace Tandwick::HintFile
