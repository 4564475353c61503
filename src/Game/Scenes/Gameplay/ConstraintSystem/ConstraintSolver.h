#pragma once

#include <array>
#include <cstdint>
#include <experimental/simd>
#include <memory>
#include <span>
#include <vector>

#include "Engine/Core/Math.h"
#include "Game/Scenes/Gameplay/ConstraintSystem/DistanceConstraint.h"
#include "Game/Scenes/Gameplay/ConstraintSystem/MaterialPoint.h"

namespace Tandwick {

/// Verlet integration followed by passes of distance-constraint relaxation. Needs no scene.
///
/// The result is, bit for bit, that of relaxing the constraints one after another in the order they were added. Done
/// that way, every link of a rope waits for the square root and the divisions of the link before it. So the solver
/// lays out all passes once, by dependency depth: relaxations that share a point keep their order, and those of one
/// depth share no point, so they run side by side in the lanes of a vector register. A lane computes exactly what the
/// sequential relaxation does, as the square root and every division are rounded the same in either. The layout is
/// redone only when a constraint's ends change, its figures whenever they do.
class ConstraintSolver {
public:
    struct Settings {
        /// Per second and per step: (0, -1) accelerates by 60 units/s^2.
        Vec2 gravity{0.0f, -1.0f};
        /// The share of a constraint's error that one pass corrects.
        float relaxation = 0.7f;
        int iterations = 10;
    };

    /// Makes the point valid and appends it, unless it is already here.
    void AddPoint(const std::shared_ptr<MaterialPoint>& point);
    /// Appends a constraint between two added points. The caller may keep it, to change or destroy it.
    std::shared_ptr<DistanceConstraint> AddConstraint(MaterialPoint& p1, MaterialPoint& p2, float distance,
                                                      bool maxDistanceOnly);
    /// Hands every constraint end at `oldPoint` over to `newPoint`.
    void ReplaceConstraints(const MaterialPoint& oldPoint, MaterialPoint& newPoint);

    void Step(const Settings& settings, float delta);

    std::span<const std::shared_ptr<MaterialPoint>> points() const { return m_points; }
    std::span<const std::shared_ptr<DistanceConstraint>> constraints() const { return m_constraints; }

private:
    using Lanes = std::experimental::native_simd<float>;
    static constexpr std::size_t kLanes = Lanes::size();
    using LaneIndices = std::array<std::uint32_t, kLanes>;

    /// What a pass needs of one constraint.
    struct Link {
        std::uint32_t read1 = 0;
        std::uint32_t read2 = 0;
        /// Where the ends' results go: the sink for an end that stays put.
        std::uint32_t write1 = 0;
        std::uint32_t write2 = 0;
        float distance = 0.0f;
        /// The link does nothing while it is this long or shorter.
        float slackUpTo = 0.0f;
        float mass1 = 0.0f;
        float mass2 = 0.0f;

        friend bool operator==(const Link&, const Link&) = default;
    };

    /// Relaxations of one depth, a lane each. A lane's ends are read from `read` and its results stored to `write`,
    /// which is the sink for an end that stays put. Spare lanes read the origin and do nothing.
    struct Batch {
        LaneIndices read1{};
        LaneIndices read2{};
        LaneIndices write1{};
        LaneIndices write2{};
        Lanes distance;
        Lanes slackUpTo;
        Lanes mass1;
        Lanes mass2;
    };

    struct LanePoints {
        Lanes x;
        Lanes y;
    };
    static LanePoints Gather(const Vec2* points, const LaneIndices& at);
    static void Scatter(Vec2* points, const LaneIndices& at, const Lanes& x, const Lanes& y);

    void DropInvalid();
    void Integrate(Vec2 gravity, float delta);
    enum class LinkChange { None, Figures, Ends };
    LinkChange GatherLinks();
    void SchedulePasses(int iterations);
    void FillBatches();
    void Relax(float relaxation);

    std::size_t OriginSlot() const { return m_points.size(); }
    std::size_t SinkSlot() const { return m_points.size() + 1; }

    std::vector<std::shared_ptr<MaterialPoint>> m_points;
    std::vector<std::shared_ptr<DistanceConstraint>> m_constraints;

    /// The points' positions while they are relaxed, followed by the origin and the sink.
    std::vector<Vec2> m_positions;
    std::vector<Link> m_links;
    /// Indices into m_links, a batch's worth at a time: every pass of every link, in the order they run.
    std::vector<std::uint32_t> m_schedule;
    std::vector<Batch> m_batches;
    int m_scheduledIterations = 0;
    std::size_t m_slotsOf = 0;

    // Kept between layouts so that laying out again allocates nothing.
    std::vector<std::uint32_t> m_pointDepths;
    std::vector<std::uint32_t> m_depths;
    std::vector<std::uint32_t> m_depthStarts;
};

}  // namespace Tandwick
