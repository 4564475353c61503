#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Data/Codec.h"
#include "Engine/Tasks/Wait.h"

namespace Tandwick {

/// One type of asset, as the cache and the data check see it.
struct AssetKind {
    const std::type_info& type;
    std::string_view folder;
    std::shared_ptr<void> (*load)(std::string_view name);
};

/// The packaged files: the sources in data/ and what the baker made of them.
///
/// An asset type is a record, read from `<folder>/<name>.json` and then asked to `Validate() const` if it can, or it
/// has a `static std::shared_ptr<T> LoadAsset(std::string_view name)`. Its folder is its `kAssetFolder`, or "configs".
/// A name that starts with a slash starts from the top of data/.
namespace Resources {

/// Where data/ and assets/ are: beside bin/ in a build tree, and in share/tandwick/ once installed.
std::filesystem::path Home();
/// The folders that are searched, in order.
const std::vector<std::filesystem::path>& Folders();
/// The file at a path such as "shaders/Sprite.frag". A path that leads out of the folders finds nothing.
std::optional<std::filesystem::path> Find(std::string_view path);
/// The same, throwing a DataError when there is none.
std::filesystem::path Require(std::string_view path);
/// The names, sorted and without their extension, of the files under a folder.
std::vector<std::string> List(std::string_view folder, std::string_view extension = ".json");
/// The path of a named JSON asset.
std::string JsonPath(std::string_view folder, std::string_view name);

/// An asset that could not be loaded. Its message names the file at fault first, so an asset whose checks load another
/// passes the other's error on as it is.
class AssetError final : public DataError {
public:
    using DataError::DataError;
};

std::shared_ptr<void> Load(const AssetKind& kind, std::string_view name);
void Unload(const AssetKind& kind, std::string_view name);
/// Forgets every asset that only the cache still holds.
void UnloadUnused();

template <class T>
consteval std::string_view FolderOf() {
    if constexpr (requires { T::kAssetFolder; }) {
        return T::kAssetFolder;
    }
    return "configs";
}

template <class T>
std::shared_ptr<void> Read(std::string_view name) {
    if constexpr (requires { T::LoadAsset(name); }) {
        return T::LoadAsset(name);
    } else {
        const JsonDocument document(Require(JsonPath(FolderOf<T>(), name)));
        auto asset = std::make_shared<T>();
        document.Root().Read(*asset);
        if constexpr (requires { asset->Validate(); }) {
            try {
                asset->Validate();
            } catch (const AssetError&) {
                throw;
            } catch (const std::exception& problem) {
                document.Root().Fail(problem.what());
            }
        }
        return asset;
    }
}

template <class T>
inline constexpr AssetKind kKindOf{typeid(T), FolderOf<T>(), &Read<T>};

/// Loads an asset or takes it from the cache. Throws an AssetError when it is missing or faulty.
template <class T>
std::shared_ptr<T> Load(std::string_view name) {
    return std::static_pointer_cast<T>(Load(kKindOf<T>, name));
}

/// The config that is named after its type.
template <Record T>
std::shared_ptr<T> Load() {
    return Load<T>(T::kRecordName);
}

/// Loads in the next frame, leaving this one short.
template <class T>
Task<std::shared_ptr<T>> LoadAsync(std::string name) {
    co_await NextFrame();
    co_return Load<T>(name);
}

/// Drops it from the cache. It is freed once its last user lets go.
template <class T>
void Unload(std::string_view name) {
    Unload(kKindOf<T>, name);
}

}  // namespace Resources
}  // namespace Tandwick
