#pragma once

#include <memory>
#include <string>

#include "Engine/Data/JsonReader.h"
#include "Engine/Scene/SceneObject.h"

namespace Tandwick {

/// Builds the sleeping objects that a scene or template file describes. docs/architecture.md gives the format.
std::unique_ptr<SceneObject> LoadObjects(const JsonReader& json, std::string defaultName);

}  // namespace Tandwick
