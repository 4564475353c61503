#pragma once

#include <span>
#include <string>
#include <vector>

#include "Engine/Core/Rect.h"

namespace Tandwick {

class JsonReader;

/// The part of level space that is on show.
inline constexpr Rect kPage{{-10.0f, -18.0f}, {10.0f, 18.0f}};

/// All that is within a radius of a line.
struct Capsule {
    Vec2 from{};
    Vec2 to{};
    float radius = 0.0f;

    static Capsule Disc(Vec2 center, float radius) { return {center, center, radius}; }

    // Negative where they overlap.
    float GapTo(Vec2 point) const;
    float GapTo(const Capsule& other) const;
    float GapTo(std::span<const Vec2> points) const;

    bool IsOnPage() const;
};

/// An object of a level, as the eye takes it in.
struct Placement {
    /// What the eye expects of a candy that meets it.
    enum class Body { Open, Solid, Backdrop };

    /// Its template, without the folder.
    std::string element;
    /// Empty for what is in every level, and for decoration.
    std::string_view kind;
    Vec2 position{};
    Body body = Body::Open;
    /// The room it takes. Ropes, water and whatever rides on another object take none.
    std::vector<Capsule> shape;

    static Placement Read(const JsonReader& object);

    bool IsStar() const { return element.ends_with("Star"); }
    /// Stars may lie on a backdrop, and nothing else on anything.
    bool Overlaps(const Placement& other, float margin = 0.0f) const;
};

/// The objects of a level, in their order.
using Layout = std::vector<Placement>;

Layout ReadLayout(std::string_view levelText);

std::set<std::string_view> AllKinds();
std::set<std::string_view> KindsOf(const Layout& layout);

/// Equal for layouts that differ only by a shift or a mirroring.
std::string Fingerprint(const Layout& layout);

}  // namespace Tandwick
