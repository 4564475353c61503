/*
 * Finds level files by name and works on their text by searching for labels and keys instead of
 * parsing it. SetSolution changes the text in memory alone: the hint goes in first, then the name,
 * then the line with the touches. Write puts that text on disk, so a caller that stops before it
 * leaves the file as it was.
 */
#include "LevelFile.h"

#include "Engine/Data/Files.h"
#include "Engine/Data/Resources.h"
#include "Game/Levels/HintLevelRecord.h"
#include "Game/Levels/LevelLoader.h"
#include "Game/Scenes/Gameplay/Hints/HintFile.h"

namespace Tandwick {
namespace {

constexpr std::string_view kSolutionLabel = "// Solution:";
/// New levels go beside this one.
constexpr std::string_view kFirstLevel = "Tutorial1";

/// A debug level may be there only to be looked at.
bool IsUnsolvedTestBed(const std::string& name) {
    // The name is tested first, so that only debug levels are read for it.
    return name.starts_with("Debug/") && LevelFile::Read(name).text.find("\"hint\"") == std::string::npos;
}

std::string RestOfLine(const std::string& text, std::string_view label) {
    const std::size_t found = text.find(label);
    if (found == std::string::npos) {
        return {};
    }
    const std::size_t start = found + label.size();
    // On a last line without a break, find gives npos and substr takes all that is left.
    return text.substr(start, text.find('\n', start) - start);
}

/// Gives the metadata of the level's root the name, in place of any other. The hint is in place, so the root has
/// its "LevelInfo".
std::string WithName(std::string text, const std::string& name) {
    const std::string quoted = fmt::format("\"{}\"", name);
    constexpr std::string_view kNameKey = "\"originalTemplateName\": ";
    if (const std::size_t key = text.find(kNameKey); key != std::string::npos) {
        const std::size_t value = key + kNameKey.size();
        // The value starts at its opening quote. With "Old" at 10, the closing quote is at 14, so
        // 14 + 1 - 10 = 5 characters are replaced.
        return text.replace(value, text.find('"', value + 1) + 1 - value, quoted);
    }
    constexpr std::string_view kMetadata = "\"metadata\": {";
    if (const std::size_t metadata = text.find(kMetadata); metadata != std::string::npos) {
        const std::size_t inside = metadata + kMetadata.size();
        // An empty {} takes no comma after the name; one with members needs it.
        const bool isEmpty = text.find_first_not_of(' ', inside) == text.find('}', inside);
        return text.insert(inside, fmt::format(" {}{}{}", kNameKey, quoted, isEmpty ? "" : ","));
    }
    constexpr std::string_view kLevelInfo = "\"LevelInfo\": {";
    const std::size_t levelInfo = text.find(kLevelInfo);
    if (levelInfo == std::string::npos) {
        throw DataError(fmt::format("{} has no LevelInfo to name it in", name));
    }
    // The comma counts on another member after the new metadata.
    return text.insert(levelInfo + kLevelInfo.size(), fmt::format(" {} {}{} }},", kMetadata, kNameKey, quoted));
}

}  // namespace

LevelFile LevelFile::Read(const std::string& name) {
    const std::filesystem::path path = name.ends_with(".json") ? std::filesystem::path(name) : HintFile::Locate(name);
    return {path, ReadFile(path)};
}

std::optional<LevelFile> LevelFile::TryRead(const std::string& name) {
    try {
        return Read(name);
    } catch (const DataError&) {
        return std::nullopt;
    }
}

LevelFile LevelFile::Create(const std::string& name) {
    // A name such as Debug/Ropes brings its folder along in the path; no file is made here.
    return {HintFile::Locate(kFirstLevel).replace_filename(name + ".json"), {}};
}

std::vector<std::string> LevelFile::Select(const std::vector<std::string>& names) {
    const std::vector<std::string> all = Resources::List(fmt::format("levels/{}", LevelLoader::kLevelPathPrefix));
    std::vector<std::string> selected;
    if (names.empty()) {
        std::ranges::remove_copy_if(all, std::back_inserter(selected), IsUnsolvedTestBed);
    }
    for (const std::string& name : names) {
        const std::size_t sizeBefore = selected.size();
        if (name.ends_with('*')) {
            std::ranges::copy_if(all, std::back_inserter(selected), [&](const std::string& each) {
                // Dec* is cut to Dec. A lone * leaves an empty beginning, which fits every level,
                // unsolved debug ones too.
                return each.starts_with(name.substr(0, name.size() - 1));
            });
        }
        // A pattern that matches nothing stays, to fail as any unknown name does.
        if (selected.size() == sizeBefore) {
            selected.push_back(name);
        }
    }
    return selected;
}

std::string LevelFile::Name() const {
    const std::filesystem::path levels = HintFile::Locate(kFirstLevel).parent_path();
    const std::filesystem::path relative = path.lexically_relative(levels);
    // Outside the levels' folder, the relative path begins with .. or is empty, and only the stem
    // is left to go by.
    if (relative.empty() || *relative.begin() == "..") {
        return path.stem();
    }
    return (relative.parent_path() / relative.stem()).string();
}

Solution LevelFile::GetSolution() const {
    return ParseSolution(RestOfLine(text, kSolutionLabel));
}

std::string LevelFile::GetMotifs() const {
    return RestOfLine(text, kMotifsLabel);
}

void LevelFile::SetSolution(const Solution& solution, const HintLevelRecord& hint) {
    text = WithName(HintFile::WithHint(text, hint), Name());
    const std::string line = fmt::format("{} {}\n", kSolutionLabel, ToString(solution));
    if (const std::size_t label = text.find(kSolutionLabel); label != std::string::npos) {
        // The old line goes with its break, since the new one has its own.
        text.replace(label, text.find('\n', label) + 1 - label, line);
    } else {
        // Goes right above the brace that opens the root, below any comment lines before it.
        text.insert(text.starts_with('{') ? 0 : text.find("\n{") + 1, line);
    }
}

void LevelFile::Write() const {
    WriteFile(path, text);
}

}  // namespace Tandwick
