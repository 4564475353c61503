/*
 * Reads and writes whole files as bytes, and turns failures to open or write into a DataError.
 */
#include "Engine/Data/Files.h"

#include <fmt/format.h>

#include <fstream>
#include <sstream>

#include "Engine/Data/JsonReader.h"

namespace Tandwick {

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    // On some platforms a directory can be opened as a stream, so it is ruled out separately.
    if (!stream || std::filesystem::is_directory(file)) {
        throw DataError(fmt::format("{}: cannot be read", file.string()));
    }
    std::ostringstream contents;
    contents << stream.rdbuf();
    return std::move(contents).str();
}

void WriteFile(const std::filesystem::path& file, std::string_view contents) {
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);

    // The draft lies in the same folder, so the rename stays within one file system and a failed
    // write leaves the old file alone.
    const std::filesystem::path draft = file.string() + ".part";
    std::ofstream stream(draft, std::ios::binary);
    stream << contents;
    stream.close();
    if (stream) {
        std::filesystem::rename(draft, file, error);
    }
    if (!stream || error) {
        std::filesystem::remove(draft, error);
        throw DataError(fmt::format("{}: cannot be written", file.string()));
    }
}

}  // namespace Tandwick
