#pragma once

namespace Tandwick {

/// The base of what a screen is opened with. Each controller has a settings type of its own.
struct SceneSettings {};

}  // namespace Tandwick
