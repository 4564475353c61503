#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Tandwick {

/// Finds localization files: in the cache folder when that holds the expected data set, else among the packaged texts.
class FileController {
public:
    struct File {
        std::vector<std::string> values;
        bool isFromCache = false;
    };

    /// Without an id the cache is passed over. A file that is nowhere is logged and gives nothing.
    std::optional<File> TryLoad(const std::string& fileName, const std::optional<std::string>& localizationId);

    /// Replaces the cache with a data set, whose file names end in ".txt". A name that would lead out of the folder
    /// throws std::invalid_argument before anything is changed.
    static void SaveFiles(const std::string& localizationId, const std::map<std::string, std::string>& fileContents);
    static void ClearCacheFolder();

    bool anyFileLoadedFromCache() const { return m_anyFileLoadedFromCache; }

private:
    bool m_anyFileLoadedFromCache = false;
};

}  // namespace Tandwick
