#include "Engine/Graphics/TrailRenderer.h"

#include "Engine/Graphics/DrawList.h"

namespace Tandwick {

REGISTER_COMPONENT(TrailRenderer);

void TrailRenderer::Draw(DrawList& list) {
    list.SetTransform(space ? space->LocalToWorld() : Mat4(1));
    m_mesh.Clear();
    std::vector<Vec3> points;
    for (const auto& trail : m_trails) {
        points.clear();
        std::ranges::transform(trail, std::back_inserter(points), &Point::position);
        AddTo(m_mesh, points, list.PixelSizeAt(points.front()));
    }
    list.Add(m_mesh, {.material = &material});
}

void TrailRenderer::OnPrepareDraw() {
    if (emitting) {
        Extend();
    }
    m_isGrowing = emitting;
    for (auto& trail : m_trails) {
        Expire(trail);
    }
    std::erase_if(m_trails, [](const auto& trail) { return trail.empty(); });
}

/// The newest point rides on the object until it is far enough from the one before to be left behind.
void TrailRenderer::Extend() {
    const Point head{space ? space->InverseTransformPoint(Object().Position()) : Object().Position(), Time::Now()};
    if (!m_isGrowing || m_trails.empty()) {
        m_trails.emplace_back();
    }
    auto& trail = m_trails.back();
    if (trail.size() >= 2 && Distance(trail[0].position, trail[1].position) < minVertexDistance) {
        trail.pop_front();
    }
    trail.push_front(head);
}

/// The tail slides towards the next point as it ages, so that the trail shortens smoothly.
void TrailRenderer::Expire(std::deque<Point>& trail) const {
    const double oldest = Time::Now() - time;
    while (!trail.empty() && trail.back().time < oldest) {
        const Point tail = trail.back();
        trail.pop_back();
        if (!trail.empty() && trail.back().time > oldest) {
            const auto share = static_cast<float>((oldest - tail.time) / (trail.back().time - tail.time));
            trail.push_back({Lerp(tail.position, trail.back().position, share), oldest});
        }
    }
}

}  // namespace Tandwick
