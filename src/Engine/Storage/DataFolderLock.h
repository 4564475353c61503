#pragma once

#include <filesystem>

namespace Tandwick {

/// Claims the data folder for this process, so that two running games never overwrite each other's saves.
class DataFolderLock {
public:
    /// Creates the folder if need be. Throws, with a line fit for the player, when it is unwritable or taken.
    explicit DataFolderLock(const std::filesystem::path& folder);
    ~DataFolderLock();

    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

private:
    int m_file = -1;
};

}  // namespace Tandwick
