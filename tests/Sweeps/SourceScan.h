#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace Tandwick::Sweeps {

/// A file of the tree, read whole, with its comments blanked out so that a name in a comment is not taken for a use.
struct SourceFile {
    std::filesystem::path path;  // from the root of the tree, with forward slashes
    std::string text;
};

/// The root of the source tree, which holds src/, apps/, tools/ and data/.
std::filesystem::path SourceRoot();

/// Every file below the folders of the root whose extension is one of those given; files below a folder of `except`
/// are left out.
std::vector<SourceFile> ReadFiles(const std::vector<std::string>& folders, const std::vector<std::string>& extensions,
                                  const std::vector<std::string>& except = {});

/// The folders that are linked into the debug executable and the driver only.
const std::vector<std::string>& DebugFolders();

/// The names that tests/Sweeps/Exceptions.txt lists under `[section]`, each with its reason. A line without a reason
/// fails the test that reads it.
std::map<std::string, std::string, std::less<>> ReadExceptions(std::string_view section);

/// What a sweep found: names, each with where it is when that is known.
using Findings = std::map<std::string, std::string, std::less<>>;

/// Compares what a sweep found with its exceptions: each name found and not listed is a failure that names it, and so
/// is each listed name that the sweep no longer finds, so that the list only holds what it must.
void ExpectOnlyListed(const Findings& found, std::string_view section, std::string_view what);

}  // namespace Tandwick::Sweeps
