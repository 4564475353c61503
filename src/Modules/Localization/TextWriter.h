#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Text/TextElement.h"

namespace Tandwick {

/// The base of components that fill a text element.
class TextWriter : public Component {
public:
    /// The one that data names, else the one on this object, else the first among its children.
    TextElement& textElement() const;

    void Validate() const override;

protected:
    mutable Ref<TextElement> m_textElement;

    COMPONENT(TextWriter, Component, (m_textElement))
};

}  // namespace Tandwick
