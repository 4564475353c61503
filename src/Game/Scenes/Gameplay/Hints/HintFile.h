#pragma once

#include <filesystem>
#include <string>
#include <string_view>

/// Puts hints into the source files of levels.
namespace Tandwick {

struct HintLevelRecord;

namespace HintFile {

/// The source of a level such as "Dec26" or "Debug/Ropes". Throws a DataError when there is none.
std::filesystem::path Locate(std::string_view levelName);

/// A level's text with this hint in place of the one it had, if any. All else stays as it was written, comments too.
/// Throws a DataError when the text is not a JSON object.
std::string WithHint(std::string levelText, HintLevelRecord hint);

}  // namespace HintFile
}  // namespace Tandwick
