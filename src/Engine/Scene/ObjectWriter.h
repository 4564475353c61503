#pragma once

#include <functional>
#include <string>

#include "Engine/Scene/SceneObject.h"

namespace Tandwick {

/// The template that an object was made from, or empty for one that was built in code.
using TemplateOf = std::function<std::string(const SceneObject&)>;
/// Whether an object is rebuilt by its parent when it loads, and so is not written.
using IsRebuilt = std::function<bool(const SceneObject&)>;

/// Writes a tree as a scene or template file would describe it, so that LoadObjects gives it back. An object that
/// came from a template is written as that template and what differs from it, which keeps the text as short as one
/// written by hand. References are written as names within the tree. Fields whose type has no text form, and
/// components or objects that the template has and the tree has lost, are left out.
std::string WriteObjects(const SceneObject& top, const TemplateOf& templateOf, const IsRebuilt& isRebuilt = {});

}  // namespace Tandwick
