/*
 * Lists, reads and writes whole files, reporting a failed read or write with an exception that
 * names the file.
 */
#include "Files.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

namespace Tandwick {

namespace fs = std::filesystem;

std::vector<fs::path> FindFiles(const fs::path& folder, std::string_view extension) {
    std::vector<fs::path> files;
    if (!fs::is_directory(folder)) {
        return files;
    }
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && (extension.empty() || entry.path().extension() == extension)) {
            files.push_back(entry.path());
        }
    }
    // Directory iteration has no set order, and Oven.cpp chains its hashes along this list, so
    // without sorting unchanged sources could look changed.
    std::ranges::sort(files);
    return files;
}

std::string ReadFile(const fs::path& file) {
    std::string bytes(fs::file_size(file), '\0');
    if (!std::ifstream(file, std::ios::binary).read(bytes.data(), std::ssize(bytes))) {
        throw std::runtime_error("cannot read " + file.string());
    }
    return bytes;
}

void WriteFile(const fs::path& file, std::string_view bytes) {
    // Flushing brings a late write error to light here, since the stream's destructor would
    // swallow it.
    if (!std::ofstream(file, std::ios::binary).write(bytes.data(), std::ssize(bytes)).flush()) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

}  // namespace Tandwick
