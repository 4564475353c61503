/*
 * Gives the sweeps their source text and checks their findings against a list of exceptions.
 * ReadFiles walks folders under the source root and returns the matching files in path order, with
 * comments blanked so that a name mentioned only in a comment does not count as code.
 * ExpectOnlyListed then compares what a sweep found with one section of Exceptions.txt, in both
 * directions, and reports each mismatch as a test failure.
 */
#include "Sweeps/SourceScan.h"

#include <fstream>
#include <sstream>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "Engine/Data/Resources.h"

namespace Tandwick::Sweeps {

namespace fs = std::filesystem;

namespace {

/// Blanks out comments, keeping the line breaks, so that lines still count as in the file.
std::string WithoutComments(const std::string& text) {
    std::string result = text;
    bool inString = false;
    for (std::size_t i = 0; i < result.size(); ++i) {
        const char c = result[i];
        if (inString) {
            if (c == '\\') {
                // Steps over the escaped character, so that an escaped quote does not end the
                // string.
                ++i;
            } else if (c == '"' || c == '\n') {
                // A line break ends the string as well, which keeps an unpaired quote from hiding
                // the comments of later lines.
                inString = false;
            }
            continue;
        }
        // A quote right after an apostrophe is taken for a character literal and opens no string.
        if (c == '"' && (i == 0 || result[i - 1] != '\'')) {
            inString = true;
        } else if (c == '/' && i + 1 < result.size() && result[i + 1] == '/') {
            while (i < result.size() && result[i] != '\n') {
                result[i++] = ' ';
            }
        } else if (c == '/' && i + 1 < result.size() && result[i + 1] == '*') {
            const std::size_t end = std::min(result.find("*/", i + 2), result.size() - 2) + 2;
            for (; i < end; ++i) {
                if (result[i] != '\n') {
                    result[i] = ' ';
                }
            }
            // The outer loop advances once more, and would otherwise skip the character after the
            // comment, which may open a string or another comment.
            --i;
        }
    }
    return result;
}

std::string ReadText(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

bool IsBelowAny(const std::string& path, const std::vector<std::string>& folders) {
    // The added slash makes only whole folder names match: "src/Game" covers "src/Game/A.cpp" but
    // not "src/GameExtras/A.cpp".
    return std::ranges::any_of(folders, [&](const std::string& folder) { return path.starts_with(folder + "/"); });
}

}  // namespace

// Resolving the link first makes the parent the source tree, not the build folder. Throws when the
// data folder does not exist.
fs::path SourceRoot() {
    // The build folder's data is a link to the tree's.
    return fs::canonical(Resources::Home() / "data").parent_path();
}

std::vector<SourceFile> ReadFiles(const std::vector<std::string>& folders, const std::vector<std::string>& extensions,
                                  const std::vector<std::string>& except) {
    const fs::path root = SourceRoot();
    std::vector<SourceFile> files;
    for (const std::string& folder : folders) {
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root / folder)) {
            const std::string extension = entry.path().extension().string();
            // The extension includes its dot, so callers pass ".cpp" and not "cpp".
            if (!entry.is_regular_file() || std::ranges::find(extensions, extension) == extensions.end()) {
                continue;
            }
            // Forward slashes on every platform let the paths be compared with the folder names in
            // `except`.
            std::string path = entry.path().lexically_relative(root).generic_string();
            if (IsBelowAny(path, except)) {
                continue;
            }
            files.push_back({std::move(path), WithoutComments(ReadText(entry.path()))});
        }
    }
    // Directory iteration promises no order; sorting makes the results repeatable.
    std::ranges::sort(files, {}, &SourceFile::path);
    return files;
}

const std::vector<std::string>& DebugFolders() {
    static const std::vector<std::string> folders{"src/Game/Debug", "src/Modules/DebugMenu"};
    return folders;
}

std::map<std::string, std::string, std::less<>> ReadExceptions(std::string_view section) {
    std::ifstream file(SourceRoot() / "tests/Sweeps/Exceptions.txt");
    std::map<std::string, std::string, std::less<>> exceptions;
    bool inSection = false;
    std::string line;
    while (std::getline(file, line)) {
        if (line.empty() || line.starts_with('#')) {
            continue;
        }
        if (line.starts_with('[')) {
            // The header must match the whole line. Any other header closes the section, and the
            // same one further down opens it again.
            inSection = line == fmt::format("[{}]", section);
            continue;
        }
        if (!inSection) {
            continue;
        }
        // The space matters: "Foo::Bar: used by data" splits after "Foo::Bar", since the colons
        // inside the name have none behind them.
        const std::size_t colon = line.find(": ");
        if (colon == std::string::npos || colon + 2 == line.size()) {
            ADD_FAILURE() << "Exceptions.txt, [" << section << "]: \"" << line << "\" gives no reason after \": \"";
            continue;
        }
        // For a name listed twice, the first reason stays.
        exceptions.emplace(line.substr(0, colon), line.substr(colon + 2));
    }
    // A section that yields no valid entry fails here too, just like an absent one.
    EXPECT_FALSE(exceptions.empty()) << "Exceptions.txt has no section [" << section << "]";
    return exceptions;
}

void ExpectOnlyListed(const Findings& found, std::string_view section, std::string_view what) {
    const auto exceptions = ReadExceptions(section);
    for (const auto& [name, place] : found) {
        if (!exceptions.contains(name)) {
            ADD_FAILURE() << name << (place.empty() ? "" : " (" + place + ")") << " " << what
                          << ". Reach it, or list it in tests/Sweeps/Exceptions.txt under [" << section
                          << "] with the reason.";
        }
    }
    // The reverse check keeps the list current: an exception must go once the sweep stops finding
    // its name.
    for (const auto& [name, reason] : exceptions) {
        if (!found.contains(name)) {
            ADD_FAILURE() << name << " is listed under [" << section << "] (" << reason
                          << "), but the sweep no longer finds it: take it off the list.";
        }
    }
}

}  // namespace Tandwick::Sweeps
