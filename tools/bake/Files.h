#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Tandwick {

/// The files below `folder` with this extension (any, when it is empty), sorted. A missing folder has none.
std::vector<std::filesystem::path> FindFiles(const std::filesystem::path& folder, std::string_view extension = {});

std::string ReadFile(const std::filesystem::path& file);
void WriteFile(const std::filesystem::path& file, std::string_view bytes);

}  // namespace Tandwick
