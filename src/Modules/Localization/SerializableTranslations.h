#pragma once

#include <map>
#include <string>

namespace Tandwick {

class JsonReader;
class JsonWriter;

/// A data set of localization files, as it would be downloaded. In JSON it is two lists of equal length.
struct SerializableTranslations {
    /// Contents by file name.
    std::map<std::string, std::string> files;

    void ReadJson(const JsonReader& json);
    void WriteJson(JsonWriter& json) const;
};

}  // namespace Tandwick
