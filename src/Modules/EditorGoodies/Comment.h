#pragma once

#include <string>

#include "Engine/Scene/Component.h"

namespace Tandwick {

/// A note that whoever makes a scene, template or level leaves on one of its objects, such as why a pin sits where it
/// does. Unlike a comment in the file it stays with the object once loaded, so that the level tool's contact sheet
/// can pin it beside the object. The game itself does nothing with it.
class Comment final : public Component {
public:
    const std::string& text() const { return m_text; }

private:
    /// May run over several lines.
    std::string m_text;

    COMPONENT(Comment, Component, (m_text))
};

}  // namespace Tandwick
