#pragma once

#include <optional>

#include "Engine/Scene/Component.h"

namespace Tandwick {

/// Indexes a Vec2.
enum LayoutAxis { kHorizontal, kVertical };

/// The room that something asks for along one axis. It may leave any part unsaid.
struct LayoutRequest {
    std::optional<float> min = std::nullopt;
    std::optional<float> preferred = std::nullopt;
    /// Its share of the room that is left over.
    std::optional<float> flexible = std::nullopt;
};

/// A component that knows how much room its object needs. Widths are settled before heights are asked for.
/// It is asked in every frame while a layout depends on it, so a costly answer should be kept.
class ILayoutElement {
public:
    virtual LayoutRequest Measure(LayoutAxis axis) const = 0;

protected:
    ~ILayoutElement() = default;
};

/// Overrides what the other components of its object ask for, or takes the object out of its parent's layout.
class LayoutElement final : public Component {
public:
    bool ignoreLayout = false;
    std::optional<float> minWidth;
    std::optional<float> minHeight;
    std::optional<float> preferredWidth;
    std::optional<float> preferredHeight;
    std::optional<float> flexibleWidth;
    std::optional<float> flexibleHeight;
    /// Caps the preferred size: a text grows to this, and then wraps or shrinks.
    std::optional<float> maxWidth;
    std::optional<float> maxHeight;

    void Override(LayoutRequest& request, LayoutAxis axis) const;

    COMPONENT(LayoutElement, Component,
              (ignoreLayout, minWidth, minHeight, preferredWidth, preferredHeight, flexibleWidth, flexibleHeight,
               maxWidth, maxHeight))
};

}  // namespace Tandwick
