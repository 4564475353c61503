#pragma once

#include <optional>

#include "Engine/Ui/Canvas.h"

namespace Tandwick {

/// Watches a root canvas, and says when the layout on it may have changed. Its first frame counts as a change.
class CanvasChangeDetector final : public Component {
public:
    /// All who watch one canvas share one detector.
    static CanvasChangeDetector& GetDetector(const Canvas& canvas);

    Signal<> OnChanged;

private:
    struct Sighting {
        Vec2 size;
        Vec3 scale;
        Vec3 position;
        bool isLandscape;

        bool DiffersFrom(const Sighting& other) const;
    };

    void OnUpdate() override;

    std::optional<Sighting> m_previous;

    COMPONENT(CanvasChangeDetector, Component, ())
};

}  // namespace Tandwick
