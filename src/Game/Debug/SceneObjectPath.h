#pragma once

#include <span>
#include <string>
#include <string_view>

#include "Engine/Scene/SceneObject.h"

/// Finds scene objects by a path of names, such as "Frame/Scenery", whatever their depth and whether or not they are
/// active.
namespace Tandwick::SceneObjectPath {

/// Walks up from the object, matching the path's names from the last. A path without a leading "/" matches at any
/// depth; with one, its first name must be a scene root.
bool ValidatePathForObjectFromBottom(const SceneObject* object, std::span<const std::string_view> parts);

/// Active objects first, then inactive ones. A found object is remembered, and looked up again once it no longer
/// matches: when it was destroyed, renamed or moved.
Ref<SceneObject> FindByPath(const std::string& path);

}  // namespace Tandwick::SceneObjectPath
