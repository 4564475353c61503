#pragma once

#include "Engine/Ui/Layout/LayoutElement.h"

namespace Tandwick {

class RectTransform;

/// The base of components that size their own object or place its children. All enabled ones run late in every
/// frame: outer before inner, and every width before any height.
class LayoutController : public Component {
public:
    virtual void Arrange(LayoutAxis axis) = 0;
    /// Those that size their own object go before those that place its children.
    virtual bool PlacesChildren() const { return false; }

private:
    void OnEnable() final;
    void OnDisable() final;

    COMPONENT(LayoutController, Component, ())
};

namespace Layout {

/// Lays out an active tree now, for code that cannot wait until the end of the frame.
void Rebuild(const SceneObject& root);

/// What the enabled components of an object ask for together. The preferred size is never under the minimum.
LayoutRequest Measure(const SceneObject& object, LayoutAxis axis);
/// The same for both axes, with the object's present size where nothing asks for any.
Vec2 PreferredSize(SceneObject& object);
/// The larger of the least and the preferred height that its components ask for, or its own height where they ask
/// for none. Reads a template's rows without waking them.
float CalculateLayoutHeight(const RectTransform& rect);

}  // namespace Layout
}  // namespace Tandwick
