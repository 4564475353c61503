/*
 * Works out a rectangle from anchors, pivot and size delta, with the position kept as the object's
 * own offset. Nothing derived is stored: size, local rectangle and corners are computed on each
 * call, from the parent's rect where the anchors differ. The field setters go through Set, which
 * invalidates the object's world state when a value changes, and ReadShorthand feeds the same
 * setters from data.
 */
#include "Engine/Scene/RectTransform.h"

namespace Tandwick {

REGISTER_COMPONENT(RectTransform);

namespace {

/// The minimum and maximum anchors, from a name, `[x, y]` or `[minX, minY, maxX, maxY]`.
Rect ReadAnchors(const JsonReader& json) {
    static const std::map<std::string_view, Rect> kNamed{
        {"center", {{0.5f, 0.5f}, {0.5f, 0.5f}}}, {"top", {{0.5f, 1}, {0.5f, 1}}},
        {"bottom", {{0.5f, 0}, {0.5f, 0}}},       {"left", {{0, 0.5f}, {0, 0.5f}}},
        {"right", {{1, 0.5f}, {1, 0.5f}}},        {"top-left", {{0, 1}, {0, 1}}},
        {"top-right", {{1, 1}, {1, 1}}},          {"bottom-left", {{0, 0}, {0, 0}}},
        {"bottom-right", {{1, 0}, {1, 0}}},       {"stretch", {{0, 0}, {1, 1}}},
        {"stretch-x", {{0, 0.5f}, {1, 0.5f}}},    {"stretch-y", {{0.5f, 0}, {0.5f, 1}}},
        {"stretch-top", {{0, 1}, {1, 1}}},        {"stretch-bottom", {{0, 0}, {1, 0}}},
        {"stretch-left", {{0, 0}, {0, 1}}},       {"stretch-right", {{1, 0}, {1, 1}}},
    };
    if (json.IsArray()) {
        // Two numbers put both anchors on one point, so [0.5, 1] equals "top".
        return json.Size() == 2 ? Rect{json.As<Vec2>(), json.As<Vec2>()} : json.As<Rect>();
    }
    if (!kNamed.contains(json.String())) {
        json.Fail(fmt::format("expected one of: {}", fmt::join(std::views::keys(kNamed), " ")));
    }
    return kNamed.at(json.String());
}

}  // namespace

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    SetAnchorMin(min);
    SetAnchorMax(max);
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    if (position != AnchoredPosition()) {
        Object().SetOffset({position, Object().Offset().z});
    }
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
    // The size delta goes first, because the position is computed from the new one. With pivot
    // 0.5, offsets (10, 20) and (-10, -20) give a delta of (-20, -40) and a position of (0, 0).
    SetSizeDelta(max - min);
    SetAnchoredPosition(min + m_sizeDelta * m_pivot);
}

void RectTransform::Stretch() {
    SetAnchors(Vec2(0.0f), Vec2(1.0f));
    SetOffsets({}, {});
}

Rect RectTransform::LocalRect() const {
    const Vec2 size = Size();
    return Rect::FromCorner(-size * m_pivot, size);
}

std::array<Vec3, 4> RectTransform::WorldCorners() const {
    const Rect rect = LocalRect();
    const auto corner = [&](float x, float y) { return Object().TransformPoint(rect.PointAt({x, y})); };
    return {corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)};
}

Vec2 RectTransform::AnchorPoint() const {
    const RectTransform* parent = ParentRect();
    return parent ? parent->LocalRect().PointAt(m_anchorMin + (m_anchorMax - m_anchorMin) * m_pivot) : Vec2(0.0f);
}

Vec2 RectTransform::AnchorSpan() const {
    // Equal anchors span nothing, so the parent need not be asked; otherwise its Size may in turn
    // ask its own parent.
    const RectTransform* parent = m_anchorMin == m_anchorMax ? nullptr : ParentRect();
    return parent ? parent->Size() * (m_anchorMax - m_anchorMin) : Vec2(0.0f);
}

const RectTransform* RectTransform::ParentRect() const {
    const SceneObject* parent = Object().m_parent;
    return parent ? parent->m_rect : nullptr;
}

void RectTransform::Set(Vec2& field, Vec2 value) {
    if (std::exchange(field, value) != value) {
        Invalidate();
    }
}

void RectTransform::Invalidate() {
    Object().InvalidateWorld();
}

void RectTransform::ReadShorthand(const JsonReader& json) {
    if (const auto anchor = json.IsString() ? json : json.Find("anchor")) {
        const Rect anchors = ReadAnchors(*anchor);
        SetAnchors(anchors.min, anchors.max);
        // A named anchor also moves the pivot, to (0, 1) for "top-left"; an array leaves it alone.
        SetPivot(anchor->IsString() ? anchors.Center() : m_pivot);
        // Keeps the size delta on an axis whose anchors meet and clears it on a stretched one:
        // "stretch-x" turns (100, 100) into (0, 100).
        SetSizeDelta(glm::mix(Vec2(0.0f), m_sizeDelta, glm::equal(anchors.min, anchors.max)));
    }
    if (json.IsString()) {
        return;
    }
    // Read after the anchor, so that a given size or pivot replaces what the anchor set.
    for (const auto& [key, value] : json.Members()) {
        if (key == "size") {
            SetSizeDelta(value.As<Vec2>());
        } else if (key == "pivot") {
            SetPivot(value.As<Vec2>());
        } else if (key != "anchor" && key != "margins") {
            value.Fail("no such field; a rect has: anchor size pivot margins");
        }
    }
    if (const auto margins = json.Find("margins")) {
        const auto edges = margins->As<Vec4>();  // left, top, right, bottom
        // Margins apply on stretched axes alone; the other axes get their present offsets back.
        // With "stretch", [10, 20, 30, 40] gives the offsets (10, 40) and (-30, -20).
        const glm::bvec2 stretched = glm::notEqual(m_anchorMin, m_anchorMax);
        SetOffsets(glm::mix(OffsetMin(), Vec2(edges.x, edges.w), stretched),
                   glm::mix(OffsetMax(), -Vec2(edges.z, edges.y), stretched));
    }
}

}  // namespace Tandwick
