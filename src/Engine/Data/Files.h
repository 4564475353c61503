#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Tandwick {

/// Both throw a DataError that names the file.
std::string ReadFile(const std::filesystem::path& file);
/// Makes the folder if need be. The file is replaced whole or not at all.
void WriteFile(const std::filesystem::path& file, std::string_view contents);

}  // namespace Tandwick
