/*
 * Finds files in an ordered list of folders and keeps loaded assets in a cache. The Library system
 * holds both: the folders, and one shelf of named assets for each type. Load looks on the shelf
 * first and otherwise calls the kind's loader, which may call Load again for other assets. During
 * that time an empty entry stands on the shelf, and the functions that unload must leave it there.
 */
#include "Engine/Data/Resources.h"

#include <fmt/format.h>

#include <map>
#include <set>
#include <typeindex>
#include <unordered_map>

namespace Tandwick::Resources {
namespace {

namespace fs = std::filesystem;

// The order decides which file wins: Find stops at the first match, so an extra folder can replace
// a file of data/ or assets/.
std::vector<fs::path> SearchFolders() {
    std::vector<fs::path> folders = Runtime::Settings().extraResourceFolders;
    folders.push_back(fs::weakly_canonical(Home() / "data"));
    folders.push_back(Home() / "assets");
    return folders;
}

struct Library final : System {
    using Shelf = std::map<std::string, std::shared_ptr<void>, std::less<>>;

    std::vector<fs::path> folders = SearchFolders();
    std::map<std::type_index, Shelf> shelves;
    /// The shelf of each type seen, found by the address of its type_info rather than by comparing type names.
    std::unordered_map<const std::type_info*, Shelf*> shelfOfType;
};

// The first call with a given type_info goes through the type_index, so two type_info objects for
// one type share a shelf. The pointer stays good because a std::map does not move its elements.
Library::Shelf& ShelfOf(const AssetKind& kind) {
    Library& library = Runtime::Get<Library>();
    Library::Shelf*& shelf = library.shelfOfType[&kind.type];
    if (!shelf) {
        shelf = &library.shelves[kind.type];
    }
    return *shelf;
}

}  // namespace

fs::path Home() {
    // Takes off the program's name and its folder: /opt/game/bin/run gives /opt/game.
    const fs::path prefix = fs::read_symlink("/proc/self/exe").parent_path().parent_path();
    return fs::exists(prefix / "CMakeCache.txt") ? prefix : prefix / "share" / "tandwick";
}

const std::vector<fs::path>& Folders() {
    return Runtime::Get<Library>().folders;
}

std::optional<fs::path> Find(std::string_view path) {
    const fs::path relative = fs::path(path).lexically_normal();
    // Normalizing has moved any climb to the front: "a/../../b" is now "../b" and is turned down,
    // while "a/../b" is just "b".
    if (relative.empty() || relative.is_absolute() || *relative.begin() == "..") {
        return std::nullopt;
    }
    for (const fs::path& folder : Folders()) {
        if (std::error_code error; fs::is_regular_file(folder / relative, error)) {
            return folder / relative;
        }
    }
    return std::nullopt;
}

fs::path Require(std::string_view path) {
    if (const auto file = Find(path)) {
        return *file;
    }
    throw DataError(fmt::format("The resource {} is missing", path));
}

std::vector<std::string> List(std::string_view folder, std::string_view extension) {
    std::set<std::string> names;
    for (const fs::path& root : Folders()) {
        // With an error code, a root that lacks the folder gives an empty walk instead of an
        // exception.
        std::error_code missing;
        for (const auto& entry : fs::recursive_directory_iterator(root / folder, missing)) {
            if (entry.path().extension() == extension) {
                // The set sorts the names and merges a file found under several roots into one.
                names.insert(entry.path().lexically_relative(root / folder).replace_extension().string());
            }
        }
    }
    return {names.begin(), names.end()};
}

std::string JsonPath(std::string_view folder, std::string_view name) {
    return name.starts_with('/') ? fmt::format("{}.json", name.substr(1)) : fmt::format("{}/{}.json", folder, name);
}

std::shared_ptr<void> Load(const AssetKind& kind, std::string_view name) {
    Library::Shelf& shelf = ShelfOf(kind);
    if (const auto cached = shelf.find(name); cached != shelf.end()) {
        if (!cached->second) {
            throw DataError(fmt::format("{} contains itself", name));
        }
        return cached->second;
    }
    // An empty place marks a load in progress.
    const auto place = shelf.emplace(name, nullptr).first;
    try {
        // The iterator survives whatever nested loads add to the map. Each failure below erases
        // the entry, or the next try would report that the asset contains itself.
        return place->second = kind.load(name);
    } catch (const AssetError&) {
        shelf.erase(place);
        throw;
    } catch (const DataError& problem) {
        shelf.erase(place);
        throw AssetError(problem.what());
    } catch (...) {
        shelf.erase(place);
        throw;
    }
}

void Unload(const AssetKind& kind, std::string_view name) {
    Library::Shelf& shelf = ShelfOf(kind);
    // An entry whose load is in progress stays, as Load still holds an iterator to it.
    if (const auto cached = shelf.find(name); cached != shelf.end() && cached->second) {
        shelf.erase(cached);
    }
}

void UnloadUnused() {
    for (auto& [type, shelf] : Runtime::Get<Library>().shelves) {
        // A count of 1 is the shelf's own. A load in progress holds a null pointer, whose count is
        // 0, and so is kept.
        std::erase_if(shelf, [](const auto& entry) { return entry.second.use_count() == 1; });
    }
}

}  // namespace Tandwick::Resources
