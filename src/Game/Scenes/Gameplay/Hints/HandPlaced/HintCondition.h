#pragma once

#include "Game/Scenes/Gameplay/Logic/StepOrder.h"

namespace Tandwick {

class GameplayHint;

BOOST_DEFINE_ENUM_CLASS(HintConditionType, Show, Hide)

/// Shows or hides a hand-placed hint when something happens in the level. A hiding one is not asked before its hint is
/// shown. Of several of one type, the first that comes true counts. The kinds are in HintConditionKinds.cpp.
class HintCondition : public Component, public ISimulationStepHandler {
public:
    HintConditionType Type() const { return m_type; }

    void SimulationStep(float delta) final;

private:
    void OnCreate() final;
    virtual bool CheckCondition(float deltaTime) = 0;

    HintConditionType m_type = HintConditionType::Show;
    /// By default, the one on the same object.
    Ref<GameplayHint> m_hint;

    COMPONENT(HintCondition, Component, (m_type, m_hint))
};

}  // namespace Tandwick
