#pragma once

#include "Engine/Geometry/Spline.h"
#include "Engine/Scene/Template.h"
#include "Game/Scenes/Gameplay/GameplayElements/MagicPath/PathGeometry.h"

namespace Tandwick {

class MagicPathMeshPreview;
class MagicPathPreview;

/// A spark that drifts from the side of a miniature path to its middle, over and over.
class MagicPathParticlePreview final : public Component {
public:
    void Init(MagicPathPreview& path);
    void UpdateVisuals();

private:
    void LayRails();

    /// A flight takes as long as the whole path would at this many units a second.
    float m_speed = 1.0f;
    float m_rotationSpeed = 50.0f;

    Ref<MagicPathPreview> m_path;
    Spline m_rails;
    float m_t = 0.0f;
    float m_effectiveSpeed = 0.0f;

    COMPONENT(MagicPathParticlePreview, Component, (m_speed, m_rotationSpeed))
};

/// The magic path of a miniature. Its sparks move while it is enabled.
class MagicPathPreview final : public Component {
public:
    /// Takes two or more points of a level, with the scale and offset that bring them onto the card.
    void Init(std::span<const PathGeometry::KeyPoint> points, float scale, Vec2 offset);

    float length() const { return m_centralSpline.Length(); }
    const Spline& centralSpline() const { return m_centralSpline; }
    const Spline& leftSpline() const { return m_leftSpline; }
    const Spline& rightSpline() const { return m_rightSpline; }

private:
    struct MagicPathParticlePreviewTemplate {
        Template<MagicPathParticlePreview> particle;
        float chanceWeight = 1.0f;

        RECORD(MagicPathParticlePreviewTemplate, ((particle, "template"), chanceWeight))
    };

    /// A key point on the card.
    struct Point {
        Vec2 position{};
        float width = 0.0f;

        RECORD(Point, (position, width))
    };

    void OnCreate() override { Build(); }
    void OnUpdate() override;
    void Build();
    void CreateParticles();

    std::vector<MagicPathParticlePreviewTemplate> m_particleTemplates;
    /// Particles for each unit of length.
    float m_particlesDensity = 0.0f;
    /// How much wider than the band the particles start.
    float m_extraWidth = 1.5f;
    /// May be missing.
    Ref<MagicPathMeshPreview> m_mesh;
    /// All that a stored miniature has to keep of its path.
    std::vector<Point> m_points;

    Spline m_centralSpline;
    Spline m_leftSpline;
    Spline m_rightSpline;
    std::vector<Ref<MagicPathParticlePreview>> m_particlePreviews;

    COMPONENT(MagicPathPreview, Component, (m_particleTemplates, m_particlesDensity, m_extraWidth, m_mesh, m_points))
};

}  // namespace Tandwick
