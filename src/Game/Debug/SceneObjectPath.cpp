/*
 * Finds an object by splitting the path at its slashes and walking every scene root's tree,
 * parents before children. Each object is checked by its own name and then its parents' names. The
 * result is kept in a static map under the path and checked again at each lookup.
 */
#include "Game/Debug/SceneObjectPath.h"

#include <map>

#include "Engine/Scene/SceneManager.h"

namespace Tandwick::SceneObjectPath {

namespace {

// The views point into path, which must outlive them. "Frame/Scenery" gives two names, "/Frame" an
// empty one and "Frame", and an empty path a single empty name, so the list is never empty.
std::vector<std::string_view> SplitPath(std::string_view path) {
    std::vector<std::string_view> parts;
    for (std::size_t slash; (slash = path.find('/')) != std::string_view::npos; path.remove_prefix(slash + 1)) {
        parts.push_back(path.substr(0, slash));
    }
    parts.push_back(path);
    return parts;
}

void CollectMatches(SceneObject& object, std::span<const std::string_view> parts,
                    std::vector<Ref<SceneObject>>& found) {
    if (ValidatePathForObjectFromBottom(&object, parts)) {
        found.emplace_back(object);
    }
    for (const Ref<SceneObject>& child : object.Children()) {
        CollectMatches(*child, parts, found);
    }
}

}  // namespace

bool ValidatePathForObjectFromBottom(const SceneObject* object, std::span<const std::string_view> parts) {
    // Here i counts the names still to match, the current one included, so parts must hold at
    // least one.
    for (std::size_t i = parts.size(); object; --i) {
        if (object->Name() != parts[i - 1]) {
            return false;
        }
        if (i == 1) {
            return true;
        }
        const Ref<SceneObject> parent = object->Parent();
        if (!parent) {
            // The object is a root. For "/Frame" on a root named "Frame", i is 2 and the first
            // name is empty, so it matches; for "Menu/Frame" a name is left over, so it does not.
            return i == 2 && parts[0].empty();
        }
        object = parent.Get();
    }
    return false;
}

Ref<SceneObject> FindByPath(const std::string& path) {
    static std::map<std::string, Ref<SceneObject>, std::less<>> cachedObjects;
    const std::vector<std::string_view> parts = SplitPath(path);
    if (const auto cached = cachedObjects.find(path); cached != cachedObjects.end()) {
        if (cached->second && ValidatePathForObjectFromBottom(cached->second.Get(), parts)) {
            return cached->second;
        }
        cachedObjects.erase(cached);
    }
    std::vector<Ref<SceneObject>> found;
    for (const Ref<SceneObject>& root : SceneManager::Get().AllRoots()) {
        CollectMatches(*root, parts, found);
    }
    const auto active =
        std::ranges::find_if(found, [](const Ref<SceneObject>& each) { return each->IsActiveInHierarchy(); });
    const auto best = active != found.end() ? active : found.begin();
    // A miss is not remembered, so the next call searches again and can find an object created
    // since.
    if (best == found.end()) {
        return {};
    }
    return cachedObjects[path] = *best;
}

}  // namespace Tandwick::SceneObjectPath
