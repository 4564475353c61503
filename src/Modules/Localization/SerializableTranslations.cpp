/*
 * Converts the map of files to and from JSON by way of two parallel lists, in which equal
 * positions belong together.
 */
#include "Modules/Localization/SerializableTranslations.h"

#include "Engine/Data/Codec.h"

namespace Tandwick {
namespace {

struct ParallelLists {
    std::vector<std::string> fileNames;
    std::vector<std::string> fileContents;

    RECORD(ParallelLists, ((fileNames, "m_fileNames"), (fileContents, "m_fileContents")))
};

}  // namespace

void SerializableTranslations::ReadJson(const JsonReader& json) {
    const auto lists = json.As<ParallelLists>();
    // Checked before the existing files are cleared, and the loop below relies on it to index both
    // lists.
    if (lists.fileNames.size() != lists.fileContents.size()) {
        json.Fail("there must be as many file names as contents");
    }
    files.clear();
    for (std::size_t i = 0; i < lists.fileNames.size(); ++i) {
        // If a name occurs twice, the later contents win.
        files[lists.fileNames[i]] = lists.fileContents[i];
    }
}

void SerializableTranslations::WriteJson(JsonWriter& json) const {
    ParallelLists lists;
    for (const auto& [name, contents] : files) {
        lists.fileNames.push_back(name);
        lists.fileContents.push_back(contents);
    }
    json.Write(lists);
}

}  // namespace Tandwick
