#pragma once

#include <memory>
#include <vector>

#include "Game/Scenes/Gameplay/ConstraintSystem/DistanceConstraint.h"
#include "Game/Scenes/Gameplay/GameplayElements/Candy/Candy.h"
#include "Game/Scenes/Gameplay/Logic/StepOrder.h"

namespace Tandwick {

class CircleCollider;

/// Half a candy. Two that touch draw each other in and become a whole one.
class CandyPiece final : public Component, public ISimulationStepHandler {
public:
    /// Raised by the piece that made the whole candy.
    Signal<> onMerged;

    Candy& candy() const { return *m_selfCandy; }
    int cameraFollowPriority() const { return m_cameraFollowPriority; }
    float radius() const;
    Vec2 position() const { return m_selfCandy->materialPoint().position; }
    bool IsConnectedTo(const CandyPiece& other) const;

    void SimulationStep(float delta) override;

private:
    /// Both pieces of a join list it. The one that found the contact leads it.
    struct ConnectedPiece {
        Ref<CandyPiece> piece;
        std::shared_ptr<DistanceConstraint> constraint;
        bool isPrimaryConnection = false;
    };

    void OnCreate() override;

    bool Touches(const CandyPiece& other) const;
    void ConnectTo(CandyPiece& other);
    /// A piece in a bubble carries its partner along.
    void LiftConnectedPieces(float offset);
    void Merge(const ConnectedPiece& connection);

    Ref<Candy> m_selfCandy;
    Template<Candy> m_wholeCandyTemplate;
    /// How fast the distance between joined pieces shrinks, in units a second.
    float m_attractionSpeed = 1.0f;
    int m_cameraFollowPriority = 0;
    Ref<CircleCollider> m_circleCollider;

    std::vector<ConnectedPiece> m_connectedPieces;

    COMPONENT(CandyPiece, Component,
              (m_selfCandy, m_wholeCandyTemplate, m_attractionSpeed, m_cameraFollowPriority, m_circleCollider))
};

}  // namespace Tandwick
